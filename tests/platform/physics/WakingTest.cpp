// Sleeping bodies cost nothing between steps, so whatever wakes one must bring it back into
// every pass: woken by a call, by a move or by Bullet itself in the middle of a step (a thing
// landing on its pile), it moves its transform, keeps the contacts it had and reports the
// speed it had before the step; once asleep again its transform stays where Bullet left it.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace platform;
using namespace physics_test;
using testing_support::WorldTest;

namespace {

class WakingTest : public WorldTest {
protected:
    void SetUp() override { MakeFloor(world); }

    PhysicsWorld& physics() { return PhysicsWorld::Of(world.engine()); }

    // Where a ray straight down at the body's transform meets its top, minus the transform's
    // height: half the box's height when the transform is where Bullet has the body.
    float TopAboveTransform(Rigidbody* body) {
        const Vector3 at = body->transform()->position();
        RaycastHit hits[4];
        const int n = physics().Raycast(at + Vector3(0, 5, 0), Vector3(0, -1, 0), 10.0f, hits, 4, ~0, false);
        for (int i = 0; i < n; ++i)
            if (hits[i].rigidbody == body) return hits[i].point.y - at.y;
        return -1.0f;
    }

    void SettleAll() {
        world.StepSeconds(4.0f);
        ASSERT_EQ(physics().AwakeObjectCount(), 0);
    }
};

}  // namespace

// Bullet wakes the whole stack when the ball reaches its top, without any call from us.
TEST_F(WakingTest, AStackWokenByALandingBallMovesKeepsItsContactsAndRestsWhereBulletHasIt) {
    Rigidbody* bottom = MakeBodyBox(world, "Bottom", Vector3(0, 0.5f, 0));
    Rigidbody* middle = MakeBodyBox(world, "Middle", Vector3(0, 1.5f, 0));
    Rigidbody* top = MakeBodyBox(world, "Top", Vector3(0, 2.5f, 0));
    auto* bottomLog = bottom->gameObject()->AddComponent<ContactLog>();
    SettleAll();
    bottomLog->calls.clear();
    const Vector3 topBefore = top->transform()->position();

    Rigidbody* ball = MakeBall(world, "Ball", Vector3(-3.0f, 2.6f, 0), 0.25f);
    ball->SetUseGravity(false);
    ball->SetVelocity(Vector3(6, 0, 0));
    bool bottomWoke = false;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        bottomWoke = bottomWoke || !bottom->IsSleeping();
    }
    EXPECT_TRUE(bottomWoke);
    EXPECT_GT(glm::length(top->transform()->position() - topBefore), 0.01f) << "the top box's transform follows it";
    // The bottom box never left the floor or the box on it: its contacts held through the
    // wake, nothing touched it anew.
    EXPECT_EQ(bottomLog->calls, std::vector<std::string>{});

    ball->gameObject()->SetActive(false);
    SettleAll();
    for (Rigidbody* box : {bottom, middle, top}) EXPECT_NEAR(TopAboveTransform(box), 0.5f, 1e-3f) << box->gameObject()->name;
}

struct WakeRoute {
    const char* name;
    void (*wake)(Rigidbody& box, PhysicsWorld& physics);
};

class WakeRouteTest : public WakingTest, public ::testing::WithParamInterface<WakeRoute> {};

