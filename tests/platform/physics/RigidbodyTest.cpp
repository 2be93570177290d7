// How bodies move: falling and resting, kinematic control, velocities and forces, drag,
// freezing, compound shapes and the fixed step.
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace platform;
using namespace physics_test;
using testing_support::TestWorld;
using testing_support::WorldTest;

namespace {
constexpr float kDt = TestWorld::kFrame;
}

TEST_F(WorldTest, ABoxDroppedOnTheFloorComesToRestOnIt) {
    MakeFloor(world);
    Rigidbody* box = MakeBodyBox(world, "Box", Vector3(0.3f, 3.0f, -0.2f));
    box->transform()->SetEulerAngles(Vector3(0, 30, 0));
    world.StepSeconds(4.0f);
    const Vector3 p = box->transform()->position();
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
    EXPECT_NEAR(p.x, 0.3f, 0.02f);
    EXPECT_NEAR(p.z, -0.2f, 0.02f);
    EXPECT_NEAR(glm::length(box->velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(box->transform()->eulerAngles().y, 30.0f, 0.5f);
    EXPECT_TRUE(box->IsSleeping());
}

TEST_F(WorldTest, AThingAHairAboveTheFloorTouchesItAtOnce) {
    // A fruit standing on its round bottom, as a prop is made: a body of two parts. Its part's
    // contact with the floor must be there while the two are a hair apart, or the thing falls
    // for a step each time the solver lifts it level with the floor, and never sleeps.
    MakeFloor(world);
    std::vector<Rigidbody*> pears;
    for (const float hair : {0.0f, 0.0005f, 0.001f}) {
        GameObject* pear = world.Create("Pear");
        pear->transform()->SetPosition(Vector3(hair * 1000.0f, 0.15f + hair, 0.0f));
        CapsuleCollider* skin = pear->AddComponent<CapsuleCollider>();
        skin->SetRadius(0.11f);
        skin->SetHeight(0.3f);
        world.Create("Core", pear->transform())->AddComponent<SphereCollider>()->SetRadius(0.05f);
        Rigidbody* body = pear->AddComponent<Rigidbody>();
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        pears.push_back(body);
    }
    world.Step();  // the first step of each
    for (const Rigidbody* pear : pears)
        EXPECT_LT(glm::length(pear->velocity()), 0.1f) << "fell for a step at x " << pear->transform()->position().x;
    world.StepSeconds(2.5f);
    for (const Rigidbody* pear : pears) EXPECT_TRUE(pear->IsSleeping()) << "at x " << pear->transform()->position().x;
}

TEST_F(WorldTest, AFallingBodyFollowsFreeFallWhileInTheAir) {
    Rigidbody* ball = MakeBall(world, "Ball", Vector3(0, 100, 0));
    world.Step(60);
    // Semi-implicit Euler at 1/60 s: v = g t, y drops by g dt^2 n(n+1)/2.
    EXPECT_NEAR(ball->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(ball->transform()->position().y, 100.0f - 9.81f * kDt * kDt * 60 * 61 / 2, 1e-3f);
}

TEST_F(WorldTest, ABodyRestingOnABoxStaysPutOnceItsGravityIsOff) {
    // Pushing the two apart where they overlap must not leave the body moving: without gravity
    // nothing would ever stop it.
    MakeBox(world, "Table", Vector3(0, 0.5f, 0), Vector3(2, 1, 2));
    Rigidbody* cup = MakeBodyBox(world, "Cup", Vector3(0.2f, 1.3f, 0.1f), Vector3(0.3f, 0.4f, 0.3f));
    world.StepSeconds(1.5f);
    const Vector3 rest = cup->transform()->position();
    ASSERT_NEAR(rest.y, 1.2f, 0.02f);
    cup->SetUseGravity(false);
    cup->SetVelocity(Vector3(0.0f));
    cup->SetAngularVelocity(Vector3(0.0f));
    world.StepSeconds(2.0f);
    EXPECT_LT(glm::length(cup->transform()->position() - rest), 1e-3f);
    // Put back a centimetre into the table, as a tween landing a hair low would: it is pushed
    // out of the table and no further.
    cup->transform()->SetPosition(rest - Vector3(0, 0.01f, 0));
    world.StepSeconds(2.0f);
    EXPECT_LT(glm::length(cup->transform()->position() - rest), 1e-3f);
    EXPECT_LT(glm::length(cup->velocity()), 1e-3f);
}

TEST_F(WorldTest, AKinematicBodyIgnoresGravityAndForcesAndFollowsItsTransform) {
    Rigidbody* body = MakeBodyBox(world, "Lift", Vector3(0, 2, 0));
    body->SetIsKinematic(true);
    body->AddForce(Vector3(0, 500, 0));
    body->AddForce(Vector3(5, 0, 0), ForceMode::VelocityChange);
    world.Step(30);
    EXPECT_EQ(body->transform()->position(), Vector3(0, 2, 0));

    // Moved by its transform, it is found at its new place and reports the speed of the move.
    body->transform()->SetPosition(Vector3(0.5f, 2, 0));
    world.Step();
    EXPECT_EQ(body->transform()->position(), Vector3(0.5f, 2, 0));
    EXPECT_NEAR(body->velocity().x, 0.5f / kDt, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, 10, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.point.y, 2.5f, 0.01f);
}

TEST_F(WorldTest, AKinematicBodyPushesADynamicOneAside) {
    MakeFloor(world);
    Rigidbody* pusher = MakeBodyBox(world, "Pusher", Vector3(-2, 0.5f, 0));
    pusher->SetIsKinematic(true);
    Rigidbody* box = MakeBodyBox(world, "Box", Vector3(0, 0.5f, 0));
    world.Step(30);
    for (int i = 0; i < 60; ++i) {
        pusher->transform()->Translate(Vector3(0.05f, 0, 0), Space::World);
        world.Step();
    }
    // The pusher's front face ended at x = 1.5; the box was shoved ahead of it.
    EXPECT_GT(box->transform()->position().x, 1.9f);
}

TEST_F(WorldTest, SwitchingKinematicOffMidAirLetsTheBodyFall) {
    Rigidbody* body = MakeBodyBox(world, "Held", Vector3(0, 5, 0));
    body->SetIsKinematic(true);
    world.Step(20);
    body->transform()->SetPosition(Vector3(1, 6, 0));  // carried by a finger, then let go
    world.Step();
    body->SetIsKinematic(false);
    EXPECT_EQ(body->velocity(), Vector3(0.0f));
    world.Step(30);
    EXPECT_NEAR(body->velocity().y, -9.81f * 30 * kDt, 1e-3f);
    EXPECT_NEAR(body->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_LT(body->transform()->position().y, 6.0f - 1.0f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    Vector3 push;
    Vector3 velocityAfterOneStep;
};

class ForceModeTest : public WorldTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, AddForceChangesTheVelocityAsItsModeSays) {
    const ForceCase& c = GetParam();
    Rigidbody* body = MakeBall(world, "Ball", Vector3(0, 10, 0));
    body->SetUseGravity(false);
    body->SetMass(c.mass);
    world.Step();
    body->AddForce(c.push, c.mode);
    world.Step();
    EXPECT_NEAR(glm::length(body->velocity() - c.velocityAfterOneStep), 0.0f, 1e-4f) << c.name;
    // Every mode acts once: the next step keeps the velocity.
    world.Step();
    EXPECT_NEAR(glm::length(body->velocity() - c.velocityAfterOneStep), 0.0f, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 2.0f, Vector3(120, 0, 0), Vector3(120 / 2.0f * kDt, 0, 0)},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 2.0f, Vector3(0, 60, 0), Vector3(0, 60 * kDt, 0)},
                      ForceCase{"Impulse", ForceMode::Impulse, 4.0f, Vector3(0, 0, 8), Vector3(0, 0, 2)},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 4.0f, Vector3(3, 0, 0), Vector3(3, 0, 0)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WorldTest, ASetVelocityCarriesTheBodyThatFarEachStep) {
    Rigidbody* body = MakeBall(world, "Ball", Vector3(0, 10, 0));
    body->SetUseGravity(false);
    world.Step();
    body->SetVelocity(Vector3(3, 0, -1.5f));
    world.Step(60);
    EXPECT_NEAR(glm::length(body->transform()->position() - Vector3(3, 10, -1.5f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(body->velocity() - Vector3(3, 0, -1.5f)), 0.0f, 1e-4f);
}

TEST_F(WorldTest, DragSlowsTheBodyByItsFactorEachStep) {
    Rigidbody* body = MakeBall(world, "Ball", Vector3(0, 10, 0));
    body->SetUseGravity(false);
    body->SetDrag(3.0f);
    world.Step();
    body->SetVelocity(Vector3(4, 0, 0));
    world.Step(10);
    EXPECT_NEAR(body->velocity().x, 4.0f * std::pow(1.0f / (1.0f + 3.0f * kDt), 10.0f), 1e-3f);
}

TEST_F(WorldTest, FrozenAxesStayPutUnderForces) {
    Rigidbody* body = MakeBodyBox(world, "Slider", Vector3(0, 3, 0));
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->AddForce(Vector3(2, 5, 0), ForceMode::VelocityChange);
    body->SetAngularVelocity(Vector3(0, 4, 0));
    world.Step(30);
    EXPECT_NEAR(body->transform()->position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(body->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(math::Angle(body->transform()->rotation(), math::kIdentity), 0.0f, 1e-3f);
}

TEST_F(WorldTest, CollidersOnChildrenMakeOneBodyWithTheirWorldScale) {
    MakeFloor(world);
    GameObject* chair = world.Create("Chair");
    chair->transform()->SetPosition(Vector3(0, 3, 0));
    Rigidbody* body = chair->AddComponent<Rigidbody>();
    // Two legs 1 apart, each a 0.2 box scaled to 0.2 x 1 x 0.2 by its transform.
    for (float x : {-0.5f, 0.5f}) {
        GameObject* leg = MakeBox(world, "Leg", Vector3(x, 3, 0), Vector3(1.0f), chair->transform());
        leg->transform()->SetLocalScale(Vector3(0.2f, 1.0f, 0.2f));
    }
    world.StepSeconds(3.0f);
    EXPECT_EQ(body->colliders().size(), 2u);
    // It stands on both legs: the body's origin is half a leg above the floor, level.
    EXPECT_NEAR(chair->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(math::Angle(chair->transform()->rotation(), math::kIdentity), 0.0f, 1.0f);
    // A ray between the legs passes; one over a leg hits that leg, reported with the body.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit, 4.5f));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Leg");
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.point.y, 1.0f, 0.03f);
}

TEST_F(WorldTest, AColliderAddedToAMovingBodyJoinsItsShape) {
    MakeFloor(world);
    Rigidbody* body = MakeBall(world, "Ball", Vector3(0, 2, 0), 0.25f);
    world.Step(5);
    GameObject* wing = world.Create("Wing", body->transform());
    wing->transform()->SetLocalPosition(Vector3(1.0f, 0, 0));
    wing->AddComponent<SphereCollider>()->SetRadius(0.25f);
    world.StepSeconds(3.0f);
    ASSERT_EQ(body->colliders().size(), 2u);
    EXPECT_NEAR(wing->transform()->position().y, 0.25f, 0.03f);
}

TEST_F(WorldTest, BouncinessDecidesHowHighABallComesBack) {
    MakeFloor(world);
    Rigidbody* dead = MakeBall(world, "Dead", Vector3(-2, 2, 0));
    Rigidbody* bouncy = MakeBall(world, "Bouncy", Vector3(2, 2, 0));
    PhysicMaterial rubber;
    rubber.bounciness = 0.9f;
    rubber.bounceCombine = PhysicMaterialCombine::Maximum;
    bouncy->GetComponent<SphereCollider>()->SetMaterial(rubber);
    float deadPeak = 0.0f;
    float bouncyPeak = 0.0f;
    bool bouncyLanded = false;
    for (int i = 0; i < 120; ++i) {
        world.Step();
        bouncyLanded = bouncyLanded || bouncy->velocity().y > 0.5f;
        if (bouncyLanded) bouncyPeak = std::max(bouncyPeak, bouncy->transform()->position().y);
        if (i > 40) deadPeak = std::max(deadPeak, dead->transform()->position().y);
    }
    EXPECT_NEAR(deadPeak, 0.5f, 0.05f);
    EXPECT_GT(bouncyPeak, 1.5f);
}

TEST_F(WorldTest, PhysicsTakesFixedStepsWhateverTheFrameRate) {
    MakeBall(world, "Ball", Vector3(0, 10, 0));
    PhysicsWorld& physics = PhysicsWorld::Of(world.engine());
    const auto before = physics.stepCount();
    for (int i = 0; i < 30; ++i) world.engine().Frame(1.0f / 30.0f);
    EXPECT_EQ(physics.stepCount() - before, 60);
    for (int i = 0; i < 60; ++i) world.engine().Frame(1.0f / 120.0f);
    EXPECT_EQ(physics.stepCount() - before, 90);
}
