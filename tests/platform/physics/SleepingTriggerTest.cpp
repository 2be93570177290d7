// Triggers riding on bodies sleep with them and wake with them: a pile at rest costs nothing,
// and whatever wakes a body (a landing toy, a velocity, a move) has its trigger tested again.
// The toys are built by the house's own recipe.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "support/AllocCounter.h"
#include "content/house/Draggables.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/Interactable.h"

using namespace platform;
using namespace physics_test;
using testing_support::WorldTest;

namespace {

class SleepingTriggerTest : public WorldTest {
protected:
    void SetUp() override {
        MakeFloor(world);
        room.interactables = world.Create("Interactables")->transform();
    }

    // A 0.3 box toy standing on `at` (the centre of its underside); comes alive at once.
    Interactable* Toy(const std::string& name, const Vector3& at) {
        room.interactables->gameObject()->SetActive(false);
        Interactable* toy = content::MakeDraggable(room, {.name = name, .size = Vector3(0.3f)}, at);
        room.interactables->gameObject()->SetActive(true);
        return toy;
    }

    static bool Overlaps(const Interactable* toy) { return toy->BetweenInteractablesTrigger->IsTouchingOtherInteractableTrigger; }
    static Rigidbody* Body(const Interactable* toy) { return toy->Rigidbody; }
    PhysicsWorld& physics() { return PhysicsWorld::Of(world.engine()); }

    content::RoomParts room;
};

}  // namespace

TEST_F(SleepingTriggerTest, ASleepingPileWakesAndReportsTheToyDroppedOnIt) {
    Interactable* bottom = Toy("Bottom", Vector3(0, 0, 0));
    Interactable* top = Toy("Top", Vector3(0, 0.3f, 0));
    Interactable* apart = Toy("Apart", Vector3(3, 0, 0));
    world.StepSeconds(4.0f);
    ASSERT_TRUE(Body(bottom)->IsSleeping() && Body(top)->IsSleeping() && Body(apart)->IsSleeping());
    EXPECT_EQ(physics().AwakeObjectCount(), 0) << "the triggers sleep with their bodies";
    EXPECT_TRUE(Overlaps(bottom) && Overlaps(top));
    EXPECT_FALSE(Overlaps(apart));

    Interactable* dropped = Toy("Dropped", Vector3(0.05f, 1.2f, 0));
    bool pileWoke = false;
    for (int frame = 0; frame < 90; ++frame) {
        world.Step();
        pileWoke = pileWoke || !Body(top)->IsSleeping() || !Body(bottom)->IsSleeping();
    }
    EXPECT_TRUE(pileWoke);
    EXPECT_TRUE(Overlaps(dropped));
    EXPECT_TRUE(Overlaps(top));
    EXPECT_NEAR(dropped->transform()->position().y, 0.75f, 0.05f) << "it lies on the pile";
    world.StepSeconds(4.0f);
    EXPECT_EQ(physics().AwakeObjectCount(), 0) << "and the pile sleeps again";
}

struct WakeCase {
    const char* name;
    void (*wake)(Interactable* toy);
};

class SleepingToyWakeTest : public SleepingTriggerTest, public ::testing::WithParamInterface<WakeCase> {};