TEST_P(WakeRouteTest, ASleepingBoxWokenAnyWayMovesWithItsTransformAndSleepsAgain) {
    Rigidbody* box = MakeBodyBox(world, "Box", Vector3(0, 0.5f, 0));
    SettleAll();
    const float restingY = box->transform()->position().y;

    GetParam().wake(*box, physics());
    world.StepSeconds(0.1f);
    EXPECT_GT(box->transform()->position().y, restingY + 0.05f) << "it left the floor";
    physics().SetGravity(Vector3(0, -9.81f, 0));
    SettleAll();
    EXPECT_NEAR(box->transform()->position().y, restingY, 0.01f);
    EXPECT_NEAR(TopAboveTransform(box), 0.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, WakeRouteTest,
    ::testing::Values(WakeRoute{"Velocity", [](Rigidbody& b, PhysicsWorld&) { b.SetVelocity(Vector3(0, 4, 0)); }},
                      WakeRoute{"Impulse", [](Rigidbody& b, PhysicsWorld&) { b.AddForce(Vector3(0, 4, 0), ForceMode::Impulse); }},
                      WakeRoute{"Teleport", [](Rigidbody& b, PhysicsWorld&) { b.transform()->SetPosition(Vector3(0, 2, 0)); }},
                      WakeRoute{"Gravity", [](Rigidbody&, PhysicsWorld& p) { p.SetGravity(Vector3(0, 9.81f, 0)); }}),
    [](const ::testing::TestParamInfo<WakeRoute>& p) { return std::string(p.param.name); });

// A body put to sleep by hand in full flight reports standing still when something hits it,
// not the speed it had before.
TEST_F(WakingTest, ABoxStoppedBySleepReportsOnlyTheBallsSpeedWhenHit) {
    Rigidbody* box = MakeBodyBox(world, "Box", Vector3(0, 2.0f, 0));
    box->SetUseGravity(false);
    auto* log = box->gameObject()->AddComponent<ContactLog>();
    box->SetVelocity(Vector3(0, 0, 3));
    world.StepSeconds(0.1f);
    box->Sleep();
    world.Step();
    log->calls.clear();

    const Vector3 at = box->transform()->position();
    Rigidbody* ball = MakeBall(world, "Ball", at - Vector3(2.0f, 0, 0), 0.25f);
    ball->SetUseGravity(false);
    ball->SetVelocity(Vector3(5, 0, 0));
    Vector3 ballBefore(0.0f);
    for (int frame = 0; frame < 30 && log->calls.empty(); ++frame) {
        ballBefore = ball->velocity();
        world.Step();
    }
    ASSERT_EQ(log->calls, std::vector<std::string>{"hit Ball"});
    const Vector3 v = log->lastCollision.relativeVelocity;
    EXPECT_NEAR(v.x, ballBefore.x, 1e-4f);
    EXPECT_NEAR(v.y, ballBefore.y, 1e-4f);
    EXPECT_NEAR(v.z, ballBefore.z, 1e-4f);
}

// The narrow phase tests only the broadphase pairs of awake objects, found through each
// object's list of pairs. Every way a pair can leave and come back (an object switched off and
// on again in the same memory, all pairs made anew for the layer matrix, a body rebuilt with
// another shape) must leave the lists whole: a box woken afterwards still rests on the floor
// and still hits the ball beside it.
struct PairRoute {
    const char* name;
    void (*rebuild)(GameObject& floor, Rigidbody& box, Rigidbody& ball);
};

class PairRouteTest : public WakingTest, public ::testing::WithParamInterface<PairRoute> {};

TEST_P(PairRouteTest, ABoxWokenAfterItsPairsWereRebuiltRestsOnTheFloorAndHitsItsNeighbour) {
    GameObject* floor = GameObject::Find("Floor");
    ASSERT_NE(floor, nullptr);
    Rigidbody* box = MakeBodyBox(world, "Box", Vector3(0, 0.5f, 0));
    Rigidbody* ball = MakeBall(world, "Ball", Vector3(2.0f, 0.5f, 0));
    auto* log = box->gameObject()->AddComponent<ContactLog>();
    SettleAll();
    GetParam().rebuild(*floor, *box, *ball);
    SettleAll();
    log->calls.clear();

    box->SetVelocity(Vector3(6, 0, 0));
    bool hit = false;
    for (int frame = 0; frame < 60 && !hit; ++frame) {
        world.Step();
        hit = std::find(log->calls.begin(), log->calls.end(), "hit Ball") != log->calls.end();
        ASSERT_GT(box->transform()->position().y, 0.4f) << "fell into the floor in frame " << frame;
    }
    EXPECT_TRUE(hit);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PairRouteTest,
    ::testing::Values(PairRoute{"FloorSwitchedOffAndOn",
                                [](GameObject& floor, Rigidbody&, Rigidbody&) {
                                    floor.SetActive(false);
                                    floor.SetActive(true);
                                }},
                      PairRoute{"BoxSwitchedOffAndOn",
                                [](GameObject&, Rigidbody& box, Rigidbody&) {
                                    box.gameObject()->SetActive(false);
                                    box.gameObject()->SetActive(true);
                                }},
                      PairRoute{"LayerMatrixChanged", [](GameObject&, Rigidbody&, Rigidbody&) { Physics::IgnoreLayerCollision(7, 8); }},
                      PairRoute{"BallGivenABoxShape",
                                [](GameObject&, Rigidbody&, Rigidbody& ball) {
                                    ball.gameObject()->GetComponent<SphereCollider>()->SetEnabled(false);
                                    ball.gameObject()->AddComponent<BoxCollider>()->SetSize(Vector3(1.0f));
                                }}),
    [](const ::testing::TestParamInfo<PairRoute>& p) { return std::string(p.param.name); });
