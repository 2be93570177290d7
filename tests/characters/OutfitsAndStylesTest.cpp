// Outfits, haircuts, hair colours and beards: the variant layout, the wrap-arounds and starting
// looks of each kind, garments that swap outfits, and grooming tools held over a head or let go
// on it.
#include <array>
#include <vector>

#include "characters/ChangeStyle.h"
#include "characters/CharacterOutfit.h"
#include "characters/CharacterRig.h"
#include "characters/Clothes.h"
#include "characters/StartingLook.h"

namespace characters_test {
namespace {

// Index of the one active object of a row, or -1 when none or several are.
int ActiveIndex(const std::vector<GameObject*>& row) {
    int found = -1;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!row[i]->activeSelf()) continue;
        // A second active object ends the search. With objects 3 and 7 active, found becomes 3 and
        // the function returns -1 on reaching 7, so a row showing two variants never passes for
        // one showing the right variant.
        if (found >= 0) return -1;
        found = static_cast<int>(i);
    }
    return found;
}

// Dresses the people of the base rig with bare named objects in place of real hair and clothes.
// The tests then read which objects are active and which numbers the outfit holds, so no meshes or
// materials are needed.
class OutfitsAndStylesTest : public CharacterRig {
protected:
    // The clips are members because the sounds hold pointers to them, so they have to last as long
    // as the test.
    platform::AudioClip success = testing_support::TestClip("success", 1.0f);
    platform::AudioClip fatherVoice = testing_support::TestClip("father-clothes");

    void SetUp() override {
        // The base set-up comes first, as the lines after it write through the inherited sounds
        // pointer.
        CharacterRig::SetUp();
        sounds->OnSuccess = &success;
        sounds->FatherChangeClothes = &fatherVoice;
        // Father and daughter share one clip. A test can tell that a change-clothes voice plays,
        // but not whose it is.
        sounds->DaughterChangeClothes = &fatherVoice;
    }

    // Makes count objects under the person's view, named by index, such as Cut0 to Cut23. The
    // position in the returned row is the variant index that the tests calculate.
    std::vector<GameObject*> Row(const Person& p, const char* name, int count) {
        std::vector<GameObject*> row;
        for (int i = 0; i < count; ++i) row.push_back(world.Create(name + std::to_string(i), p.interactable->View->transform()));
        return row;
    }

    // A person with the look variants of a human: pieces of each outfit, diapers, six cuts and
    // three beards in four colours, four eye colours.
    CharacterOutfit* Dress(const Person& p) {
        // Nothing here picks a look. A test does that afterwards through a toggle, ChangeOutfit or
        // StartingLook, once the rows are filled.
        auto* outfit = p.root->AddComponent<CharacterOutfit>();
        std::vector<GameObject*>* arrays[] = {&outfit->Dress1Outfit,  &outfit->Dress2Outfit, &outfit->Pijama1Outfit,
                                              &outfit->Pijama2Outfit, &outfit->Shirt1Outfit, &outfit->Shirt2Outfit};
        for (auto* a : arrays) *a = Row(p, "Piece", 2);
        const std::vector<GameObject*> diapers = Row(p, "Diaper", 3);
        outfit->Diaper1 = diapers[0];
        outfit->Diaper2 = diapers[1];
        outfit->Diaper3 = diapers[2];
        outfit->HairCuts = Row(p, "Cut", 24);
        outfit->Beards = Row(p, "Beard", 12);
        outfit->EyeColors = Row(p, "Eye", 4);
        return outfit;
    }

    // Pairs each kind with the animations component that suits it; both adults take the default
    // branch. Tests that make several people pass a position for the later ones, to keep them
    // apart.
    Person MakeKind(::CharacterType kind, Vector3 at = {9.5f, 0.0f, 0.0f}) {
        switch (kind) {
            case CharacterType::Kid_Male:
            case CharacterType::Kid_Female: return MakePerson<KidAnimations>("Kid", kind, at);
            case CharacterType::Baby: return MakePerson<BabyAnimations>("Baby", kind, at);
            case CharacterType::Cat: return MakePerson<CatAnimations>("Cat", kind, at);
            default: return MakePerson<AdultAnimations>("Adult", kind, at);
        }
    }

    Item MakeTool(StyleType style) {
        Item tool = MakeItem("Tool", {8.0f, 0.0f, -0.5f});
        // The tests expect a tool to travel back to its place after use or refusal, so it has to
        // be marked as one that returns.
        tool.interactable->DragAndDrop->BackToStartingPositionWhenReleased = true;
        tool.root->AddComponent<ChangeStyle>()->styleType = style;
        return tool;
    }
};

