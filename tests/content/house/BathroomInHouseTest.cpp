// The bathroom in the real house, played with a finger: the father showered behind the
// curtain (water, puddle, clothes on the floor, out wet and dried with the towel), the puddle
// mopped, the son on the toilet, the paper dispenser emptied and refilled, the baby's diaper
// changed from the bag, the taps and the soap, and the grooming things over a head.
#include <string>

#include "HouseFixture.h"
#include "characters/BathroomClothes.h"
#include "characters/CaptureCharacter.h"
#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "interaction/InteractableCluster.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "rooms/BabyDiapers.h"
#include "rooms/BathroomPuddle.h"
#include "rooms/Bathroom_Tap.h"
#include "rooms/Bathroom_ToothBrush.h"
#include "rooms/Shower.h"
#include "rooms/Soap.h"
#include "rooms/Toilet.h"
#include "rooms/ToiletPaperDispenser.h"
#include "support/AllocCounter.h"

namespace {

using namespace house_testing;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// Used both as the index into layout.rooms and, multiplied by kRoomSpacing, as the world x from
// which Bring measures its room-local points.
constexpr int kBathroom = 5;

// Holds the clips the room's sounds are bound to and the helpers that act as the finger. The clips
// are members because SceneSound is given their addresses, which have to stay good for the whole
// test body.
class BathroomInHouseTest : public HouseFixture {
protected:
    // Each sound has a clip of its own, so Playing can tell by address which one is heard.
    platform::AudioClip water = testing_support::TestClip("water", 3.0f);
    platform::AudioClip flush = testing_support::TestClip("flush", 2.0f);
    platform::AudioClip brushing = testing_support::TestClip("brushing", 2.0f);
    platform::AudioClip dryer = testing_support::TestClip("dryer", 2.0f);

    // The clips are bound before PlayIn and before the half second of play, so nothing in the room
    // starts on another sound. The assert at the end is fatal inside SetUp, so gtest does not run
    // a test body with a null shower.
    void SetUp() override {
        HouseFixture::SetUp();
        GameManager::instance()->SetGameState(GameState::Playing);
        SceneSound* sounds = SceneSound::instance();
        sounds->RunningWater = &water;
        sounds->ToiletFlush = &flush;
        sounds->BrushingTeeth = &brushing;
        sounds->HairDryer = &dryer;
        PlayIn(kBathroom);
        world.StepSeconds(0.5f);
        shower = Find("Shower/ShowerStall")->GetComponent<::Shower>();
        ASSERT_NE(shower, nullptr);
    }

