// Things to hold and wear in the real house, given to the family by a finger: every gesture
// goes through the pointer, the drag and the receiver ray, as a child's would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/Character.h"
#include "content/house/HouseFixture.h"
#include "core/GameManager.h"
#include "interaction/Guitar.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableWearable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Screen.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// Each test drives one simulated finger: Carry picks a thing up, moves it and lets it go, and the
// checks then read the character's slots, the thing's parent and its flags. World positions become
// screen points first, so a drop reaches a character only through the ordinary drag code.
class WearablesInHouseTest : public house_testing::HouseFixture {
protected:
    // Character slots hold the wearable component, not the Interactable, so the tests compare a
    // slot with what this returns. A null thing passes through as null.
    static InteractableWearable* Worn(Interactable* it) { return it ? it->InteractableWearable : nullptr; }

    Vector2 ScreenOfBox(const platform::Collider* box) { return world.ScreenPointOf(box->transform()->position()); }

    // A finger picks `thing` up where it is touched, carries it in steps until it shows over
    // `target`, holds it there a moment with the small tremble of a real finger and lets go
    // (over `part`, when given).
    void Carry(Interactable* thing, Vector2 target, const platform::Collider* part = nullptr) {
        // A fatal assertion leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_NE(thing, nullptr);
        // The target is where the thing should show, which need not be where the finger is, so
        // FingerFor converts one into the other.
        const Vector2 to = FingerFor(target);
        PickUpAndMoveTo(*thing, to);
        // The finger swings one pixel either side of the aim: left at i = 0, right at i = 1, and
        // so on for 40 frames, ending on the right at i = 39.
        for (int i = 0; i < 40; ++i) {
            world.Move(to + Vector2(i % 2 ? 1.0f : -1.0f, 0.0f));
            world.Step();
        }
        // This has to come before the release, because a thing that is accepted moves to its pivot
        // and no longer lies where the finger held it.
        if (part) ExpectTheReceiverRayFinds(thing, part);
        world.Release();
        world.Step();
    }

    // The drag finds receivers on a ray from the camera through the carried thing; the part
    // aimed at must lie on it when the finger lets go (else a refusal would prove nothing).
    void ExpectTheReceiverRayFinds(Interactable* thing, const platform::Collider* part) {
        const Vector3 eye = layout.camera->transform()->position();
        platform::RaycastHit hits[16];
        // The mask is a single bit, so only colliders on the receiver layer can fill the 16 slots.
        // The direction is normalised, which makes 20 a plain distance from the camera.
        const int n = platform::Physics::Raycast(eye, glm::normalize(thing->transform()->position() - eye), 20.0f, hits, 16,
                                                 1 << InteractableDragAndDrop::kReceiverLayer);
        bool found = false;
        // Every hit counts, not just the first, because receivers may lie behind one another on
        // the ray.
        for (int i = 0; i < n; ++i) found = found || hits[i].collider == part;
        EXPECT_TRUE(found) << thing->gameObject()->name << " was let go off the ray to " << part->gameObject()->name;
    }

    // The same collider serves as the aim and as the part that the ray must find before the
    // release.
    void CarryToPart(Interactable* thing, const platform::Collider* receiver) { Carry(thing, ScreenOfBox(receiver), receiver); }

    int PlayingSfx(const platform::AudioClip* clip) const {
        int n = 0;
        // Clips are matched by address, so another clip with the same samples would not count.
        // Empty channel entries are skipped.
        for (platform::AudioSource* s : GameManager::instance()->soundKit->sfxChannels)
            n += s && s->isPlaying() && s->clip == clip ? 1 : 0;
        return n;
    }
};

// Each thing to hold and wear: its room and where it may go.
struct Wear {
    const char* name;
    int room;
    // The flags are compared with IsWearableOnHead, IsWearableOnHand, IsWearableOnBody and
    // babyCanCatchIt, in that order. Teddy's false, true, false, true means a hand thing that the
    // baby may hold too.
    bool head, hand, body, baby;
};

