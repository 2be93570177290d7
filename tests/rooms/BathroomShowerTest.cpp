// The shower and the toilet on the small character rig: who leaves clothes on the floor and
// when, the curtain that alone lets characters in and out, the water that runs exactly while
// someone showers, the sponge that foams only then, and the toilet's seated second and flush.
#include <string>
#include <vector>

#include "characters/BathroomClothes.h"
#include "characters/CaptureCharacter.h"
#include "characters/CaptureCharacterTouch.h"
#include "characters/CharacterRig.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "rooms/BathSponge.h"
#include "rooms/BathroomPuddle.h"
#include "rooms/Shower.h"
#include "rooms/Shower_SpongeDetector.h"
#include "rooms/Toilet.h"
#include "rooms/ToiletCaptureCharacter.h"
#include "rooms/WashingMachine.h"

namespace rooms_test {
namespace {

using characters_test::Person;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// MakeShower builds the shower scene on request, because the tests need it with or without a
// washing machine and the curtain test needs it several times. The tests then call the handlers
// for drags, drops and taps directly and step the world only to let movements and delays run.
class BathroomShowerTest : public characters_test::CharacterRig {
protected:
    platform::AudioClip waterClip = testing_support::TestClip("water", 3.0f);
    platform::AudioClip flushClip = testing_support::TestClip("flush", 2.0f);

    CaptureCharacter* captor = nullptr;
    Shower* shower = nullptr;
    platform::BoxTouchArea* touch = nullptr;
    BathroomPuddle* puddle = nullptr;
    WashingMachine* machine = nullptr;
    std::vector<BathroomClothes*> clothes;

    void SetUp() override {
        CharacterRig::SetUp();
        // The sound set keeps the address of the clip, a member of the fixture, and Played
        // compares against that same address to tell the water from the flush.
        sounds->RunningWater = &waterClip;
        sounds->ToiletFlush = &flushClip;
    }

    // A shower at x 12 with its captor, curtain, water, tap and puddle, three pieces of clothes
    // and, when asked, a washing machine.
    void MakeShower(bool withMachine = true) {
        // A test may call this more than once, and the new shower must not be handed the pieces
        // that belong to the one before.
        clothes.clear();
        GameObject* holder = world.Create("ShowerHolder");
        // Parts built under an inactive holder do not wake up yet. Switching the holder on at the
        // end lets them wake with their references in place; otherwise the shower would wake
        // before its curtain, water and puddle were set.
        holder->SetActive(false);
        GameObject* go = world.Create("Shower", holder->transform());
        go->transform()->SetPosition({12.0f, 0.0f, 0.0f});
        go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        captor = go->AddComponent<CaptureCharacter>();
        captor->ParentAnchorWhenCaptured = go->transform();
        shower = go->AddComponent<Shower>();
        GameObject* out = world.Create("ShowerTouch", go->transform());
        touch = out->AddComponent<platform::BoxTouchArea>();
        out->AddComponent<CaptureCharacterTouch>()->CaptureCharacter = captor;
        // The captor and the shower share this one touch area: a seized character is pulled out
        // through it, and the shower switches it with the curtain.
        captor->TouchDetector = touch;
        shower->touchDetectorShower = touch;
        shower->ShowerCurtainView = world.Create("Curtain", go->transform())->transform();
        // A width of 0.2 is the gathered, open curtain and 1 the drawn one, so a new shower starts
        // open and can take someone in without a tap.
        shower->ShowerCurtainView->SetLocalScale({0.2f, 1.0f, 1.0f});
        shower->showerCurtainTapDetector = world.Create("CurtainTouch", go->transform());
        shower->showerTapDetector = world.Create("TapTouch", go->transform());
        shower->RunningWaterParticles = world.Create("Water", go->transform());
        GameObject* wet = world.Create("Puddle", go->transform());
        puddle = wet->AddComponent<BathroomPuddle>();
        puddle->PuddleView = world.Create("PuddleView", wet->transform())->transform();
        shower->BathroomPuddle = puddle;
        // Without a machine the shower's pointer stays unset, a case of its own in the clothes
        // table.
        if (withMachine) {
            machine = world.Create("Machine", holder->transform())->AddComponent<WashingMachine>();
            shower->WashingMachine = machine;
        }
        // The pieces lie at x 14, 14.5 and 15, clear of the shower at 12. Their order in the
        // vector is the order in which they pop out.
        for (int i = 0; i < 3; ++i) {
            characters_test::Item piece = MakeItem("Clothes" + std::to_string(i), {14.0f + 0.5f * static_cast<float>(i), 0.0f, 0.0f});
            auto* c = piece.root->AddComponent<BathroomClothes>();
            c->View = piece.interactable->View->transform();
            c->TouchDetector = piece.interactable->TouchCollider;
            clothes.push_back(c);
        }
        shower->Clothes = clothes;
        holder->SetActive(true);
        world.Step();
    }

