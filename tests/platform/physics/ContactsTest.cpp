// What components hear of contacts: trigger overlaps beginning and ending, the first touch of
// two colliders, who is told, and the switches that change it (enabled, trigger, layers).
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace platform;
using namespace physics_test;
using testing_support::WorldTest;

namespace {

// Tests derived from this fixture start with the zone and its log in place. The zone spans x and z
// from -1 to 1 and y from 0 to 2, so objects not meant to touch it are placed outside that range;
// a stray overlap would add an entry and break the exact log comparisons.
class ContactsTest : public WorldTest {
protected:
    // A static 2 x 2 x 2 trigger volume around (0, 1, 0), with a log on it.
    void SetUp() override {
        zone = MakeBox(world, "Zone", Vector3(0, 1, 0), Vector3(2));
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        zoneLog = zone->AddComponent<ContactLog>();
    }

    // A kinematic ball that the test carries around by its transform, with a log on it.
    Rigidbody* Carried(const Vector3& at) {
        Rigidbody* ball = MakeBall(world, "Ball", at, 0.25f);
        // Being kinematic, the ball is not pulled down by gravity, so it stays where the test last
        // put it.
        ball->SetIsKinematic(true);
        ballLog = ball->gameObject()->AddComponent<ContactLog>();
        return ball;
    }

    using Calls = std::vector<std::string>;
    GameObject* zone = nullptr;
    ContactLog* zoneLog = nullptr;
    // Stays null unless the test calls Carried(); bodies made directly with MakeBall get no log
    // here.
    ContactLog* ballLog = nullptr;
};

}  // namespace

TEST_F(ContactsTest, ATriggerReportsEachVisitorComingAndGoingOnce) {
    Rigidbody* ball = Carried(Vector3(-5, 1, 0));
    world.Step(3);
    EXPECT_TRUE(zoneLog->calls.empty());
    ball->transform()->SetPosition(Vector3(0, 1, 0));
    world.Step(10);  // staying inside says nothing more
    // The whole list is compared, so a second "enter" during the ten steps inside would fail as
    // surely as a missing one.
    EXPECT_EQ(zoneLog->calls, (Calls{"enter Ball"}));
    EXPECT_EQ(ballLog->calls, (Calls{"enter Zone"}));
    ball->transform()->SetPosition(Vector3(5, 1, 0));
    world.Step(3);
    EXPECT_EQ(zoneLog->calls, (Calls{"enter Ball", "exit Ball"}));
    EXPECT_EQ(ballLog->calls, (Calls{"enter Zone", "exit Zone"}));
}

TEST_F(ContactsTest, ADynamicBodyFallingThroughATriggerEntersAndLeaves) {
    Rigidbody* ball = MakeBall(world, "Ball", Vector3(0, 4, 0), 0.25f);
    world.StepSeconds(2.0f);
    // Free fall for 2 s covers about 19.6, and this test makes no floor, so from y = 4 the ball
    // ends far below the zone's bottom at y = 0.
    EXPECT_LT(ball->transform()->position().y, -2.0f);
    EXPECT_EQ(zoneLog->calls, (Calls{"enter Ball", "exit Ball"}));
}

TEST_F(ContactsTest, ABodySleepingInsideATriggerStaysInside) {
    MakeFloor(world);
    // The box spans y 1.25 to 1.75, so it starts inside the zone, and it comes to rest with its
    // centre near 0.25, still inside. Falling asleep there must not be taken for leaving.
    Rigidbody* box = MakeBodyBox(world, "Box", Vector3(0, 1.5f, 0), Vector3(0.5f));
    box->gameObject()->AddComponent<ContactLog>();
    world.StepSeconds(5.0f);
    ASSERT_TRUE(box->IsSleeping());
    EXPECT_EQ(zoneLog->calls, (Calls{"enter Box"}));
}

TEST_F(ContactsTest, CallbacksComeAfterTheStepWithTheWorldAlreadyMoved) {
    struct Checker : Component {
        Rigidbody* ball = nullptr;
        float yAtEnter = 0.0f;
        void OnTriggerEnter(Collider&) override { yAtEnter = ball->transform()->position().y; }
    };
    Rigidbody* ball = MakeBall(world, "Ball", Vector3(0, 2.6f, 0), 0.25f);
    Checker* checker = zone->AddComponent<Checker>();
    // Must be set before stepping, because the callback dereferences it.
    checker->ball = ball;
    world.StepSeconds(1.0f);
    // The ball's transform already shows it overlapping the zone (top at y = 2).
    EXPECT_LT(checker->yAtEnter - 0.25f, 2.0f);
    // Guards the check above: yAtEnter starts at 0, and 0 - 0.25 is below 2, so that check alone
    // would pass even if the callback never ran.
    EXPECT_GT(checker->yAtEnter, 0.0f);
}

struct LeaveCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture and must work on the two
    // objects passed in.
    void (*leave)(GameObject* ball, GameObject* zone);
};