TEST_F(WearablesInHouseTest, EachThingToWearRestsInItsRoomReadyForWhereItGoes) {
    const Wear things[] = {
        {"BlueCap", 1, true, false, false, false},     {"RedBalloon", 1, false, true, false, false},
        {"BlueBook", 1, false, true, false, false},    {"GreenBook", 1, false, true, false, false},
        {"Guitar", 2, false, true, false, false},      {"Crown", 2, true, false, false, false},
        {"PartyHat", 2, true, false, false, false},    {"BlueBalloon", 2, false, true, false, false},
        {"Teddy", 2, false, true, false, true},         {"SunHat", 3, true, false, false, false},
        {"RedBook", 3, false, true, false, false},     {"Bib", 4, false, false, true, true},
        {"Backpack", 4, false, false, true, false},    {"LittleTeddy", 4, false, true, false, true},
        {"Rattle", 4, false, true, false, true},       {"StoryBook", 4, false, true, false, false},
        {"GreenCap", 6, true, false, false, false},
    };
    // Things need time to fall and settle before their speed and height say anything about where
    // they were placed.
    world.StepSeconds(3.0f);
    for (const Wear& w : things) {
        SCOPED_TRACE(w.name);
        Interactable* it = Thing(w.name);
        ASSERT_NE(it, nullptr);
        const InteractableWearable* wearable = Worn(it);
        ASSERT_NE(wearable, nullptr);
        EXPECT_EQ(wearable->IsWearableOnHead, w.head);
        EXPECT_EQ(wearable->IsWearableOnHand, w.hand);
        EXPECT_EQ(wearable->IsWearableOnBody, w.body);
        EXPECT_EQ(wearable->babyCanCatchIt, w.baby);
        EXPECT_FALSE(wearable->IsWeared);
        const Vector3 at = it->transform()->position();
        // Rooms lie along x at multiples of kRoomSpacing. A thing from room 2 must be within 4.6
        // of twice that spacing, on either side.
        EXPECT_LT(std::abs(at.x - static_cast<float>(w.room) * house_testing::kRoomSpacing), 4.6f);
        EXPECT_GT(at.y, 0.0f);
        EXPECT_LT(glm::length(it->Rigidbody->velocity()), 0.05f) << "still moving: placed inside something?";
    }
    // Only the guitar plays.
    EXPECT_NE(Thing("Guitar")->GetComponent<Guitar>(), nullptr);
}

TEST_F(WearablesInHouseTest, AHatDroppedOnTheFathersHeadIsWornAndMovesWithTheHead) {
    PlayIn(1);
    Character* father = Member("Father");
    Interactable* cap = Thing("BlueCap");
    world.StepSeconds(0.5f);

    CarryToPart(cap, father->HeadReceiver);
    // The rest of the test is about a worn cap, so it stops here if the cap was not taken.
    ASSERT_EQ(father->HeadInteractable, Worn(cap));
    EXPECT_EQ(cap->transform()->parent(), father->HeadPivot);
    EXPECT_TRUE(Worn(cap)->IsWeared);
    // The head's touch detector is on while a hat is worn; the test that pulls the cap off checks
    // that it goes off again.
    EXPECT_TRUE(father->HeadTouchDetector->isActiveAndEnabled());

    // Carried across the room and set down, the father keeps the cap on top of his head.
    const Vector3 onThePivot = cap->transform()->position() - father->HeadPivot->position();
    // The father himself is the thing carried now. He goes to a spot in the room, not to a
    // receiver, so no part is given and the ray is not checked.
    Carry(father->interactable, world.ScreenPointOf(Vector3(12.0f, 1.0f, 0.5f)));
    world.StepSeconds(2.0f);
    // The aim was x = 12; stopping anywhere past 10 is enough to show that he really moved.
    EXPECT_GT(father->transform()->position().x, 10.0f);
    EXPECT_EQ(father->HeadInteractable, Worn(cap));
    // The cap's offset from the pivot is compared, not its position, since both have travelled
    // with him. It may drift by 0.02 at most.
    EXPECT_NEAR(glm::distance(cap->transform()->position() - father->HeadPivot->position(), onThePivot), 0.0f, 0.02f);
    EXPECT_GT(cap->transform()->position().y, father->HeadPivot->position().y - 0.05f);
}