// Each case sets cut and beard directly and reaches the colour through the toggle, which also
// refreshes the rows.
TEST_F(OutfitsAndStylesTest, TheVariantShownIsTheOneAtColourPlusFourTimesTheCut) {
    Person father = MakeFather();
    CharacterOutfit* outfit = Dress(father);
    struct Case {
        int cut, colour, beard;
    };
    // The case {3, 2, 2} means cut 3, colour 2, beard 2: the cut shown is 2 + 12 - 1 = 13 and the
    // beard 2 + 8 - 1 = 9. The last case reaches the end of the cut row, 4 + 20 - 1 = 23.
    for (const Case c : {Case{0, 1, 0}, Case{0, 4, 1}, Case{3, 2, 2}, Case{5, 4, 0}}) {
        outfit->hairNum = c.cut;
        outfit->numBeard = c.beard;
        // Set one below the wanted colour because the toggle moves on by one. For colour 1 this
        // starts from 0, which is outside the normal range of 1 to 4.
        outfit->hairColorNum = c.colour - 1;
        outfit->ToggleHairColor(false);  // sets the colour and lays out hair and beard
        EXPECT_EQ(ActiveIndex(outfit->HairCuts), c.colour + 4 * c.cut - 1) << c.cut << "/" << c.colour;
        EXPECT_EQ(ActiveIndex(outfit->Beards), c.colour + 4 * c.beard - 1) << c.beard << "/" << c.colour;
    }
}

TEST_F(OutfitsAndStylesTest, CutsColoursAndBeardsWrapAroundByKind) {
    Person mother = MakeKind(CharacterType::Adult_Female);
    CharacterOutfit* hers = Dress(mother);
    // The cut that this call leads to is not assumed. It is read back and used as the starting
    // point of the round trip.
    hers->ToggleHairCut(true);
    const int start = hers->hairNum;
    // Six steps through six cuts must end where they began, whatever the starting cut was.
    for (int i = 0; i < 6; ++i) hers->ToggleHairCut(false);
    EXPECT_EQ(hers->hairNum, start);
    // Colours wrap from 4 to 1, not to 0, unlike cuts and beards, which count from 0.
    hers->hairColorNum = 4;
    hers->ToggleHairColor(false);
    EXPECT_EQ(hers->hairColorNum, 1);
    hers->ToggleBeard(false);  // only the father has a beard
    EXPECT_EQ(hers->numBeard, 0);

    Person baby = MakeKind(CharacterType::Baby, {11.0f, 0.0f, 0.0f});
    CharacterOutfit* babys = Dress(baby);
    // The baby was given the same 24 cut objects as everyone else, yet it wraps after two cuts.
    // The limit comes from the kind, not from the length of the row.
    babys->hairNum = 0;
    std::vector<int> cuts;
    for (int i = 0; i < 3; ++i) {
        babys->ToggleHairCut(false);
        cuts.push_back(babys->hairNum);
    }
    EXPECT_EQ(cuts, (std::vector<int>{1, 0, 1}));

    Person father = MakeFather({8.0f, 0.0f, 0.0f});
    CharacterOutfit* his = Dress(father);
    // Beard 2 is the last of three, so one step forward returns to 0.
    his->numBeard = 2;
    his->ToggleBeard(false);
    EXPECT_EQ(his->numBeard, 0);
    his->hairColorNum = 2;
    his->ToggleHairColor(false);  // the beard follows the hair's colour
    // The hair goes from colour 2 to 3 and the beard number is 0 by now, so the beard shown is 3 +
    // 0 - 1 = 2.
    EXPECT_EQ(ActiveIndex(his->Beards), 3 - 1);
}