    // Searches the room's view first and then the group of movable things, so a path present in
    // both gives the one in the view. A missing path records a failure naming it and returns null;
    // it does not end the test.
    Transform* Find(const std::string& path) {
        Transform* t = layout.rooms[kBathroom]->RoomView->Find(path);
        if (!t) t = layout.rooms[kBathroom]->InteractablesGroup->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
    template <class T>
    T* Owner(const std::string& path) {
        // Null means either that the path is missing, which Find has already reported, or that the
        // object there has no such component.
        Transform* t = Find(path);
        return t ? t->GetComponent<T>() : nullptr;
    }
    Vector2 ScreenOf(Transform* t) { return world.ScreenPointOf(t->position()); }
    Vector2 ScreenOf(const platform::TouchArea* area) { return world.ScreenPointOf(area->worldCenter()); }
    // Aims at the head's receiver, the box that takes items, and reads its position at the moment
    // of the call, so it has to be asked again once the member has moved.
    Vector2 Head(const Character* c) { return world.ScreenPointOf(c->HeadReceiver->transform()->position()); }

    // Brings a member into the bathroom at a room-local floor point, as the dock would.
    Character* Bring(const std::string& name, Vector3 local) {
        Character* member = Member(name);
        if (!member) return nullptr;
        // The old room is found through the member's own ActualRoomNumber, so it must be told of
        // the leaving while that number still names it, before the bathroom takes the member in.
        layout.rooms[static_cast<std::size_t>(member->ActualRoomNumber)]->OnCharacterLeft(member);
        layout.rooms[kBathroom]->OnCharacterJoined(member);
        // The member's height is kept and the local point added: {-1, 0, -0.5} puts it one unit
        // left of the room's middle at z -0.5, at the height it already had. The second that
        // follows lets it settle.
        member->transform()->SetPosition(Vector3(kBathroom * kRoomSpacing, member->transform()->position().y, 0.0f) + local);
        world.StepSeconds(1.0f);
        return member;
    }

    // Press and release each get a step of their own, so the finger is down in one frame and up in
    // a later one.
    void Tap(Vector2 at) {
        world.Press(at);
        world.Step();
        world.Release();
        world.Step();
    }

    // Carries `thing` until it shows over `target`, holds it there `frames` frames and lets go.
    void CarryTo(const Interactable& thing, Vector2 target, int frames = 10) {
        PickUpAndMoveTo(thing, FingerFor(target));
        // Without this check a thing that was never picked up could pass a test expecting a
        // refusal: a roll left lying still leaves the dispenser at 5 and is still at its starting
        // place.
        EXPECT_TRUE(thing.DragAndDrop->IsDragging) << thing.gameObject()->name << " is in the finger";
        Hold(FingerFor(target), frames);
        world.Release();
        world.Step();
    }
    // The finger sways one pixel to either side, -1 on even frames and +1 on odd ones, so every
    // frame brings a real movement while the carried thing stays over its target.
    void Hold(Vector2 at, int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Move(at + Vector2(i % 2 ? 1.0f : -1.0f, 0.0f));
            world.Step();
        }
    }
    // Drops `member` into the shower through the open curtain.
    void ShowerIn(Character* member) {
        CarryTo(*member->interactable, ScreenOf(Find("Shower/ShowerStall")) + Vector2(0.0f, 60.0f));
        world.StepSeconds(0.5f);
    }
    bool Playing(const platform::AudioClip& clip) const {
        // A channel counts only while it is playing this very clip, so a clip left on a silent
        // channel is not taken for sound. Empty channels are skipped.
        for (platform::AudioSource* s : GameManager::instance()->soundKit->sfxChannels)
            if (s && s->isPlaying() && s->clip == &clip) return true;
        return false;
    }