// Uses WithParamInterface rather than TestWithParam because ContactsTest already brings in
// testing::Test, and a second copy of that base would be ambiguous.
class TriggerLeaveTest : public ContactsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, AnOverlapEndsWhenEitherSideStopsTakingPart) {
    Rigidbody* ball = Carried(Vector3(0, 1, 0));
    world.Step(2);
    ASSERT_EQ(zoneLog->calls, (Calls{"enter Ball"}));
    // After this call the test reads just the zone's log, since one case destroys the ball. The
    // zone object outlives all the cases; at most its collider goes.
    GetParam().leave(ball->gameObject(), zone);
    world.Step(3);
    EXPECT_EQ(zoneLog->calls, (Calls{"enter Ball", "exit Ball"})) << GetParam().name;
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaveTest,
    ::testing::Values(
        LeaveCase{"BallColliderDisabled", [](GameObject* b, GameObject*) { b->GetComponent<Collider>()->SetEnabled(false); }},
        LeaveCase{"BallDestroyed", [](GameObject* b, GameObject*) { Object::Destroy(b); }},
        LeaveCase{"BallDeactivated", [](GameObject* b, GameObject*) { b->SetActive(false); }},
        LeaveCase{"BallBodyDisabled", [](GameObject* b, GameObject*) { b->GetComponent<Rigidbody>()->SetEnabled(false); }},
        LeaveCase{"ZoneStopsBeingATrigger",
                  [](GameObject*, GameObject* z) { z->GetComponent<Collider>()->SetIsTrigger(false); }},
        LeaveCase{"ZoneColliderDestroyed", [](GameObject*, GameObject* z) { Object::Destroy(z->GetComponent<Collider>()); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContactsTest, ADisabledTriggerReportsNothingUntilEnabledAgain) {
    Collider* area = zone->GetComponent<Collider>();
    area->SetEnabled(false);
    Rigidbody* ball = Carried(Vector3(0, 1, 0));
    world.Step(3);
    EXPECT_TRUE(zoneLog->calls.empty());
    // The ball has been inside all along, so "enter" here comes from the trigger being switched
    // on, not from movement.
    area->SetEnabled(true);
    world.Step(2);
    EXPECT_EQ(zoneLog->calls, (Calls{"enter Ball"}));
    EXPECT_TRUE(ball);
}

TEST_F(ContactsTest, ATriggerOnAMovingBodyTravelsWithIt) {
    // A dynamic ball with a trigger child ("sensor") 1 above its centre, falling past a
    // static box that the sensor alone can reach.
    Rigidbody* ball = MakeBall(world, "Ball", Vector3(3, 6, 0), 0.25f);
    GameObject* sensor = world.Create("Sensor", ball->transform());
    sensor->transform()->SetLocalPosition(Vector3(-1.0f, 0, 0));
    sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);
    ContactLog* bodyLog = ball->gameObject()->AddComponent<ContactLog>();
    // The post spans x 1.5 to 2 and the ball 2.75 to 3.25, so the solid ball falls past without
    // touching it.
    MakeBox(world, "Post", Vector3(1.75f, 2, 0), Vector3(0.5f, 0.5f, 0.5f));
    world.StepSeconds(1.5f);
    // The body's object hears of its trigger child's overlaps too.
    EXPECT_EQ(bodyLog->calls, (Calls{"enter Post", "exit Post"}));
    EXPECT_EQ(ball->colliders().size(), 1u);  // the sensor is not part of the body's shape
}

TEST_F(ContactsTest, ATriggerForTriggersOnlyPassesSolidsUnseen) {
    // As above, but the sensor only hears triggers: it falls through a post and a floating body,
    // into the zone and, with the ball on the floor, into the floor too.
    MakeFloor(world);
    Rigidbody* ball = MakeBall(world, "Ball", Vector3(3, 6, 0), 0.25f);
    GameObject* sensor = world.Create("Sensor", ball->transform());
    // Puts the sensor at x = 0.5, in line with the visitor, the post and the zone, while the ball
    // at x = 3 misses all three.
    sensor->transform()->SetLocalPosition(Vector3(-2.5f, 0, 0));
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetOverlapsTriggersOnly(true);
    ContactLog* bodyLog = ball->gameObject()->AddComponent<ContactLog>();
    MakeBox(world, "Post", Vector3(0.5f, 3, 0), Vector3(0.5f, 0.5f, 0.5f));
    Rigidbody* visitor = MakeBodyBox(world, "Visitor", Vector3(0.5f, 4.5f, 0), Vector3(0.5f));
    // Without gravity the visitor hangs at y = 4.5, in the sensor's path and above the zone.
    visitor->SetUseGravity(false);
    world.StepSeconds(2.0f);
    ASSERT_LT(sensor->transform()->position().y, 0.5f);
    // "hit Floor" is the ball's own solid contact. It comes second because the sensor, level with
    // the ball, reaches the zone's top at y = 2 before the ball lands. The ball rests near y =
    // 0.25, which keeps the sensor in the zone, so no exit follows.
    EXPECT_EQ(bodyLog->calls, (Calls{"enter Zone", "hit Floor"}));
    EXPECT_EQ(zoneLog->calls, (Calls{"enter Sensor"}));
}

TEST_F(ContactsTest, AFirstTouchIsReportedOnceToBothSides) {
    GameObject* floor = MakeFloor(world);
    ContactLog* floorLog = floor->AddComponent<ContactLog>();
    Rigidbody* box = MakeBodyBox(world, "Box", Vector3(5, 2, 5));
    ContactLog* boxLog = box->gameObject()->AddComponent<ContactLog>();
    world.StepSeconds(3.0f);
    EXPECT_EQ(floorLog->calls, (Calls{"hit Box"}));
    EXPECT_EQ(boxLog->calls, (Calls{"hit Floor"}));
    const Collision& seenByBox = boxLog->lastCollision;
    // The collision names the other side's body: none for the floor, the box when seen from the
    // floor.
    EXPECT_EQ(seenByBox.rigidbody, nullptr);
    EXPECT_EQ(floorLog->lastCollision.rigidbody, box);
    // Fatal on failure, because contacts[0] is read next.
    ASSERT_GT(seenByBox.contactCount, 0);
    EXPECT_NEAR(seenByBox.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the box
    EXPECT_NEAR(floorLog->lastCollision.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(seenByBox.contacts[0].point.y, 0.0f, 0.05f);
    // Fell 1.5: met the floor at about sqrt(2 g h).
    EXPECT_NEAR(seenByBox.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f);
    EXPECT_GT(seenByBox.impulse.y, 0.0f);
}

TEST_F(ContactsTest, ABodyOfManyCollidersTellsTheTouchingChildAndTheBody) {
    MakeFloor(world);
    GameObject* cart = world.Create("Cart");
    cart->transform()->SetPosition(Vector3(0, 3, 5));
    cart->AddComponent<Rigidbody>();
    ContactLog* cartLog = cart->AddComponent<ContactLog>();
    GameObject* wheel = world.Create("Wheel", cart->transform());
    wheel->transform()->SetLocalPosition(Vector3(0, -0.5f, 0));
    // The wheel's lowest point starts at 3 - 0.5 - 0.25 = 2.25, below the plate, so it lands
    // first.
    wheel->AddComponent<SphereCollider>()->SetRadius(0.25f);
    ContactLog* wheelLog = wheel->AddComponent<ContactLog>();
    MakeBox(world, "Top", Vector3(0, 3, 5), Vector3(1, 0.2f, 1), cart->transform());
    world.StepSeconds(2.0f);
    EXPECT_EQ(wheelLog->calls, (Calls{"hit Floor"}));
    ASSERT_FALSE(cartLog->calls.empty());
    // Checks just the first entry, as a later touch by the plate could add another to the body's
    // log.
    EXPECT_EQ(cartLog->calls.front(), "hit Floor");
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOther) {
    GameObject* floor = MakeFloor(world);
    floor->SetLayer(8);
    Rigidbody* ghost = MakeBodyBox(world, "Ghost", Vector3(-2, 2, 0));
    ghost->gameObject()->SetLayer(9);
    Rigidbody* solid = MakeBodyBox(world, "Solid", Vector3(2, 2, 0));
    world.Step();
    // Set after a step, so the rule has to reach bodies already in the simulation. The next line
    // asks with the layers swapped to show that their order does not matter.
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 0));
    world.StepSeconds(2.0f);
    EXPECT_LT(ghost->transform()->position().y, -5.0f);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(ContactsTest, ChangingAnObjectsLayerRefiltersItsPairs) {
    MakeFloor(world)->SetLayer(8);
    Physics::IgnoreLayerCollision(8, 9);
    Rigidbody* box = MakeBodyBox(world, "Box", Vector3(0, 3, 4));
    world.StepSeconds(1.5f);
    ASSERT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    // The box has landed on the floor by now (a fall of 2.5 takes about 0.7 s), so the new layer
    // must end a contact that already exists.
    box->gameObject()->SetLayer(9);
    // A sleeping body would not start to fall, so the box is woken by hand; this test does not
    // show that a layer change wakes it.
    box->WakeUp();
    world.StepSeconds(1.0f);
    EXPECT_LT(box->transform()->position().y, -1.0f);
}

TEST_F(ContactsTest, ADisabledColliderNeitherCollidesNorIsHitByRays) {
    GameObject* floor = MakeFloor(world);
    Collider* floorCollider = floor->GetComponent<Collider>();
    Rigidbody* box = MakeBodyBox(world, "Box", Vector3(5, 0.5f, 5));
    world.StepSeconds(3.0f);
    ASSERT_TRUE(box->IsSleeping());
    floorCollider->SetEnabled(false);
    RaycastHit hit;
    // No step runs between the switch and the ray, so queries must see the change at once. The ray
    // is far from both the box and the zone, leaving the floor as its one possible target.
    EXPECT_FALSE(Physics::Raycast(Vector3(-5, 5, -5), Vector3(0, -1, 0), hit));
    world.StepSeconds(1.0f);  // the sleeping box notices its floor is gone
    EXPECT_LT(box->transform()->position().y, -2.0f);
    floorCollider->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(Vector3(-5, 5, -5), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider, floorCollider);
}