    // Drops the character on the captor directly, with no drag before it. The result says whether
    // the captor took them, so tests assert it before checking what follows.
    bool TakeIn(const Person& p) { return captor->OnDragEndedOverThis(p.interactable); }
    // A hidden piece has scale 0, so a value above 0 means that it has begun to pop out.
    float ShownScale(int i) const { return clothes[static_cast<std::size_t>(i)]->View->localScale().x; }
};

struct ClothesCase {
    // Also used as the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    CharacterType kind;
    bool withMachine;
    WashingMachineState state;
    bool dropsClothes;
};

class ShowerClothesTest : public BathroomShowerTest, public testing::WithParamInterface<ClothesCase> {};

TEST_P(ShowerClothesTest, OnlyAGrownUpOrChildBesideAnIdleMachineLeavesClothes) {
    const ClothesCase& c = GetParam();
    MakeShower(c.withMachine);
    // Set after MakeShower's step, so that start-up cannot overwrite it, and before the character
    // goes in. The row without a machine leaves the pointer null, hence the check.
    if (machine) machine->State = c.state;
    // Each row uses the adult animation set, even for the baby and the cat. What differs between
    // them is the CharacterType.
    Person p = MakePerson<AdultAnimations>("Showering", c.kind, {12.0f, 0.0f, -1.5f});
    ASSERT_TRUE(TakeIn(p));
    // Long enough for the last piece, which waits 0.2 s before it pops out.
    world.StepSeconds(1.0f);
    for (BathroomClothes* piece : clothes) EXPECT_EQ(piece->IsInFloor, c.dropsClothes) << piece->gameObject()->name;
    // IsInFloor is the piece's own record. The scale of the last piece shows that it is really
    // visible, or still hidden where no clothes are dropped.
    EXPECT_EQ(ShownScale(2) > 0.0f, c.dropsClothes);
    EXPECT_TRUE(p.character->HasBeenInShower) << "wet at the next drop in the bathroom, whoever it is";
    EXPECT_TRUE(puddle->IsShown());
}

// The first four rows vary the character beside a closed machine, and the next two keep the father
// and vary the machine's state. The last shows that having no machine counts as an idle one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShowerClothesTest,
    testing::Values(ClothesCase{"Father", CharacterType::Adult_Male, true, WashingMachineState::CLOSED, true},
                    ClothesCase{"Daughter", CharacterType::Kid_Female, true, WashingMachineState::CLOSED, true},
                    ClothesCase{"Baby", CharacterType::Baby, true, WashingMachineState::CLOSED, false},
                    ClothesCase{"Cat", CharacterType::Cat, true, WashingMachineState::CLOSED, false},
                    ClothesCase{"FatherWhileTheMachineWaits", CharacterType::Adult_Male, true,
                                WashingMachineState::WAITING_CLOTHES, false},
                    ClothesCase{"FatherWhileTheMachineWashes", CharacterType::Adult_Male, true, WashingMachineState::WORKING,
                                false},
                    ClothesCase{"FatherWithNoMachine", CharacterType::Adult_Male, false, WashingMachineState::CLOSED, true}),
    [](const testing::TestParamInfo<ClothesCase>& param) { return std::string(param.param.name); });

TEST_F(BathroomShowerTest, ClothesPopOutOneByOneAndAPieceAlreadyOnTheFloorKeepsItsTurn) {
    MakeShower();
    // No delay here, and the half second that follows lets the pop end, so it cannot overwrite the
    // scale set by hand below.
    clothes[1]->Show(0.0f);
    world.StepSeconds(0.5f);
    clothes[1]->View->SetLocalScale(Vector3(0.5f));  // a piece moved about: it is left alone
    Person father = MakeFather({12.0f, 0.0f, -1.5f});
    ASSERT_TRUE(TakeIn(father));
    // The pieces start 0.1 s apart: at 0, 0.1 and 0.2 s. At 0.15 s the third is still hidden
    // although the second was skipped. If a skipped piece gave up its turn, the third would start
    // at 0.1 s and already show.
    world.StepSeconds(0.15f);
    EXPECT_GT(ShownScale(0), 0.0f);
    EXPECT_FLOAT_EQ(ShownScale(1), 0.5f);
    EXPECT_FLOAT_EQ(ShownScale(2), 0.0f) << "the third piece waits 0.2 s";
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ShownScale(2), 1.0f);
}

