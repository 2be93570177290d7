// Doors, drawers and the garden gate: what a tap turns and moves, which sound it plays, who is
// told, and taps that come while a door is still moving.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/Door.h"
#include "core/DoorTapDetector.h"
#include "core/FrontDoor_OpenClose.h"
#include "core/IDoorEvents.h"
#include "kits/SceneSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestClip;

namespace {

// The owner on the door's object: records every change it is told.
class Cupboard : public Component, public IDoorEvents {
public:
    // Keeps the whole sequence and not just the last value, so a missing or doubled call shows up.
    std::vector<bool> heard;
    void OnDoorChanged(bool isDoorOpen) override { heard.push_back(isDoorOpen); }
};

// Doors and the gate stand in room 1, in front of the camera; their positions are local to it.
class DoorTest : public testing_support::GameFixture {
protected:
    // Two pairs of clips: the scene's shared sounds, and a door's own, which are played in their
    // place when set.
    AudioClip openDoor = TestClip("OpenDoor"), closeDoor = TestClip("CloseDoor");
    AudioClip ownOpen = TestClip("Creak"), ownClose = TestClip("Thud");
    Transform* room = nullptr;

    void SetUp() override {
        // The base set-up goes first, as the lines after it already use the fixture's sounds.
        GameFixture::SetUp();
        sounds->OpenDoor = &openDoor;
        sounds->CloseDoor = &closeDoor;
        room = world.Create("Room1")->transform();
        // Lines the room up with the camera's x, so that doors near the room's origin are in view
        // and can be tapped at their projected position.
        room->SetPosition({kCameraPose.x, 0.0f, 0.0f});
    }

    // Plain pointers to things that live in the world: destroying the door's object removes the
    // door and its owner, while the leaf and the inside are separate objects.
    struct Parts {
        Door* door = nullptr;
        Transform* leaf = nullptr;
        GameObject* inside = nullptr;
        Cupboard* owner = nullptr;
    };
    // A cupboard door: the leaf, and the tap area (the Door) with an owner, in front of it.
    Parts MakeDoor(bool drawer = false, bool startOpen = false) {
        Parts p;
        p.leaf = world.Create("Leaf", room)->transform();
        p.leaf->SetLocalPosition({0.0f, 1.5f, 0.0f});
        p.inside = world.Create("ShelfReceiver");
        GameObject* tap = world.Create("DoorTap", room);
        // Kept inactive until all the settings are in, because the first activation applies the
        // start state to the inside and the tap area.
        tap->SetActive(false);
        tap->AddComponent<BoxTouchArea>()->size = {1.0f, 1.0f};
        p.door = tap->AddComponent<Door>();
        // The owner is only placed on the same object and never assigned to the door, which has to
        // find it by itself.
        p.owner = tap->AddComponent<Cupboard>();
        p.door->DoorTransform = p.leaf;
        p.door->DetectorsActivatedWhenOpened = {p.inside};
        // The tap area has a place and a size for each state, since the leaf swings away from
        // where it was closed. Both places are local to the room, like the leaf's.
        p.door->ColliderPositionClosed = {0.0f, 1.5f, -0.1f};
        p.door->ColliderPositionOpen = {0.6f, 1.5f, -0.6f};
        p.door->ColliderScaleClosed = {1.0f, 1.0f, 1.0f};
        p.door->ColliderScaleOpen = {0.5f, 1.0f, 1.0f};
        p.door->IsDrawer = drawer;
        p.door->DrawerPositionOpened = {0.0f, 1.5f, -0.5f};
        p.door->DrawerPositionClosed = {0.0f, 1.5f, 0.0f};
        p.door->IsDoorOpen = startOpen;
        tap->SetActive(true);
        world.Step();
        return p;
    }

