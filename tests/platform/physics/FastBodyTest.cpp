// Fast bodies against thin walls: the continuous collision sweep and the speed limit.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace physics_test;
using testing_support::WorldTest;

namespace {

// A thin static wall across +X at x = 2, and a small ball shot at it from the origin.
struct Shot {
    const char* name;
    float radius;
    float speed;       // m/s along +X
    bool continuous;   // the sweep on
    bool stopped;      // whether the wall holds it
    bool compound = false;  // made of two colliders, as most things in the house are
};

class FastBodyTest : public WorldTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(FastBodyTest, AThinWallHoldsASmallFastBallOnlyWithTheSweepOn) {
    const Shot& shot = GetParam();
    MakeBox(world, "Wall", Vector3(2.0f, 0.0f, 0.0f), Vector3(0.1f, 4.0f, 4.0f));
    Rigidbody* ball = MakeBall(world, "Ball", Vector3(0.0f), shot.radius);
    if (shot.compound) {
        GameObject* core = world.Create("Core", ball->transform());
        core->AddComponent<SphereCollider>()->SetRadius(shot.radius * 0.5f);
    }
    ball->SetUseGravity(false);
    ball->SetContinuousCollision(shot.continuous);
    world.Step();
    ball->SetVelocity(Vector3(shot.speed, 0.0f, 0.0f));
    world.Step(30);
    const float x = ball->transform()->position().x;
    if (shot.stopped)
        EXPECT_LT(x, 2.0f) << "held on the near side";
    else
        EXPECT_GT(x, 2.0f) << "skipped through (the fault the sweep is there for)";
}

INSTANTIATE_TEST_SUITE_P(Shots, FastBodyTest,
                         ::testing::Values(Shot{"SweptMarble", 0.05f, 90.0f, true, true},
                                           Shot{"SweptBall", 0.2f, 200.0f, true, true},
                                           Shot{"SweptCompound", 0.05f, 90.0f, true, true, true},
                                           Shot{"UnsweptMarble", 0.05f, 90.0f, false, false}),
                         [](const ::testing::TestParamInfo<Shot>& shot) { return std::string(shot.param.name); });

TEST_F(WorldTest, ABodyNeverMovesFasterThanItsLimitWhateverPushesIt) {
    MakeFloor(world);
    Rigidbody* ball = MakeBall(world, "Ball", Vector3(0.0f, 0.5f, 0.0f));
    ball->SetMaxSpeed(5.0f);
    world.Step();
    ball->SetVelocity(Vector3(50.0f, 0.0f, 0.0f));
    ball->AddForce(Vector3(0.0f, 0.0f, 100.0f), ForceMode::VelocityChange);
    const float before = ball->transform()->position().x;
    world.Step();
    EXPECT_LE(glm::length(ball->velocity()), 5.0f + 1e-3f);
    EXPECT_LE(ball->transform()->position().x - before, 5.0f / 60.0f + 1e-3f) << "the step itself is limited";
    ball->SetMaxSpeed(Physics::kInfinity);
    ball->SetVelocity(Vector3(50.0f, 0.0f, 0.0f));
    world.Step();
    EXPECT_GT(glm::length(ball->velocity()), 40.0f) << "unlimited again";
}

// A stool of two small legs, its sweep ball (at the middle of the stool, as wide as a leg)
// reaching below the gap between them onto a ridge on the floor: falling fast, the ball meets
// the ridge while the legs are still clear of the floor, so the sweep holds the stool where no
// contact forms. Held so from the start of a step, the stool must lose its speed into the ridge
// and land on its legs, also while a leg touches something else (a wall beside it), or it hangs
// there for good, gathering speed and awake.
class HeldStoolTest : public WorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldStoolTest, AStoolHeldByItsSweepWhereNoContactFormsLandsAndSleeps) {
    const bool besideAWall = GetParam();
    MakeFloor(world);
    MakeBox(world, "Ridge", Vector3(0.0f, 0.02f, 0.0f), Vector3(0.1f, 0.04f, 1.0f));
    GameObject* stool = world.Create("Stool");
    stool->transform()->SetPosition(Vector3(0.0f, 0.095f, 0.0f));  // the ball 5 mm over the ridge
    Rigidbody* body = stool->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    for (float x : {-0.3f, 0.3f}) MakeBox(world, "Leg", Vector3(x, 0.095f, 0.0f), Vector3(0.1f), stool->transform());
    if (besideAWall) MakeBox(world, "Wall", Vector3(0.4f, 0.5f, 0.0f), Vector3(0.1f, 1.0f, 1.0f));
    world.Step();
    body->SetVelocity(Vector3(0.0f, -5.0f, 0.0f));
    world.StepSeconds(3.0f);
    EXPECT_NEAR(stool->transform()->position().y, 0.05f, 0.01f) << "standing on its legs";
    EXPECT_LT(glm::length(body->velocity()), 0.05f);
    EXPECT_TRUE(body->IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(Places, HeldStoolTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& beside) { return beside.param ? "BesideAWall" : "InTheOpen"; });

}  // namespace