TEST_F(BathroomShowerTest, WaterRunsExactlyWhileSomeoneShowersAndItsTapRestsMeanwhile) {
    MakeShower();
    Person father = MakeFather({12.0f, 0.0f, -1.5f});
    ASSERT_TRUE(TakeIn(father));
    // No step lies between the capture and these checks, so the water, its particles and its sound
    // have to start within the capture itself.
    EXPECT_TRUE(shower->isWaterRunning);
    EXPECT_TRUE(shower->RunningWaterParticles->activeSelf());
    EXPECT_TRUE(Played(&waterClip));
    EXPECT_FALSE(shower->showerTapDetector->activeSelf());
    shower->TurnOnShower();
    EXPECT_EQ(PlayingSfx(&waterClip), 1) << "turning on running water starts no second stream";

    // Leaving undoes all of it at once: water, particles and sound stop, and the tap can be
    // touched again.
    captor->ReleaseCapturedCharacter(nullptr);
    EXPECT_FALSE(shower->isWaterRunning);
    EXPECT_FALSE(shower->RunningWaterParticles->activeSelf());
    EXPECT_FALSE(Played(&waterClip));
    EXPECT_TRUE(shower->showerTapDetector->activeSelf());

    // Left running by its tap, the water stops when the shower comes back into view.
    shower->OnShowerTap();
    // The water must be heard here first, or the silence checked at the end would prove nothing.
    ASSERT_TRUE(Played(&waterClip));
    // Off and on again without a step, so the stop has to happen in the switching itself and not
    // in a later frame.
    shower->gameObject()->SetActive(false);
    shower->gameObject()->SetActive(true);
    EXPECT_FALSE(shower->isWaterRunning);
    EXPECT_FALSE(Played(&waterClip));
}

struct CurtainCase {
    bool open;
    bool inside;
    // dropArea is whether a character can be dropped in, and pullOut whether the one inside can be
    // taken out. With an open curtain and nobody inside, the first is on and the second off.
    bool dropArea;
    bool pullOut;
};

TEST_F(BathroomShowerTest, OnlyTheOpenCurtainLetsCharactersInOrOut) {
    const CurtainCase cases[] = {
        {.open = false, .inside = false, .dropArea = false, .pullOut = false},
        {.open = true, .inside = false, .dropArea = true, .pullOut = false},
        {.open = false, .inside = true, .dropArea = false, .pullOut = false},
        {.open = true, .inside = true, .dropArea = true, .pullOut = true},
    };
    for (const CurtainCase& c : cases) {
        // Each row gets a fresh shower, because the curtain and the captured character would
        // otherwise carry over.
        MakeShower();
        Person father = MakeFather({12.0f, 0.0f, -1.5f});
        if (c.inside) {
            // Taken in before the taps, while the curtain still stands open as built.
            ASSERT_TRUE(TakeIn(father));
        }
        // Two taps: the curtain ends where it began, and every tap sets the areas afresh.
        for (int tap = 0; tap < (c.open ? 2 : 1); ++tap) shower->OnShowerCurtainTap();
        // Lets the curtain settle. In the open rows both taps fall in the same frame, so the
        // second movement has to win over the first, which has barely begun.
        world.StepSeconds(0.6f);
        SCOPED_TRACE(testing::Message() << "open " << c.open << ", inside " << c.inside);
        EXPECT_EQ(shower->isShowerOpen, c.open);
        EXPECT_FLOAT_EQ(shower->ShowerCurtainView->localScale().x, c.open ? 0.2f : 1.0f);
        // Behind the drawn curtain the tap area is four times as wide as beside the gathered one,
        // in step with the view's change of width.
        EXPECT_FLOAT_EQ(shower->showerCurtainTapDetector->transform()->localScale().x, c.open ? 1.0f : 4.0f);
        // MakeShower never sets characterDetector, so the shower finds it for itself.
        EXPECT_EQ(shower->characterDetector->enabled(), c.dropArea);
        EXPECT_EQ(touch->enabled(), c.pullOut);
        // The parent is the holder, so the whole scene of this row goes, clothes and machine
        // included, before the next shower is built at the same spot.
        shower->transform()->parent()->gameObject()->SetActive(false);
    }
}

