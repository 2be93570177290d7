// The character's kinds and masks, and its touch areas and receivers around a carry.
#include "characters/CharacterRig.h"

namespace characters_test {
namespace {

// The table sets the six kinds against four masks. Kids count as grown-ups here, and the cat and
// the baby share the remaining mask.
TEST(CharacterTypeTest, EachKindMatchesExactlyTheMasksThatNameIt) {
    using T = CharacterType;
    struct Row {
        T kind;
        bool adult, kid, grownUp, catOrBaby;
    };
    const Row rows[] = {
        {T::Adult_Male, true, false, true, false}, {T::Adult_Female, true, false, true, false},
        {T::Kid_Male, false, true, true, false},   {T::Kid_Female, false, true, true, false},
        {T::Baby, false, false, false, true},      {T::Cat, false, false, false, true},
    };
    for (const Row& r : rows) {
        // Adds the kind's name to a failure, since the checks in the loop are the same for each
        // row.
        SCOPED_TRACE(CharacterTypeName(r.kind));
        EXPECT_EQ(Matches(r.kind, T::Any_Adult), r.adult);
        EXPECT_EQ(Matches(r.kind, T::Any_Kid), r.kid);
        EXPECT_EQ(Matches(r.kind, T::Any_GrownUp), r.grownUp);
        EXPECT_EQ(Matches(r.kind, T::Cat_Or_Baby), r.catOrBaby);
        EXPECT_TRUE(Matches(r.kind, T::Any));
        EXPECT_TRUE(Matches(r.kind, r.kind));
        // None must match no kind, not even through a test that an empty mask would pass
        // trivially.
        EXPECT_FALSE(Matches(r.kind, T::None));
    }
    // Both belong to Any_Kid, yet sharing a mask does not make two kinds match each other.
    EXPECT_FALSE(Matches(T::Kid_Male, T::Kid_Female));
}

class CharacterTest : public CharacterRig {};

// A part's touch area is there to take a worn item off, so switching the areas on reaches just the
// parts that wear something.
TEST_F(CharacterTest, BodyPartTouchAreasStartOffAndFollowTheWornItems) {
    Person father = MakeFather();
    Item hat = MakeItem("Hat", {8.0f, 0.0f, 0.0f}, {.head = true, .hand = false});
    world.Step();
    for (auto part : {CharacterBodyPart::LEFTARM, CharacterBodyPart::RIGHTARM, CharacterBodyPart::HEAD,
                      CharacterBodyPart::BODY})
        EXPECT_FALSE(father.character->TouchDetectorFor(part)->enabled()) << CharacterBodyPartName(part);

    ASSERT_TRUE(Drop(hat, father, CharacterBodyPart::HEAD));
    // The request covers the whole character, but the hat is on the head and the body is bare, so
    // the two areas answer differently.
    father.character->SetTouchDetectorsState(true);
    EXPECT_TRUE(father.character->HeadTouchDetector->enabled());
    EXPECT_FALSE(father.character->BodyTouchDetector->enabled());
    // Clearing the captor shuts the head's area although the hat is still worn: wearing alone does
    // not keep it on.
    father.character->SetCaptor(nullptr);
    EXPECT_FALSE(father.character->HeadTouchDetector->enabled());
}

TEST_F(CharacterTest, ACarriedCharacterIsUntouchableAtItsPartsAndTakesNothingUntilItIsLetGo) {
    // Two seconds outlast the few frames of the grab, so the voice is still playing when it is
    // checked. The sounds keep a pointer to this local, which lives to the end of the test.
    platform::AudioClip voice = testing_support::TestClip("father", 2.0f);
    sounds->FatherPickup = &voice;
    Person father = MakeFather();
    Item hat = MakeItem("Hat", {8.0f, 0.0f, 0.0f}, {.head = true, .hand = false});
    world.Step();
    ASSERT_TRUE(Drop(hat, father, CharacterBodyPart::HEAD));
    world.Step();

    // Grabbed by its legs, below the body-part areas.
    Grab(world.ScreenPointOf(father.root->transform()->position() + Vector3(0.0f, 0.15f, -0.25f)), 6);
    // An assertion that stops the test: without a running drag the checks below would say nothing
    // about carrying.
    ASSERT_TRUE(father.interactable->DragAndDrop->IsDragging);
    EXPECT_TRUE(VoicePlays(&voice));
    Character& c = *father.character;
    // Touch areas and colliders meet in their common base, so one loop can check both and name the
    // object that failed.
    const platform::Component* shutDown[] = {c.HeadTouchDetector, c.LeftHandTouchDetector, c.BodyTouchDetector,
                                             c.HeadReceiver,      c.LeftArmReceiver,       c.RightArmReceiver,
                                             c.BodyReceiver};
    for (const platform::Component* off : shutDown) EXPECT_FALSE(off->enabled()) << off->gameObject()->name;
    EXPECT_TRUE(hat.wearable->IsWeared);  // the hat rides along

    // The same finger that Grab uses by default; releasing another would leave the drag running.
    world.Release(1);
    world.Step();
    EXPECT_FALSE(father.interactable->DragAndDrop->IsDragging);
    // Letting go goes back to the rule of worn items instead of switching everything on: the hat
    // opens the head's area, and the bare parts stay shut.
    EXPECT_TRUE(c.HeadTouchDetector->enabled());
    EXPECT_FALSE(c.LeftHandTouchDetector->enabled());
    EXPECT_FALSE(c.RightHandTouchDetector->enabled());
    EXPECT_FALSE(c.BodyTouchDetector->enabled());
    // The receivers, unlike the touch areas, come back whether or not their part wears something,
    // so a bare arm can take an item again.
    for (platform::Collider* on : {c.HeadReceiver, c.LeftArmReceiver, c.RightArmReceiver, c.BodyReceiver})
        EXPECT_TRUE(on->enabled()) << on->gameObject()->name;
}

TEST_F(CharacterTest, TheDockSavesThePoseOnceAndTakesTheCharacterOutOfPlay) {
    Person father = MakeFather({9.0f, 0.0f, 0.5f});
    world.Step();
    Character& c = *father.character;
    // Taken before the dock has a say, as the reference for both the saved pose and the restored
    // one.
    const Vector3 saved = father.root->transform()->localPosition();
    // Made wet first, so that the check for dryness below shows the dock doing something.
    c.SetWet();
    c.SetCharacterInSelectionBar();
    EXPECT_TRUE(c.isCharacterInDock);
    EXPECT_TRUE(father.interactable->IsHeldElsewhere());
    EXPECT_FALSE(c.IsWet);
    EXPECT_FALSE(father.interactable->TouchCollider->enabled());
    EXPECT_FALSE(c.HeadReceiver->enabled());
    // A place far from the saved one; if the second save went through, characterPosition would
    // read 3, 3, 3 and the restore would go there too.
    father.root->transform()->SetLocalPosition({3.0f, 3.0f, 3.0f});
    c.SaveCharacterTransformValues();  // already in the dock: the first pose stays
    EXPECT_EQ(c.characterPosition, saved);

    c.RestoreCharacterFromDock();
    EXPECT_FALSE(c.isCharacterInDock);
    EXPECT_FALSE(father.interactable->IsHeldElsewhere());
    // The restore undoes the move made inside the dock as well, because it goes by the saved pose
    // and not by the last one.
    EXPECT_EQ(father.root->transform()->localPosition(), saved);
    EXPECT_TRUE(father.interactable->TouchCollider->enabled());
    EXPECT_TRUE(c.HeadReceiver->enabled());
}

}  // namespace
}  // namespace characters_test