    // Aims at where the object is now, so it still hits a tap area that has moved with its door.
    // Press and release each get a frame of their own, so a tap uses up two frames before the
    // caller's next check.
    void Tap(const Transform* at) {
        const Vector2 screen = world.ScreenPointOf(at->position());
        world.Press(screen);
        world.Step();
        world.Release();
        world.Step();
    }
    // Brings an angle from 0 to 360 into the range above -180 up to 180: 270 becomes -90 and 359.9
    // becomes -0.1. Without this a leaf resting a hair below zero would fail a comparison with 0.
    static float Yaw(const Transform* t) {
        const float y = t->localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
};

}  // namespace

TEST_F(DoorTest, TheFirstActivationAppliesTheStartStateToTheInsideAndTheTapArea) {
    for (bool startOpen : {false, true}) {
        Parts p = MakeDoor(/*drawer=*/false, startOpen);
        EXPECT_EQ(p.door->GetIfDoorOpen(), startOpen);
        // The inside starts out active, so the closed case shows that the door really switches it
        // off.
        EXPECT_EQ(p.inside->activeSelf(), startOpen);
        EXPECT_EQ(p.door->transform()->localPosition(),
                  startOpen ? p.door->ColliderPositionOpen : p.door->ColliderPositionClosed);
        EXPECT_EQ(p.door->transform()->localScale(),
                  startOpen ? p.door->ColliderScaleOpen : p.door->ColliderScaleClosed);
        EXPECT_EQ(p.door->doorEvents, p.owner);
        Object::Destroy(p.door->gameObject());
        world.Step();
    }
}

TEST_F(DoorTest, EachSwingTakesItsOwnTimeAndEase) {
    // Opening overshoots with OutBack (and so passes 90 degrees); without it, it settles.
    const struct {
        bool outBack;
        bool opening;
        float seconds;
        Ease ease;
    } swings[] = {{true, true, 0.5f, Ease::OutBack},
                  {false, true, 0.4f, Ease::OutQuint},
                  {true, false, 0.3f, Ease::InOutQuad}};
    // Follows the leaf frame by frame against the ease curve, which catches a wrong duration or
    // curve that a check of the end angle would miss.
    for (const auto& s : swings) {
        Parts p = MakeDoor();
        p.door->OutBack = s.outBack;
        if (!s.opening) {
            p.door->TapOnDoor();
            // The closing row needs a fully open door first, and 0.6 s outlasts the 0.5 s swing.
            world.StepSeconds(0.6f);
        }
        const float from = s.opening ? 0.0f : 90.0f;
        const float to = s.opening ? 90.0f : 0.0f;
        // Called directly, as the two frames of a real tap would put the elapsed time behind the
        // tween.
        p.door->TapOnDoor();
        float peak = from;
        float worst = 0.0f;
        // Time is advanced inside the body, after the step, so each angle is compared with the
        // curve at that same frame. The extra 0.1 s checks that the leaf stays at its end.
        for (float elapsed = 0.0f; elapsed < s.seconds + 0.1f;) {
            world.Step();
            elapsed += testing_support::TestWorld::kFrame;
            // Halfway through closing, at 0.15 s, InOutQuad gives 0.5 and so 90 + (0 - 90) x 0.5 =
            // 45 degrees. The cap at 1 holds the expected angle at the end once the time is up.
            const float expected = from + (to - from) * EvaluateEase(s.ease, std::min(elapsed / s.seconds, 1.0f));
            worst = std::max(worst, std::abs(Yaw(p.leaf) - expected));
            peak = std::max(peak, Yaw(p.leaf));
        }
        EXPECT_LT(worst, 0.5f) << s.seconds << " s";
        EXPECT_NEAR(Yaw(p.leaf), to, 0.01f) << s.seconds << " s";
        // 95 leaves a margin above the resting 90, so only a real overshoot counts, and only the
        // opening with OutBack may have one.
        EXPECT_EQ(peak > 95.0f, s.outBack && s.opening) << s.seconds << " s";
        Object::Destroy(p.door->gameObject());
        world.Step();
    }
}

TEST_F(DoorTest, ATapOpensTheDoorAndTheNextClosesIt) {
    const struct {
        bool ownClips;
        const AudioClip* openSound;
        const AudioClip* closeSound;
    } cases[] = {{false, &openDoor, &closeDoor}, {true, &ownOpen, &ownClose}};
    for (const auto& c : cases) {
        Parts p = MakeDoor();
        if (c.ownClips) {
            p.door->OnDoorOpenClip = &ownOpen;
            p.door->OnDoorClosedClip = &ownClose;
        }
        Tap(p.door->transform());
        EXPECT_TRUE(p.door->GetIfDoorOpen());
        EXPECT_TRUE(Played(c.openSound)) << c.ownClips;
        EXPECT_TRUE(p.inside->activeSelf());
        // The tap area is already in its open place while the leaf is still swinging, so it can be
        // tapped again at once.
        EXPECT_EQ(p.door->transform()->localPosition(), p.door->ColliderPositionOpen);
        EXPECT_EQ(p.door->transform()->localScale(), p.door->ColliderScaleOpen);
        world.StepSeconds(0.5f);
        EXPECT_NEAR(Yaw(p.leaf), 90.0f, 0.5f);

        Tap(p.door->transform());
        EXPECT_FALSE(p.door->GetIfDoorOpen());
        EXPECT_TRUE(Played(c.closeSound)) << c.ownClips;
        EXPECT_FALSE(p.inside->activeSelf());
        EXPECT_EQ(p.door->transform()->localPosition(), p.door->ColliderPositionClosed);
        world.StepSeconds(0.3f);
        EXPECT_NEAR(Yaw(p.leaf), 0.0f, 0.5f);
        // Exactly one call for each tap, in order.
        EXPECT_EQ(p.owner->heard, (std::vector<bool>{true, false}));
        Object::Destroy(p.door->gameObject());
        world.Step();
    }
}

TEST_F(DoorTest, ADoorTappedWhileOpeningClosesFromWhereItIs) {
    Parts p = MakeDoor();
    Tap(p.door->transform());
    world.StepSeconds(0.1f);
    const float halfway = Yaw(p.leaf);
    // These two bounds make sure that the leaf is caught in mid-swing, without which the checks
    // after them would mean little.
    ASSERT_GT(halfway, 10.0f);
    ASSERT_LT(halfway, 85.0f);

    // A direct call, so just one frame passes before the angle is compared with the one before the
    // tap.
    p.door->TapOnDoor();
    world.Step();
    EXPECT_LT(std::abs(Yaw(p.leaf) - halfway), 8.0f) << "no jump to either end";
    EXPECT_LT(Yaw(p.leaf), halfway);
    world.StepSeconds(0.3f);
    EXPECT_NEAR(Yaw(p.leaf), 0.0f, 0.5f);
    // Together with the wait before it this outlasts a whole opening swing, so an opening tween
    // still alive would have pulled the leaf back by now.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(p.leaf), 0.0f, 0.5f) << "the opening tween was killed";
}

TEST_F(DoorTest, ADrawerAlsoSlidesOutAndBack) {
    Parts p = MakeDoor(/*drawer=*/true);
    // With no opening angle the leaf only slides.
    p.door->DoorOpenedAngle = Vector3(0.0f);
    p.door->TapOnDoor();
    world.StepSeconds(0.3f);
    EXPECT_NEAR(p.leaf->localPosition().z, -0.5f, 1e-3f);
    p.door->TapOnDoor();
    world.StepSeconds(0.3f);
    EXPECT_NEAR(p.leaf->localPosition().z, 0.0f, 1e-3f);
}

TEST_F(DoorTest, AForcedCloseShutsTheLeafWithoutTellingTheOwnerOrMovingTheDrawer) {
    // The opening angle keeps its default here, so the leaf both turns and slides, and the forced
    // close can be seen undoing the turn alone.
    Parts p = MakeDoor(/*drawer=*/true);
    p.door->TapOnDoor();
    world.StepSeconds(0.5f);
    p.door->ForceCloseDoor();
    EXPECT_FALSE(p.door->GetIfDoorOpen());
    EXPECT_FALSE(p.inside->activeSelf());
    EXPECT_TRUE(Played(&closeDoor));
    world.StepSeconds(0.3f);
    EXPECT_NEAR(Yaw(p.leaf), 0.0f, 0.5f);
    EXPECT_NEAR(p.leaf->localPosition().z, -0.5f, 1e-3f) << "the drawer stays out";
    // Only the opening tap was reported.
    EXPECT_EQ(p.owner->heard, std::vector<bool>{true});
}

TEST_F(DoorTest, ASecondTapAreaOpensTheSameDoor) {
    Parts p = MakeDoor();
    GameObject* handle = world.Create("Handle", room);
    // Spans x from 1.75 to 2.25, clear of the closed door's own area, which ends at 0.5, so the
    // tap can only reach the handle.
    handle->transform()->SetLocalPosition({2.0f, 1.5f, -0.1f});
    handle->AddComponent<BoxTouchArea>()->size = {0.5f, 0.5f};
    handle->AddComponent<DoorTapDetector>()->door = p.door;
    Tap(handle->transform());
    EXPECT_TRUE(p.door->GetIfDoorOpen());
}

TEST_F(DoorTest, TheGateSwingsBothWingsAndIgnoresTapsForASecond) {
    Transform* left = world.Create("GateLeft")->transform();
    Transform* right = world.Create("GateRight")->transform();
    GameObject* area = world.Create("Gate", room);
    area->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    area->AddComponent<BoxTouchArea>()->size = {2.0f, 2.0f};
    auto* gate = area->AddComponent<FrontDoor_OpenClose>();
    gate->GateLeft = left;
    gate->GateRight = right;
    world.Step();

    Tap(area->transform());
    EXPECT_TRUE(gate->isOpen);
    EXPECT_TRUE(gate->isBusy);
    EXPECT_TRUE(Played(&dropClip));
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(left), 90.0f, 0.5f);
    // The right wing mirrors the left, which Yaw reports as -90 instead of 270.
    EXPECT_NEAR(Yaw(right), -90.0f, 0.5f);

    Tap(area->transform());  // within the second
    EXPECT_TRUE(gate->isOpen);
    // The two half seconds and the frames used by the taps add up to just over one second, so the
    // gate is free again when isBusy is read.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(left), 90.0f, 0.5f);

    EXPECT_FALSE(gate->isBusy);
    Tap(area->transform());
    EXPECT_FALSE(gate->isOpen);
    EXPECT_TRUE(Played(&dragClip));
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(left), 0.0f, 0.5f);
    EXPECT_NEAR(Yaw(right), 0.0f, 0.5f);
}