TEST_F(OutfitsAndStylesTest, EachKindStartsWithItsOwnCutAndColour) {
    struct Case {
        ::CharacterType kind;
        int cut;
        int colour;
    };
    // Cut and colour for each kind. The daughter's cut 4 in colour 3, for example, shows the
    // object at 3 + 16 - 1 = 18.
    const Case cases[] = {{CharacterType::Adult_Male, 5, 3}, {CharacterType::Adult_Female, 5, 3},
                          {CharacterType::Kid_Male, 0, 3},   {CharacterType::Kid_Female, 4, 3}};
    float x = 6.0f;
    for (const Case& c : cases) {
        // x grows before it is used, so the four stand at 7, 8, 9 and 10, clear of the baby at 12.
        Person p = MakeKind(c.kind, {x += 1.0f, 0.0f, 0.0f});
        CharacterOutfit* outfit = Dress(p);
        // Starts away from 0, so that the father's beard number of 0 below shows that the starting
        // look has set it.
        outfit->numBeard = 2;
        // The outfit is chosen before the step, because the starting look has been applied by the
        // end of that step.
        p.root->AddComponent<StartingLook>()->StartOutfit = OutfitType::SHIRT1;
        world.Step();
        EXPECT_EQ(outfit->hairNum, c.cut) << CharacterTypeName(c.kind);
        EXPECT_EQ(outfit->hairColorNum, c.colour) << CharacterTypeName(c.kind);
        EXPECT_EQ(ActiveIndex(outfit->HairCuts), c.colour + 4 * c.cut - 1) << CharacterTypeName(c.kind);
        EXPECT_EQ(p.character->characterOutfit, OutfitType::SHIRT1);
        // Which eye colour shows is left open; the check is that exactly one does.
        EXPECT_NE(ActiveIndex(outfit->EyeColors), -1);
        if (c.kind == CharacterType::Adult_Male) {
            EXPECT_EQ(outfit->numBeard, 0);
        }
    }
    Person baby = MakeKind(CharacterType::Baby, {12.0f, 0.0f, 0.0f});
    CharacterOutfit* babys = Dress(baby);
    baby.root->AddComponent<StartingLook>();
    world.Step();
    EXPECT_EQ(babys->hairColorNum, 1);
    // The baby's colour is fixed but its cut is not, so either of its two cuts is accepted.
    EXPECT_TRUE(babys->hairNum == 0 || babys->hairNum == 1);
}

TEST_F(OutfitsAndStylesTest, AnOutfitShowsExactlyItsPiecesAndTheBabyOnlyItsDiaper) {
    Person daughter = MakeKind(CharacterType::Kid_Female);
    CharacterOutfit* outfit = Dress(daughter);
    outfit->ChangeOutfit(OutfitType::PIJAMA2);
    EXPECT_EQ(daughter.character->characterOutfit, OutfitType::PIJAMA2);
    for (GameObject* piece : outfit->Pijama2Outfit) EXPECT_TRUE(piece->activeSelf());
    // All five other outfits are checked, since a piece left on from one of them would show
    // through the pyjamas.
    for (const auto* other : {&outfit->Dress1Outfit, &outfit->Dress2Outfit, &outfit->Pijama1Outfit,
                              &outfit->Shirt1Outfit, &outfit->Shirt2Outfit})
        for (GameObject* piece : *other) EXPECT_FALSE(piece->activeSelf());

    Person baby = MakeKind(CharacterType::Baby, {11.0f, 0.0f, 0.0f});
    CharacterOutfit* babys = Dress(baby);
    // The last diaper is asked for, so both earlier ones must be found switched off.
    babys->ChangeOutfit(OutfitType::DIAPER3);
    EXPECT_FALSE(babys->Diaper1->activeSelf());
    EXPECT_FALSE(babys->Diaper2->activeSelf());
    EXPECT_TRUE(babys->Diaper3->activeSelf());
    EXPECT_EQ(baby.character->characterOutfit, OutfitType::DIAPER3);

    Person cat = MakeKind(CharacterType::Cat, {8.0f, 0.0f, 0.0f});
    // The cat has an outfit component with full rows here, so it is its kind that makes the
    // request have no effect, not a lack of pieces.
    Dress(cat)->ChangeOutfit(OutfitType::SHIRT2);
    EXPECT_EQ(cat.character->characterOutfit, OutfitType::DRESS1);
}

// Adds a garment that carries one look per outfit on itself, so a swap can be read from both
// sides: what the person wears and what the garment now shows.
class GarmentTest : public OutfitsAndStylesTest {
protected:
    struct Garment {
        Item item;
        Clothes* clothes = nullptr;
        std::array<GameObject*, 6> looks{};  // in OutfitType order
    };