TEST_F(BathroomShowerTest, TheSpongeFoamsOnlyOverSomeoneShoweringBehindTheOpenCurtain) {
    MakeShower();
    auto* detector = world.Create("SpongeArea")->AddComponent<Shower_SpongeDetector>();
    detector->shower = shower;
    characters_test::Item item = MakeItem("Sponge", {10.0f, 0.0f, 0.0f});
    auto* sponge = item.root->AddComponent<BathSponge>();
    GameObject* foam = world.Create("Foam", item.root->transform());
    // The particle system is added while its object is inactive, so that playOnAwake is already
    // false when it wakes. Otherwise it could start playing by itself and spoil the first check.
    foam->SetActive(false);
    sponge->spongeParticles = foam->AddComponent<platform::ParticleSystem>();
    sponge->spongeParticles->playOnAwake = false;
    foam->SetActive(true);
    world.Step();

    detector->OnDraggingOver(item.interactable);
    EXPECT_FALSE(sponge->IsFoaming()) << "nobody inside";
    Person father = MakeFather({12.0f, 0.0f, -1.5f});
    ASSERT_TRUE(TakeIn(father));
    // One tap draws the curtain with the father still inside, so the curtain alone now keeps the
    // sponge from foaming.
    shower->OnShowerCurtainTap();
    detector->OnDraggingOver(item.interactable);
    EXPECT_FALSE(sponge->IsFoaming()) << "behind the drawn curtain";
    shower->OnShowerCurtainTap();
    detector->OnDraggingOver(item.interactable);
    EXPECT_TRUE(sponge->IsFoaming());
    // The area does not accept the sponge as dropped, although it reacts to it.
    EXPECT_FALSE(detector->OnDragEndedOverThis(item.interactable));
    detector->OnDragExit(item.interactable);
    EXPECT_FALSE(sponge->IsFoaming());
}

TEST_F(BathroomShowerTest, ASeatedCharacterStaysASecondAndLeavingFlushesAndLowersTheLid) {
    GameObject* holder = world.Create("ToiletHolder");
    holder->SetActive(false);
    GameObject* bowl = world.Create("Toilet", holder->transform());
    bowl->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto* toilet = bowl->AddComponent<Toilet>();
    toilet->ToiletTop = world.Create("Lid", bowl->transform())->transform();
    GameObject* seat = world.Create("Seat", holder->transform());
    seat->transform()->SetPosition({12.0f, 0.0f, 0.0f});
    auto* seatCaptor = seat->AddComponent<CaptureCharacter>();
    seatCaptor->ParentAnchorWhenCaptured = seat->transform();
    // Links the seat's captor to the toilet, which is a separate object: the seat takes characters
    // and the bowl takes things thrown in.
    seat->AddComponent<ToiletCaptureCharacter>()->Toilet = toilet;
    GameObject* seatTouch = world.Create("SeatTouch", seat->transform());
    seatCaptor->TouchDetector = seatTouch->AddComponent<platform::BoxTouchArea>();
    // The same object that carries the captor's touch area, so when the toilet switches it off the
    // seated character cannot be pulled out.
    toilet->CaptureCharacterTouch = seatTouch;
    holder->SetActive(true);
    world.Step();

    Person son = MakePerson<KidAnimations>("Son", CharacterType::Kid_Male, {12.0f, 0.0f, -1.5f});
    // Hovering alone lifts the lid, and leaving without a drop lowers it again. The 0.3 s waits
    // cover the lid's movement.
    seatCaptor->OnDraggingOver(son.interactable);
    world.StepSeconds(0.3f);
    EXPECT_NEAR(toilet->ToiletTop->localEulerAngles().x, 90.0f, 0.01f) << "the lid lifts for a character coming";
    seatCaptor->OnDragExit(son.interactable);
    world.StepSeconds(0.3f);
    EXPECT_NEAR(toilet->ToiletTop->localEulerAngles().x, 0.0f, 0.01f);

    ASSERT_TRUE(seatCaptor->OnDragEndedOverThis(son.interactable));
    world.StepSeconds(0.3f);
    EXPECT_NEAR(toilet->ToiletTop->localEulerAngles().x, 90.0f, 0.01f);
    EXPECT_FALSE(seatTouch->activeSelf());
    EXPECT_FALSE(toilet->binReceiver->enabled()) << "nothing is thrown in while he sits";
    // With the 0.3 s above this makes 1.05 s since he sat down, just past the second during which
    // he cannot be taken.
    world.StepSeconds(0.75f);
    EXPECT_TRUE(seatTouch->activeSelf());

    seatCaptor->ReleaseCapturedCharacter(nullptr);
    // The flush and the reopened bin are checked before the next step, so both come with the
    // release itself. The lid needs its 0.3 s to close.
    EXPECT_TRUE(Played(&flushClip));
    EXPECT_TRUE(toilet->binReceiver->enabled());
    world.StepSeconds(0.3f);
    EXPECT_NEAR(toilet->ToiletTop->localEulerAngles().x, 0.0f, 0.01f);
}

}  // namespace
}  // namespace rooms_test
