// The bathroom's smaller things on the small character rig: the paper dispenser's roll as it
// empties and which rolls it takes, the puddle the mop wipes, and the diapers that cycle and
// change the baby (with or without the dressing wiggle) or hop back from anyone else.
#include <string>

#include "characters/CharacterOutfit.h"
#include "characters/CharacterRig.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/ReceiverCluster.h"
#include "rooms/BabyDiapers.h"
#include "rooms/BathroomPuddle.h"
#include "rooms/DiaperCluster.h"
#include "rooms/ToiletPaperDispenser.h"
#include "rooms/ToiletPaperDispenserReceiver.h"

namespace rooms_test {
namespace {

using characters_test::Person;
using platform::GameObject;
using platform::Vector3;

class BathroomThingsTest : public characters_test::CharacterRig {
protected:
    // Builds a draggable thing of the given type under a holder of its own, so that things made in
    // one test share no parent.
    Interactable* Thing(const std::string& name, InteractableType type, Vector3 at) {
        GameObject* holder = world.Create(name + "Holder");
        content::RoomParts room;
        room.interactables = holder->transform();
        return content::MakeDraggable(room, {.name = name, .type = type}, at);
    }
};

TEST_F(BathroomThingsTest, EachSheetThinsTheRollUntilTheEmptyDispenserStopsGiving) {
    GameObject* go = world.Create("Dispenser");
    auto* dispenser = go->AddComponent<ToiletPaperDispenser>();
    dispenser->ToiletRollView = world.Create("Roll", go->transform())->transform();
    dispenser->ToiletPaperView = world.Create("Paper", go->transform())->transform();
    dispenser->TouchDetector = world.Create("Touch", go->transform())->AddComponent<platform::BoxTouchArea>();
    world.Step();
    // What is left after each pull from a roll of five. The width is 0.5 + 0.1 per remaining
    // sheet, so 4 give 0.9 and 1 gives 0.6, and the paper shifts by 0.05 a pull. The last pull
    // breaks the pattern: scale and shift both go to 0.
    struct Pull {
        int remaining;
        float rollScale;
        float paperX;
    };
    const Pull pulls[] = {{4, 0.9f, -0.05f}, {3, 0.8f, -0.1f}, {2, 0.7f, -0.15f}, {1, 0.6f, -0.2f}, {0, 0.0f, 0.0f}};
    for (const Pull& p : pulls) {
        // A released sheet is reported through this call, and the dispenser counts it even when
        // given no interactable.
        dispenser->OnInteractableReleased(nullptr);
        SCOPED_TRACE(p.remaining);
        EXPECT_EQ(dispenser->RemainingPapers, p.remaining);
        EXPECT_FLOAT_EQ(dispenser->ToiletRollView->localScale().x, p.rollScale);
        // The roll keeps its full height while it thins and loses it with the last sheet.
        EXPECT_FLOAT_EQ(dispenser->ToiletRollView->localScale().y, p.remaining ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(dispenser->ToiletPaperView->localPosition().x, p.paperX);
    }
    EXPECT_FALSE(dispenser->ToiletPaperView->gameObject()->activeSelf());
    // With its touch area off, an empty dispenser offers nothing more to pull.
    EXPECT_FALSE(dispenser->TouchDetector->enabled());
    dispenser->OnInteractableReleased(nullptr);
    EXPECT_EQ(dispenser->RemainingPapers, 0) << "never below empty";

    // Only a roll, and only on a dispenser missing a sheet or more.
    auto* slot = world.Create("Slot")->AddComponent<ToiletPaperDispenserReceiver>();
    slot->ToiletPaperDispenser = dispenser;
    Interactable* roll = Thing("Roll", InteractableType::PAPER_ROLL, {12.0f, 0.0f, 0.0f});
    roll->gameObject()->AddComponent<InteractableDisposable>();
    Interactable* cup = Thing("Cup", InteractableType::GENERIC, {13.0f, 0.0f, 0.0f});
    world.Step();
    struct Offer {
        Interactable* thing;
        int remaining;
        bool taken;
    };
    // The cup is refused even by an empty dispenser, and the roll by a full one. The roll is taken
    // with one sheet missing as well as with all five gone.
    for (const Offer& o : {Offer{cup, 0, false}, Offer{roll, 5, false}, Offer{roll, 4, true}, Offer{roll, 0, true}}) {
        // Writes the count directly instead of pulling sheets, so each offer starts from a known
        // number whatever the one before did.
        dispenser->RemainingPapers = o.remaining;
        EXPECT_EQ(slot->OnDragEndedOverThis(o.thing), o.taken) << o.thing->gameObject()->name << " at " << o.remaining;
        // A roll fills the dispenser up to 5 and adds nothing on top: 4 becomes 5, not 9. A
        // refused offer leaves the count alone.
        EXPECT_EQ(dispenser->RemainingPapers, o.taken ? 5 : o.remaining);
        // Time for an accepted roll to finish being used up before the same object is offered
        // again.
        world.StepSeconds(1.0f);
    }
    // The pulls had switched off the touch area and the paper, and refilling has to bring both
    // back.
    EXPECT_TRUE(dispenser->TouchDetector->enabled());
    EXPECT_TRUE(dispenser->ToiletPaperView->gameObject()->activeSelf());
}

TEST_F(BathroomThingsTest, EightyFramesOfMoppingWipeThePuddleAndNothingElseDoes) {
    GameObject* go = world.Create("Puddle");
    auto* puddle = go->AddComponent<BathroomPuddle>();
    puddle->PuddleView = world.Create("View", go->transform())->transform();
    world.Step();
    EXPECT_FALSE(puddle->IsShown());
    puddle->Show();
    world.StepSeconds(0.4f);
    ASSERT_FLOAT_EQ(puddle->PuddleView->localScale().x, 1.0f);

    Interactable* towel = Thing("Towel", InteractableType::GENERIC, {12.0f, 0.0f, 0.0f});
    Interactable* mop = Thing("Mop", InteractableType::BATHROOM_MOP, {13.0f, 0.0f, 0.0f});
    // More calls than the eighty a mop needs, so the towel fails because of its type and not for
    // want of strokes.
    for (int i = 0; i < 100; ++i) puddle->OnDraggingOver(towel);
    EXPECT_FLOAT_EQ(puddle->PuddleView->localScale().x, 1.0f);
    // Each call counts as one frame of mopping, with no time stepped between. After 79 the puddle
    // is still there, and the eightieth wipes it.
    for (int i = 0; i < 79; ++i) puddle->OnDraggingOver(mop);
    EXPECT_TRUE(puddle->IsShown());
    puddle->OnDraggingOver(mop);
    EXPECT_FALSE(puddle->IsShown());
    EXPECT_FALSE(puddle->OnDragEndedOverThis(mop));

    // Mopped while it still spreads, the wipe is not undone by the spreading.
    puddle->Show();
    world.StepSeconds(0.1f);
    // All eighty strokes fall while the puddle is still growing. The half second after them gives
    // a spread that was not stopped the time to scale the view up again.
    for (int i = 0; i < 80; ++i) puddle->OnDraggingOver(mop);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(puddle->IsShown());
}

class DiapersTest : public BathroomThingsTest {
protected:
    Person baby;
    CharacterOutfit* outfit = nullptr;
    ReceiverCluster* bag = nullptr;
    BabyDiapers* pack = nullptr;
    DiaperCluster* bagEvents = nullptr;

    void SetUp() override {
        BathroomThingsTest::SetUp();
        baby = MakePerson<BabyAnimations>("Baby", CharacterType::Baby, {9.0f, 0.0f, 0.0f});
        outfit = baby.root->AddComponent<CharacterOutfit>();
        // The outfit has to start before it is changed, so the step comes first. The baby then
        // wears DIAPER1 at the start of each test.
        world.Step();
        outfit->ChangeOutfit(OutfitType::DIAPER1);

        GameObject* holder = world.Create("BagHolder");
        // Kept inactive until the bag, its group and the pack are wired to each other and to the
        // baby, so that they wake up complete.
        holder->SetActive(false);
        GameObject* pile = world.Create("DiaperBag", holder->transform());
        pile->transform()->SetPosition({11.0f, 0.5f, 0.0f});
        bag = pile->AddComponent<ReceiverCluster>();
        bag->MaxClusterMembers = 1;
        bag->ClusterGroup = world.Create("DiaperBagGroup", pile->transform())->transform();
        bagEvents = pile->AddComponent<DiaperCluster>();
        content::RoomParts room;
        // The group that holds the bag's members doubles as the room's parent for new things, so
        // the pack is made inside the bag.
        room.interactables = bag->ClusterGroup;
        Interactable* it = content::MakeDraggable(room, {.name = "Diapers"}, Vector3(0.0f));
        it->gameObject()->AddComponent<InteractableCluster>();
        pack = it->gameObject()->AddComponent<BabyDiapers>();
        pack->Diaper1 = world.Create("Diaper1", it->View->transform());
        pack->Diaper2 = world.Create("Diaper2", it->View->transform());
        pack->Diaper3 = world.Create("Diaper3", it->View->transform());
        pack->diaperBag = pile->transform();
        bagEvents->baby = baby.character;
        bagEvents->diaper = pack;
        holder->SetActive(true);
        world.Step();
    }

    bool InBag() const { return pack->interactable->InteractableCluster->IsInCluster; }
};

TEST_F(DiapersTest, ThePackPulledFromTheBagShowsTheDiaperAfterTheBabys) {
    EXPECT_TRUE(pack->Diaper2->activeSelf()) << "the pack shows its own diaper from the start";
    EXPECT_FALSE(pack->Diaper1->activeSelf());
    struct Turn {
        OutfitType worn;
        OutfitType pulled;
    };
    // The pack shows the diaper after the one worn, and the third leads back to the first. The
    // last row depends on the one before it, which left the pack at DIAPER1: with a shirt on the
    // baby it stays there.
    const Turn turns[] = {{OutfitType::DIAPER1, OutfitType::DIAPER2},
                          {OutfitType::DIAPER2, OutfitType::DIAPER3},
                          {OutfitType::DIAPER3, OutfitType::DIAPER1},
                          {OutfitType::SHIRT1, OutfitType::DIAPER1}};  // no diaper worn: the pack keeps its own
    for (const Turn& t : turns) {
        // Writes the field directly, so the baby does not go through a change of clothes between
        // the rows.
        baby.character->characterOutfit = t.worn;
        bagEvents->OnInteractableReleased(pack->interactable);
        EXPECT_EQ(pack->outfitType, t.pulled);
        EXPECT_EQ(pack->Diaper1->activeSelf(), t.pulled == OutfitType::DIAPER1);
        EXPECT_EQ(pack->Diaper3->activeSelf(), t.pulled == OutfitType::DIAPER3);
    }
}

TEST_F(DiapersTest, OnTheBabyTheDiapersSwapAndOnlyAStandingBabyWigglesAndSpeaks) {
    platform::AudioClip voice = testing_support::TestClip("baby dressed", 1.0f);
    sounds->BabyChangeClothes = &voice;
    for (bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "standing");
        baby.character->isLying = lying;
        // Both are read afresh on each pass, because the swap carries over. The first turns baby
        // DIAPER1 and pack DIAPER2 into 2 and 1, and the second turns them back.
        const OutfitType given = pack->outfitType;
        const OutfitType worn = baby.character->characterOutfit;
        EXPECT_TRUE(pack->OnReleasedOnCharacter(baby.character));
        EXPECT_EQ(baby.character->characterOutfit, given);
        EXPECT_EQ(pack->outfitType, worn);
        EXPECT_TRUE(pack->Diaper1->activeSelf() == (worn == OutfitType::DIAPER1));
        EXPECT_EQ(baby.interactable->GetBusy(), !lying) << "busy exactly while the wiggle runs";
        // Shorter than the one-second voice clip, so the voice can still be heard at the check,
        // yet long enough for the pack to be back in the bag.
        world.StepSeconds(0.6f);
        EXPECT_EQ(baby.state() == "Baby Wearing", !lying);
        EXPECT_EQ(kit->voiceChannels.front()->clip == &voice && kit->voiceChannels.front()->isPlaying(), !lying);
        EXPECT_TRUE(InBag());
        // Lets the standing baby's wiggle and voice run out, so that the lying pass cannot mistake
        // them for its own.
        world.StepSeconds(3.0f);
    }
}

TEST_F(DiapersTest, OnAGrownUpThePackHopsBackIntoTheBag) {
    Person father = MakeFather({13.0f, 0.0f, 0.0f});
    // False means that the father did not take the pack. It stays busy while it hops and is free
    // again once it lies in the bag, and the baby's diaper is untouched.
    EXPECT_FALSE(pack->OnReleasedOnCharacter(father.character));
    EXPECT_TRUE(pack->interactable->GetBusy()) << "hopping";
    world.StepSeconds(1.0f);
    EXPECT_FALSE(pack->interactable->GetBusy());
    EXPECT_TRUE(InBag());
    EXPECT_EQ(baby.character->characterOutfit, OutfitType::DIAPER1);
}

}  // namespace
}  // namespace rooms_test