TEST_F(WearablesInHouseTest, ASecondHatKnocksTheFirstOffWithForce) {
    PlayIn(2);
    Character* son = Member("Son");
    Interactable* crown = Thing("Crown");
    Interactable* partyHat = Thing("PartyHat");
    world.StepSeconds(0.5f);
    CarryToPart(crown, son->HeadReceiver);
    // The crown must really be worn first, or the second hat would have nothing to knock off.
    ASSERT_EQ(son->HeadInteractable, Worn(crown));
    world.StepSeconds(0.5f);

    CarryToPart(partyHat, son->HeadReceiver);
    EXPECT_EQ(son->HeadInteractable, Worn(partyHat));
    EXPECT_FALSE(Worn(crown)->IsWeared);
    // Neither busy nor kinematic: the crown is back under physics and no longer held by the head.
    EXPECT_FALSE(crown->GetBusy());
    EXPECT_FALSE(crown->Rigidbody->isKinematic());
    // Flung off towards the camera (the front of the room), then resting free in the room.
    world.Step();
    // The speed is read right after the knock, before the three seconds below let the crown come
    // to rest. Negative z points to the front of the room.
    EXPECT_LT(crown->Rigidbody->velocity().z, -0.5f);
    world.StepSeconds(3.0f);
    // The crown has left the head pivot for the group of the room it fell in, room 2.
    EXPECT_EQ(crown->transform()->parent(), layout.rooms[2]->InteractablesGroup);
    EXPECT_LT(glm::length(crown->Rigidbody->velocity()), 0.05f);
    EXPECT_GE(crown->transform()->position().y, 0.0f);
    EXPECT_TRUE(crown->TouchCollider->enabled());
}

TEST_F(WearablesInHouseTest, DraggingOnAWornHatPullsItOffWithTheSameFinger) {
    PlayIn(1);
    Character* father = Member("Father");
    Interactable* cap = Thing("BlueCap");
    world.StepSeconds(0.5f);
    CarryToPart(cap, father->HeadReceiver);
    ASSERT_EQ(father->HeadInteractable, Worn(cap));
    world.StepSeconds(0.5f);

    // The press lands on the father's head detector, not on the cap's own collider, so the touch
    // has to be handed over to the cap.
    const Vector2 at = world.ScreenPointOf(father->HeadTouchDetector->worldCenter());
    world.Press(at);
    world.Step();
    // The finger moves gradually, 25 pixels across and 10 down the y axis per frame, reaching
    // (150, -60) from the press at i = 6.
    for (int i = 1; i <= 6; ++i) {
        world.Move(at + Vector2(25.0f * static_cast<float>(i), -10.0f * static_cast<float>(i)));
        world.Step();
    }
    EXPECT_TRUE(cap->DragAndDrop->IsDragging);
    // The press was on the father, so he must stay put while the cap follows the finger.
    EXPECT_FALSE(father->interactable->DragAndDrop->IsDragging);
    // The slot is already empty during the drag, before the finger lets go.
    EXPECT_EQ(father->HeadInteractable, nullptr);
    EXPECT_NE(cap->transform()->parent(), father->HeadPivot);
    world.Release();
    world.StepSeconds(2.0f);
    EXPECT_FALSE(cap->DragAndDrop->IsDragging);
    EXPECT_FALSE(Worn(cap)->IsWeared);
    EXPECT_FALSE(father->HeadTouchDetector->isActiveAndEnabled());
}