    ::Shower* shower = nullptr;
};

TEST_F(BathroomInHouseTest, TheFatherShoweredBehindTheCurtainComesOutWetLeavingClothesAndIsDriedWithTheTowel) {
    Character* father = Bring("Father", {-1.0f, 0.0f, -0.5f});
    BathroomPuddle* puddle = Owner<BathroomPuddle>("ShowerPuddle");
    // Checked before the shower, so that the full-sized puddle found afterwards can only have come
    // from it.
    ASSERT_FALSE(puddle->IsShown());
    ShowerIn(father);
    ASSERT_EQ(shower->characterInShower, father);
    EXPECT_TRUE(shower->isWaterRunning);
    EXPECT_TRUE(shower->RunningWaterParticles->activeSelf());
    EXPECT_TRUE(Playing(water));
    EXPECT_FALSE(shower->showerTapDetector->activeSelf()) << "the water cannot be switched while he showers";
    EXPECT_FLOAT_EQ(Find("ShowerPuddle/ShowerPuddleView")->localScale().x, 1.0f);
    // Fatal on purpose of the loop below, which would pass without checking a thing if the list
    // were empty.
    ASSERT_EQ(shower->Clothes.size(), 3u);
    for (BathroomClothes* piece : shower->Clothes) {
        EXPECT_TRUE(piece->IsInFloor);
        EXPECT_TRUE(piece->interactable->gameObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(piece->View->localScale().x, 1.0f) << piece->gameObject()->name << " shows on the floor";
        EXPECT_TRUE(piece->TouchDetector->enabled());
    }

    // The curtain drawn: he cannot be pulled out until it opens again.
    const Vector2 onFather = ScreenOf(shower->touchDetectorShower);
    // The same tap first draws the curtain and later opens it, with 0.6 seconds each time for it
    // to finish moving. Both pulls at the father start from the one point saved above, so a pull
    // that fails and one that works do not differ in where they take hold.
    Tap(ScreenOf(Find("Shower/ShowerStall/ShowerCurtainTouchRail/ShowerCurtainTouch")));
    world.StepSeconds(0.6f);
    EXPECT_FALSE(shower->isShowerOpen);
    EXPECT_FLOAT_EQ(shower->ShowerCurtainView->localScale().x, 1.0f);
    world.DragFinger(onFather, onFather + Vector2(300.0f, -150.0f), 15);
    EXPECT_EQ(shower->characterInShower, father) << "behind the drawn curtain";
    Tap(ScreenOf(Find("Shower/ShowerStall/ShowerCurtainTouchRail/ShowerCurtainTouch")));
    world.StepSeconds(0.6f);
    ASSERT_TRUE(shower->isShowerOpen);

    // Out onto the floor left of the bath mat, clear of the towel.
    world.DragFinger(onFather, onFather + Vector2(120.0f, -170.0f), 20);
    world.StepSeconds(1.0f);
    EXPECT_EQ(shower->characterInShower, nullptr);
    EXPECT_FALSE(shower->isWaterRunning);
    EXPECT_FALSE(Playing(water));
    EXPECT_TRUE(shower->showerTapDetector->activeSelf());
    EXPECT_TRUE(father->IsWet);
    EXPECT_TRUE(father->WetParticles->activeSelf());

    Interactable* towel = Thing("Towel");
    PickUpAndMoveTo(*towel, FingerFor(Head(father)));
    // The finger is still down when his wetness is checked, so hovering alone has to dry him,
    // before the towel is let go.
    Hold(FingerFor(Head(father)), 10);
    EXPECT_FALSE(father->IsWet) << "the towel over his head dries him";
    world.Release();
    world.Step();
}

TEST_F(BathroomInHouseTest, TheBabyShowersWithoutClothesAndTheMopWipesThePuddleAway) {
    Character* baby = Bring("Baby", {-2.0f, 0.0f, -0.8f});
    ShowerIn(baby);
    ASSERT_EQ(shower->characterInShower, baby);
    for (BathroomClothes* piece : shower->Clothes) EXPECT_FALSE(piece->IsInFloor) << "a baby leaves no clothes";
    BathroomPuddle* puddle = Owner<BathroomPuddle>("ShowerPuddle");
    // The puddle must be showing before the mop arrives, or its absence at the end would prove
    // nothing about the wiping.
    ASSERT_TRUE(puddle->IsShown());

    Interactable* mop = Thing("Mop");
    const Vector2 overPuddle = ScreenOf(Find("ShowerPuddle"));
    PickUpAndMoveTo(*mop, FingerFor(overPuddle));
    Transform* swing = mop->View->transform()->Find("MopSwing");
    ASSERT_NE(swing, nullptr);
    // Wiping takes time, so it is held in two parts: ten frames to catch the swing under way, then
    // 120 more, 130 in all, by which the puddle must be gone.
    Hold(FingerFor(overPuddle), 10);
    EXPECT_NE(swing->localEulerAngles().z, 0.0f) << "the mop swings while it wipes";
    Hold(FingerFor(overPuddle), 120);
    EXPECT_FALSE(puddle->IsShown());
    world.Release();
    world.Step();
    EXPECT_FLOAT_EQ(swing->localEulerAngles().z, 0.0f);
}

TEST_F(BathroomInHouseTest, TheSonSitsOnTheToiletAtLeastASecondAndItFlushesWhenHeIsDraggedOff) {
    Character* son = Bring("Son", {2.2f, 0.0f, 0.0f});
    Toilet* toilet = Owner<Toilet>("Toilet/ToiletBowl");
    CaptureCharacter* seat = Owner<CaptureCharacter>("Toilet/ToiletSeat");
    CarryTo(*son->interactable, ScreenOf(Find("Toilet/ToiletSeat")) + Vector2(0.0f, 50.0f));
    ASSERT_TRUE(seat->IsSomeoneCaptured());
    world.StepSeconds(0.3f);
    EXPECT_NEAR(toilet->ToiletTop->localEulerAngles().x, 90.0f, 0.5f) << "the lid is up";
    EXPECT_FALSE(toilet->binReceiver->enabled());

    const Vector2 onSon = ScreenOf(seat->TouchDetector);
    // About 0.3 seconds have passed since he sat down, plus the frames of this short drag, so he
    // is still within his first second. The full second stepped afterwards brings him to at least
    // 1.3, and the next drag in the same direction must free him.
    world.DragFinger(onSon, onSon + Vector2(-300.0f, -100.0f), 10);
    EXPECT_TRUE(seat->IsSomeoneCaptured()) << "within the first second he stays";
    world.StepSeconds(1.0f);
    world.DragFinger(onSon, onSon + Vector2(-300.0f, -100.0f), 15);
    EXPECT_FALSE(seat->IsSomeoneCaptured());
    EXPECT_TRUE(Playing(flush));
    world.StepSeconds(0.3f);
    EXPECT_NEAR(toilet->ToiletTop->localEulerAngles().x, 0.0f, 0.5f);
    EXPECT_TRUE(toilet->binReceiver->enabled());
}

TEST_F(BathroomInHouseTest, FiveSheetsEmptyTheDispenserAndANewRollRefillsIt) {
    ToiletPaperDispenser* dispenser = Owner<ToiletPaperDispenser>("ToiletPaperDispenser");
    ASSERT_EQ(dispenser->RemainingPapers, 5);
    Interactable* roll = Thing("ToiletPaper");
    const Vector2 onSlot = ScreenOf(Find("ToiletPaperRollSlot"));
    CarryTo(*roll, onSlot);
    world.StepSeconds(1.0f);
    EXPECT_EQ(dispenser->RemainingPapers, 5) << "a full dispenser refuses the roll";
    EXPECT_LT(glm::distance(roll->transform()->position(), roll->GetInitialPosition()), 0.05f) << "back where it stood";

    const Vector2 onPaper = ScreenOf(dispenser->TouchDetector);
    // Each pull takes one sheet, so the count runs 4, 3, 2, 1, 0, with a second between pulls for
    // the paper to be ready again.
    for (int pulled = 1; pulled <= 5; ++pulled) {
        world.DragFinger(onPaper, onPaper + Vector2(0.0f, -200.0f), 12);
        world.StepSeconds(1.0f);
        EXPECT_EQ(dispenser->RemainingPapers, 5 - pulled);
    }
    EXPECT_FALSE(dispenser->TouchDetector->enabled());
    EXPECT_FALSE(dispenser->ToiletPaperView->gameObject()->activeSelf());
    world.DragFinger(onPaper, onPaper + Vector2(0.0f, -200.0f), 12);
    EXPECT_EQ(dispenser->RemainingPapers, 0) << "an empty roll gives nothing";

    // The roll refused earlier is used again, which works only because it went back to its place.
    CarryTo(*roll, onSlot);
    world.StepSeconds(1.0f);
    EXPECT_EQ(dispenser->RemainingPapers, 5);
    EXPECT_TRUE(dispenser->TouchDetector->enabled());
    world.DragFinger(onPaper, onPaper + Vector2(0.0f, -200.0f), 12);
    EXPECT_EQ(dispenser->RemainingPapers, 4) << "the sheets are back in the new roll";
}

TEST_F(BathroomInHouseTest, TheDiapersFromTheBagChangeTheBabyAndHopBackFromTheFather) {
    // Baby and father stand on opposite sides of the room, at x 1.5 and -1.5, so a diaper dropped
    // over one head cannot reach the other.
    Character* baby = Bring("Baby", {1.5f, 0.0f, -1.3f});
    Character* father = Bring("Father", {-1.5f, 0.0f, -1.2f});
    ASSERT_EQ(baby->characterOutfit, OutfitType::DIAPER1);
    auto* pack = Owner<BabyDiapers>("DiaperBagPile/DiaperBagPileGroup/Diapers");
    ASSERT_NE(pack, nullptr);
    const Vector2 onBag = ScreenOf(Find("DiaperBagPile/DiaperBagPileTouch"));

    // Pulled out, the pack shows the diaper after the baby's; on the baby it changes places.
    world.Press(onBag);
    world.Step();
    // The press is on the bag's touch area and not on the pack, so the drag is done by hand here.
    // It goes in twentieths: i = 1 is 5% of the way and i = 20 lands exactly on the finger point
    // for the baby's head.
    for (int i = 1; i <= 20; ++i) {
        world.Move(onBag + (FingerFor(Head(baby)) - onBag) * (static_cast<float>(i) / 20.0f));
        world.Step();
    }
    ASSERT_TRUE(pack->interactable->DragAndDrop->IsDragging);
    EXPECT_EQ(pack->outfitType, OutfitType::DIAPER2);
    EXPECT_TRUE(pack->Diaper2->activeSelf());
    Hold(FingerFor(Head(baby)), 10);
    EXPECT_LT(glm::distance(world.ScreenPointOf(pack->transform()->position()), Head(baby)), 40.0f);
    world.Release();
    world.StepSeconds(1.0f);
    EXPECT_EQ(baby->characterOutfit, OutfitType::DIAPER2);
    EXPECT_EQ(pack->outfitType, OutfitType::DIAPER1);
    EXPECT_TRUE(pack->interactable->InteractableCluster->IsInCluster) << "back in the bag";

    // The pack holds DIAPER1 after the swap, but pulling it out sets it by what the baby wears:
    // DIAPER2 now, so it becomes DIAPER3. The father refuses it, so the baby's outfit must not
    // change.
    CarryTo(*pack->interactable, Head(father));
    world.StepSeconds(1.0f);
    EXPECT_EQ(pack->outfitType, OutfitType::DIAPER3) << "pulled again: the one after the baby's new diaper";
    EXPECT_TRUE(pack->interactable->InteractableCluster->IsInCluster) << "it hopped back from the father";
    EXPECT_EQ(baby->characterOutfit, OutfitType::DIAPER2);
}

TEST_F(BathroomInHouseTest, TapsTurnTheWaterOnAndOffAndTheSoapSqueezes) {
    Bathroom_Tap* basin = Owner<Bathroom_Tap>("Washbasin/WashbasinTapTouch");
    // The first tap must turn the water on and the second off, and the particles, the state and
    // the sound are compared with the same expected value each time.
    for (bool running : {true, false}) {
        Tap(ScreenOf(Find("Washbasin/WashbasinTapTouch")));
        EXPECT_EQ(basin->IsRunningWater(), running);
        EXPECT_EQ(basin->Water->activeSelf(), running);
        EXPECT_EQ(Playing(water), running);
        world.StepSeconds(1.2f);
    }
    // Basin and shower share the water clip, so the sound says something about the shower only
    // because the loop above left the basin off.
    for (bool running : {true, false}) {
        Tap(ScreenOf(shower->showerTapDetector->transform()));
        EXPECT_EQ(shower->isWaterRunning, running);
        EXPECT_EQ(Playing(water), running);
    }

    // The Soap component sits on the object carrying the touch collider, not on the interactable
    // itself.
    Soap* soap = Thing("Soap")->TouchCollider->gameObject()->GetComponent<Soap>();
    Tap(ScreenOf(soap->touchDetector));
    EXPECT_TRUE(soap->isBusy);
    EXPECT_TRUE(soap->Bubbles->activeSelf());
    // Two waits tell the two phases apart: after 0.6 seconds the squeeze is over but the soap
    // still takes no touch, and 1.5 seconds later, about 2.1 after the tap, it does again.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(soap->isBusy);
    EXPECT_FLOAT_EQ(soap->SoapView->localScale().y, 1.0f) << "the squeeze springs back";
    EXPECT_FALSE(soap->touchDetector->enabled()) << "resting after a squeeze";
    world.StepSeconds(1.5f);
    EXPECT_TRUE(soap->touchDetector->enabled());
}

TEST_F(BathroomInHouseTest, TheToothbrushOverAHeadBrushesWithOpenMouthAndTheHairDryerHumsWhileCarried) {
    Character* mother = Bring("Mother", {0.0f, 0.0f, -0.5f});
    Interactable* toothbrush = Thing("Toothbrush");
    auto* brush = toothbrush->GetComponent<Bathroom_ToothBrush>();
    PickUpAndMoveTo(*toothbrush, FingerFor(Head(mother)));
    Hold(FingerFor(Head(mother)), 10);
    EXPECT_TRUE(brush->ToothbrushParticles->isPlaying());
    EXPECT_TRUE(Playing(brushing));
    EXPECT_TRUE(mother->characterAnimation->Mouth->activeSelf());
    world.Release();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Playing(brushing));
    EXPECT_FALSE(brush->ToothbrushParticles->isPlaying());

    Interactable* hairDryer = Thing("HairDryer");
    const Vector2 onDryer = world.ScreenPointOf(hairDryer->TouchCollider->worldCenter());
    // The dryer is moved a fixed way from where it lies and not aimed at a head, since being
    // carried is enough to make it hum.
    PickUpAndMoveTo(*hairDryer, onDryer + Vector2(-200.0f, 100.0f));
    EXPECT_TRUE(Playing(dryer));
    world.Release();
    world.Step();
    EXPECT_FALSE(Playing(dryer));
}

TEST_F(BathroomInHouseTest, ASecondShowerWithItsWaterPuddleAndTapsAllocatesNothing) {
    Character* baby = Bring("Baby", {-2.0f, 0.0f, -0.8f});
    auto* captor = shower->GetComponent<CaptureCharacter>();
    Bathroom_Tap* basin = Owner<Bathroom_Tap>("Washbasin/WashbasinTapTouch");
    BathroomPuddle* puddle = Owner<BathroomPuddle>("ShowerPuddle");
    Soap* soap = Thing("Soap")->TouchCollider->gameObject()->GetComponent<Soap>();
    Interactable* mop = Thing("Mop");
    platform::PointerEventData tap;
    // The handlers are called directly, without a finger or any lookup by path, so the count
    // covers the room's own work. The cycle has to end as it began, with the baby out, the water
    // off and the puddle wiped, or the second run would not repeat the first.
    const auto cycle = [&] {
        // A failed assert leaves only this lambda, which therefore has to return nothing.
        ASSERT_TRUE(captor->OnDragEndedOverThis(baby->interactable));
        world.Step(120);
        // Stands in for 90 frames of the mop held over the puddle.
        for (int i = 0; i < 90; ++i) puddle->OnDraggingOver(mop);
        basin->OnTap(nullptr, tap);
        soap->Squeeze();
        world.Step(150);
        basin->OnTap(nullptr, tap);
        captor->ReleaseCapturedCharacter(nullptr);
        world.Step(150);
    };
    cycle();  // the pools grow to what a shower needs
    // Counting starts here, after the first cycle, so what that one allocated is left out.
    testing_support::AllocationScope scope;
    cycle();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_FALSE(shower->isWaterRunning);
    EXPECT_FALSE(puddle->IsShown());
}

}  // namespace