// A sleeping toy sent into a sleeping neighbour: the overlap is only seen if the toy's trigger
// woke with it.
TEST_P(SleepingToyWakeTest, ASleepingToyMovedIntoItsNeighbourReportsTheOverlap) {
    Interactable* toy = Toy("Toy", Vector3(0, 0, 0));
    Interactable* neighbour = Toy("Neighbour", Vector3(0.9f, 0, 0));
    world.StepSeconds(4.0f);
    ASSERT_TRUE(Body(toy)->IsSleeping() && Body(neighbour)->IsSleeping());
    ASSERT_FALSE(Overlaps(toy) || Overlaps(neighbour));
    GetParam().wake(toy);
    // A toy sent flying may bounce off again, which clears the flags: any frame counts.
    bool toySaw = false;
    bool neighbourSaw = false;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        toySaw = toySaw || Overlaps(toy);
        neighbourSaw = neighbourSaw || Overlaps(neighbour);
    }
    EXPECT_TRUE(toySaw) << GetParam().name;
    EXPECT_TRUE(neighbourSaw) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SleepingToyWakeTest,
    ::testing::Values(
        WakeCase{"GivenAVelocity", [](Interactable* toy) { toy->Rigidbody->SetVelocity(Vector3(4, 0, 0)); }},
        WakeCase{"PushedByAnImpulse", [](Interactable* toy) { toy->Rigidbody->AddForce(Vector3(1.6f, 0, 0), ForceMode::Impulse); }},
        WakeCase{"Teleported", [](Interactable* toy) { toy->transform()->SetPosition(Vector3(0.65f, 0.15f, 0)); }},
        WakeCase{"ItsTriggerMovedAlone",
                 [](Interactable* toy) {
                     toy->BetweenInteractablesTrigger->transform()->SetLocalPosition(Vector3(0.6f, 0, 0));
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

// A breathing body part: a trigger grown and shrunk on a sleeping toy every frame, as an
// animation does to a character's receivers. Nothing wakes, yet the trigger meets its
// neighbour while grown, lets go as it shrinks, and a ray finds it at its size of the moment.
TEST_F(SleepingTriggerTest, ATriggerAnimatedOnASleepingToyWakesNothingAndStillMeetsItsNeighbour) {
    Interactable* toy = Toy("Toy", Vector3(0, 0, 0));
    Interactable* neighbour = Toy("Neighbour", Vector3(0.9f, 0, 0));
    world.StepSeconds(4.0f);
    ASSERT_TRUE(Body(toy)->IsSleeping() && Body(neighbour)->IsSleeping());
    Transform* trigger = toy->BetweenInteractablesTrigger->transform();
    bool met = false;
    bool stayedAsleep = true;
    bool rayFoundItGrown = false;
    for (int frame = 0; frame < 120; ++frame) {
        // 1 to 5 times its size and back: grown, it reaches 0.86 from the toy's middle, past the
        // neighbour's near side at 0.75.
        const float grown = 1.0f - static_cast<float>(std::abs(frame - 60)) / 60.0f;
        trigger->SetLocalScale(Vector3(1.0f + 4.0f * grown));
        world.Step();
        met = met || (Overlaps(toy) && Overlaps(neighbour));
        stayedAsleep = stayedAsleep && Body(toy)->IsSleeping() && Body(neighbour)->IsSleeping();
        if (frame == 60) {
            // Straight down between the two toys: only the grown trigger is there.
            RaycastHit hit;
            rayFoundItGrown = Physics::Raycast(Vector3(0.6f, 2.0f, 0), Vector3(0, -1, 0), hit) &&
                              hit.collider == toy->BetweenInteractablesTrigger->GetComponent<Collider>();
        }
    }
    EXPECT_TRUE(met);
    EXPECT_TRUE(stayedAsleep);
    EXPECT_TRUE(rayFoundItGrown);
    EXPECT_FALSE(Overlaps(toy) || Overlaps(neighbour)) << "shrunk back, the overlap ended";
    world.Step(2);
    EXPECT_EQ(physics().AwakeObjectCount(), 0) << "still again, the trigger sleeps with its toy";
}

// A trigger with no body moved onto a sleeping toy and away again: both moves are reported, and
// the toy sleeps through them.
TEST_F(SleepingTriggerTest, AStaticTriggerMovedOverASleepingToyReportsItWithoutWakingIt) {
    Interactable* toy = Toy("Toy", Vector3(0, 0, 0));
    GameObject* zone = MakeBox(world, "Zone", Vector3(3, 0.15f, 0), Vector3(0.3f));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    world.StepSeconds(4.0f);
    ASSERT_TRUE(Body(toy)->IsSleeping());
    ASSERT_TRUE(log->calls.empty());

    zone->transform()->SetPosition(Vector3(0.1f, 0.15f, 0));
    world.Step(2);
    EXPECT_NE(std::find(log->calls.begin(), log->calls.end(), "enter Toy"), log->calls.end());
    EXPECT_TRUE(Body(toy)->IsSleeping());

    log->calls.clear();
    zone->transform()->SetPosition(Vector3(3, 0.15f, 0));
    world.Step(2);
    EXPECT_NE(std::find(log->calls.begin(), log->calls.end(), "exit Toy"), log->calls.end());
    EXPECT_TRUE(Body(toy)->IsSleeping());
}

// A toy taken from a pile or a shelf gets its surface and trigger back: switching its colliders
// off and on again, as holders do while playing, allocates nothing once done the first time,
// and the toy still rests on the floor and feels its neighbour.
TEST_F(SleepingTriggerTest, CollidersSwitchedOffAndOnAgainAllocateNothingAndWorkAsBefore) {
    Interactable* toy = Toy("Toy", Vector3(0, 0, 0));
    Interactable* neighbour = Toy("Neighbour", Vector3(0.25f, 0, 0));
    world.StepSeconds(1.0f);
    const float restingY = toy->transform()->position().y;
    auto* trigger = toy->BetweenInteractablesTrigger->GetComponent<Collider>();
    const auto cycle = [&] {
        toy->SurfaceCollider->SetEnabled(false);
        trigger->SetEnabled(false);
        world.Step();
        toy->SurfaceCollider->SetEnabled(true);
        trigger->SetEnabled(true);
        world.Step(3);
    };
    cycle();  // the first time may make room
    const std::uint64_t before = testing_support::AllocationCount();
    for (int i = 0; i < 5; ++i) cycle();
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);

    world.StepSeconds(1.0f);
    EXPECT_NEAR(toy->transform()->position().y, restingY, 0.02f) << "the surface is solid again";
    EXPECT_TRUE(Overlaps(toy) && Overlaps(neighbour)) << "the trigger feels its neighbour again";
}