TEST_F(WearablesInHouseTest, TheGuitarEmptiesBothHandsAndStrumsItsChord) {
    platform::AudioClip chord = testing_support::TestClip("chord");
    // SceneSound keeps a pointer to this local clip, and PlayingSfx recognises the chord by that
    // address.
    SceneSound::instance()->GuitarChord = &chord;
    PlayIn(2);
    Character* son = Member("Son");
    Interactable* balloon = Thing("BlueBalloon");
    Interactable* teddy = Thing("Teddy");
    Interactable* guitar = Thing("Guitar");
    world.StepSeconds(0.5f);
    // Both hands are filled first, so that finding them emptied later means something.
    CarryToPart(balloon, son->LeftArmReceiver);
    CarryToPart(teddy, son->RightArmReceiver);
    ASSERT_EQ(son->LeftHandInteractable, Worn(balloon));
    ASSERT_EQ(son->RightHandInteractable, Worn(teddy));

    // The guitar is dropped on the right arm only, yet the balloon in the left hand has to go as
    // well.
    CarryToPart(guitar, son->RightArmReceiver);
    EXPECT_EQ(son->RightHandInteractable, Worn(guitar));
    EXPECT_EQ(son->LeftHandInteractable, nullptr);
    EXPECT_FALSE(Worn(balloon)->IsWeared);
    EXPECT_FALSE(Worn(teddy)->IsWeared);
    EXPECT_TRUE(son->isWearingGuitar);
    EXPECT_GT(PlayingSfx(&chord), 0);
    // The clip dies with this test, so the shared SceneSound must not go on pointing at it.
    SceneSound::instance()->GuitarChord = nullptr;
}

TEST_F(WearablesInHouseTest, ABibOnTheBabyHangsFromItsHeadPivotUnderItsChin) {
    PlayIn(4);
    Character* baby = Member("Baby");
    Interactable* bib = Thing("Bib");
    world.StepSeconds(0.5f);

    CarryToPart(bib, baby->BodyReceiver);
    // The bib fills the body slot although its parent is the head pivot, so the two are checked
    // separately.
    ASSERT_EQ(baby->BodyInteractable, Worn(bib));
    EXPECT_EQ(bib->transform()->parent(), baby->HeadPivot);
    // It shows in front of the baby, below its head.
    const Vector3 headTop = baby->HeadPivot->position();
    EXPECT_LT(bib->transform()->position().y, headTop.y - 0.2f);
    // Smaller z is nearer the camera, so the bib lies in front of the baby.
    EXPECT_LT(bib->transform()->position().z, baby->transform()->position().z - 0.05f);
}

TEST_F(WearablesInHouseTest, TheBabyHoldsItsRattleButNotABook) {
    PlayIn(4);
    Character* baby = Member("Baby");
    Interactable* book = Thing("StoryBook");
    Interactable* rattle = Thing("Rattle");
    world.StepSeconds(0.5f);

    // The book comes first, while the hand is empty, so a full hand cannot explain the refusal.
    // The rattle then goes to the same receiver and is taken, which shows that the arm does accept
    // things.
    CarryToPart(book, baby->LeftArmReceiver);
    EXPECT_FALSE(Worn(book)->IsWeared);
    EXPECT_EQ(baby->LeftHandInteractable, nullptr);
    CarryToPart(rattle, baby->LeftArmReceiver);
    EXPECT_EQ(baby->LeftHandInteractable, Worn(rattle));
    EXPECT_EQ(rattle->transform()->parent(), baby->LeftHandPivot);
}

TEST_F(WearablesInHouseTest, TheCatTakesThingsOnlyAtItsHead) {
    PlayIn(1);
    Character* cat = Member("Cat");
    Interactable* balloon = Thing("RedBalloon");
    Interactable* cap = Thing("BlueCap");
    world.StepSeconds(0.5f);

    // A balloon let go over its back is not taken (its paws refuse as well: WearablesTest).
    CarryToPart(balloon, cat->BodyReceiver);
    // The balloon is a hand thing let go over the body, so the paws are checked too, in case it
    // slipped into one of them.
    EXPECT_FALSE(Worn(balloon)->IsWeared);
    EXPECT_EQ(cat->BodyInteractable, nullptr);
    EXPECT_EQ(cat->LeftHandInteractable, nullptr);
    EXPECT_EQ(cat->RightHandInteractable, nullptr);

    CarryToPart(cap, cat->HeadReceiver);
    EXPECT_EQ(cat->HeadInteractable, Worn(cap));
    EXPECT_EQ(cap->transform()->parent(), cat->HeadPivot);
}

}  // namespace