    // Makes a garment for the kinds in mask. The item is wired completely before the step, so its
    // look is already laid out when a test first calls Shown.
    Garment MakeGarment(::CharacterType mask, OutfitType shows) {
        Garment g;
        g.item = MakeItem("Garment", {8.0f, 0.0f, -0.5f});
        g.clothes = g.item.root->AddComponent<Clothes>();
        g.clothes->characterType = mask;
        g.clothes->outfitType = shows;
        // The order of the array must follow OutfitType, because the tests compare the index from
        // Shown with the enumerator cast to int.
        for (std::size_t i = 0; i < 6; ++i) g.looks[i] = world.Create("Look", g.item.interactable->View->transform());
        g.clothes->Dress1 = g.looks[0];
        g.clothes->Dress2 = g.looks[1];
        g.clothes->Pijama1 = g.looks[2];
        g.clothes->Pijama2 = g.looks[3];
        g.clothes->Shirt1 = g.looks[4];
        g.clothes->Shirt2 = g.looks[5];
        world.Step();
        return g;
    }

    // Gives the index of the look the garment shows, or -1 when none of the six is active.
    static int Shown(const Garment& g) {
        int shown = -1;
        for (std::size_t i = 0; i < 6; ++i)
            if (g.looks[i]->activeSelf()) shown = shown < 0 ? static_cast<int>(i) : -2;
        return shown;
    }
};

TEST_F(GarmentTest, PyjamasOnTheDaughterInHerShirtSwapOutfitsAndTheGarmentShowsTheShirt) {
    Person daughter = MakeKind(CharacterType::Kid_Female);
    CharacterOutfit* outfit = Dress(daughter);
    // She must already wear something for the swap to hand back. She goes from SHIRT2 to PIJAMA1
    // while the garment goes from PIJAMA1 to SHIRT2.
    outfit->ChangeOutfit(OutfitType::SHIRT2);
    Garment pyjamas = MakeGarment(CharacterType::Any_Kid, OutfitType::PIJAMA1);
    EXPECT_EQ(Shown(pyjamas), static_cast<int>(OutfitType::PIJAMA1));

    // Never kept: the drag sends it home showing the old outfit.
    EXPECT_FALSE(Drop(pyjamas.item, daughter, CharacterBodyPart::HEAD));
    EXPECT_EQ(daughter.character->characterOutfit, OutfitType::PIJAMA1);
    EXPECT_TRUE(outfit->Pijama1Outfit[0]->activeSelf());
    EXPECT_EQ(pyjamas.clothes->outfitType, OutfitType::SHIRT2);
    EXPECT_EQ(Shown(pyjamas), static_cast<int>(OutfitType::SHIRT2));
    EXPECT_TRUE(Played(&success));
    EXPECT_EQ(daughter.animations->actualAnimation, CharacterAnimation::DRESS);
    world.StepSeconds(0.55f);
    EXPECT_TRUE(VoicePlays(&fatherVoice));  // her change-clothes voice, half a second on
}

// The garment is refused on two separate grounds: the baby for its kind and the father because he
// is asleep.
TEST_F(GarmentTest, AGrownUpsGarmentChangesNothingOnTheBabyOrASleeper) {
    Person baby = MakeKind(CharacterType::Baby);
    Dress(baby)->ChangeOutfit(OutfitType::DIAPER1);
    Person father = MakeFather({11.0f, 0.0f, 0.0f});
    Dress(father)->ChangeOutfit(OutfitType::DRESS1);
    father.character->isSleeping = true;
    Garment suit = MakeGarment(CharacterType::Any_GrownUp, OutfitType::DRESS2);

    // One garment serves both attempts. Checking its type after each drop shows that it still
    // offers DRESS2 when the second person is tried.
    for (const Person* p : {&baby, &father}) {
        EXPECT_FALSE(Drop(suit.item, *p, CharacterBodyPart::HEAD));
        EXPECT_EQ(suit.clothes->outfitType, OutfitType::DRESS2);
    }
    EXPECT_EQ(baby.character->characterOutfit, OutfitType::DIAPER1);
    EXPECT_EQ(father.character->characterOutfit, OutfitType::DRESS1);
    EXPECT_FALSE(Played(&success));
}

TEST_F(GarmentTest, ASittingCharacterIsDressedWithStarsButNoWiggleAndNoVoice) {
    Person father = MakeFather();
    Dress(father)->ChangeOutfit(OutfitType::DRESS1);
    // He must be sitting before the drop, since the pose at that moment decides whether the
    // dressing animation and voice follow.
    father.animations->ShowAnimation(CharacterAnimation::SIT_DOWN);
    Garment shirt = MakeGarment(CharacterType::Any_Adult, OutfitType::SHIRT1);

    Drop(shirt.item, father, CharacterBodyPart::HEAD);
    EXPECT_EQ(father.character->characterOutfit, OutfitType::SHIRT1);
    EXPECT_TRUE(Played(&success));
    EXPECT_EQ(father.animations->actualAnimation, CharacterAnimation::SIT_DOWN);
    // The voice normally comes half a second after dressing. Waiting 0.6 seconds makes sure that
    // its absence isn't just a matter of asking too early.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(VoicePlays(&fatherVoice));
}

// Holds the tool over the person's head for `seconds`, as the head receiver hears a hover.
class StyleToolTest : public OutfitsAndStylesTest {
protected:
    // Counts sixty steps to the second. Adding 0.5 rounds to the nearest frame, so 0.9 seconds
    // gives 54 frames even if the product falls slightly short of 54.
    void Hover(const Item& tool, const Person& p, float seconds) {
        CharacterReceiver* head = p.ReceiverAt(CharacterBodyPart::HEAD);
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The hover is reported anew before each step, as a drag resting on the head would do.
            head->OnDraggingOver(tool.interactable);
            world.Step();
        }
    }
};

TEST_F(StyleToolTest, ScissorsHeldOverAHeadForASecondCutTheHairWithSuccess) {
    Person mother = MakeKind(CharacterType::Adult_Female);
    CharacterOutfit* outfit = Dress(mother);
    outfit->hairNum = 2;
    Item scissors = MakeTool(StyleType::Haircut);
    world.Step();

    // No drag exit comes between the two hovers, so their time adds up: 54 frames are too few, and
    // 12 more make 66, past the 60 of a full second.
    Hover(scissors, mother, 0.9f);
    EXPECT_EQ(outfit->hairNum, 2);  // not yet
    Hover(scissors, mother, 0.2f);
    EXPECT_EQ(outfit->hairNum, 3);
    EXPECT_TRUE(Played(&success));
    EXPECT_TRUE(scissors.interactable->GetBusy());  // jumping back to its place
    // Gives the jump home time to end before the position is compared.
    world.StepSeconds(0.6f);
    EXPECT_NEAR(glm::distance(scissors.position(), scissors.interactable->GetInitialPosition()), 0.0f, 0.05f);
}

TEST_F(StyleToolTest, LeavingTheHeadBeforeASecondCancelsAndALetGoAppliesAtOnce) {
    Person father = MakeFather();
    CharacterOutfit* outfit = Dress(father);
    Item dryer = MakeTool(StyleType::HairColor);
    world.Step();
    CharacterReceiver* head = father.ReceiverAt(CharacterBodyPart::HEAD);

    // The two hovers last 1.2 seconds together. If the exit did not clear the first half second,
    // the colour would change during the second hover.
    Hover(dryer, father, 0.5f);
    head->OnDragExit(dryer.interactable);
    Hover(dryer, father, 0.7f);  // a new hover starts its own second
    EXPECT_EQ(outfit->hairColorNum, 1);
    // The exit comes before the release, so the change that follows can't come from time spent
    // hovering.
    head->OnDragExit(dryer.interactable);
    EXPECT_TRUE(head->OnDragEndedOverThis(dryer.interactable));
    EXPECT_EQ(outfit->hairColorNum, 2);
    EXPECT_EQ(ActiveIndex(outfit->Beards), 2 - 1);  // his beard recoloured with his hair
}

TEST_F(StyleToolTest, TheShaverOnTheMotherOrAnyToolOnTheCatOnlyGoesHome) {
    Person mother = MakeKind(CharacterType::Adult_Female);
    CharacterOutfit* hers = Dress(mother);
    Item shaver = MakeTool(StyleType::Beard);
    world.Step();
    // Longer than the second a tool needs, so the beard stays at 0 because the mother is refused,
    // not because the hover was too short.
    Hover(shaver, mother, 1.1f);
    EXPECT_EQ(hers->numBeard, 0);
    EXPECT_FALSE(Played(&success));
    EXPECT_TRUE(shaver.interactable->GetBusy());  // on its way home
    world.StepSeconds(0.6f);

    // The cat isn't passed through Dress, so the tool meets a character that this test has given
    // no outfit.
    Person cat = MakeKind(CharacterType::Cat, {11.0f, 0.0f, 0.0f});
    Item scissors = MakeTool(StyleType::Haircut);
    world.Step();
    CharacterReceiver* head = cat.ReceiverAt(CharacterBodyPart::HEAD);
    // Here the tool is let go without any hover, which covers the other way of applying it.
    head->OnDragExit(scissors.interactable);
    head->OnDragEndedOverThis(scissors.interactable);
    EXPECT_FALSE(Played(&success));
    EXPECT_TRUE(scissors.interactable->GetBusy());
}

}  // namespace
}  // namespace characters_test
