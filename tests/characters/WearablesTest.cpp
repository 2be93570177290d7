// Wearing, replacing and taking off items; what each body part of each kind takes.
#include "characters/CharacterRig.h"
#include "interaction/Guitar.h"
#include "platform/input/PointerEventData.h"

namespace characters_test {
namespace {

// The tests drop items on body parts and then compare several records of the same event: the
// result of Drop, the wearable's own flag, the character's slot for that part and the touch area
// that goes with the slot.
class WearablesTest : public CharacterRig {};

// Fields not named keep their defaults. The hand has to be turned off here because an item fits a
// hand unless told otherwise.
constexpr ItemDesign kHat{.head = true, .hand = false};
// All defaults: an item for the hand that neither a head nor the baby accepts, as the table of
// offers below shows.
constexpr ItemDesign kPlush{};
// The baby flag works both ways for a body item: it lets the baby wear it and keeps a grown-up
// from doing so.
constexpr ItemDesign kBib{.hand = false, .body = true, .baby = true};

TEST_F(WearablesTest, AHatDroppedOnTheHeadIsWornThereAndMovesWithTheHead) {
    Person father = MakeFather();
    Item hat = MakeItem("Hat", {8.0f, 0.0f, 0.0f}, kHat);
    // An offset other than zero shows that the hat is placed by its own setting and not just put
    // at the pivot.
    hat.wearable->PositionOnWearingHead = {0.0f, 0.1f, 0.0f};
    world.Step();

    ASSERT_TRUE(Drop(hat, father, CharacterBodyPart::HEAD));
    EXPECT_TRUE(hat.wearable->IsWeared);
    EXPECT_EQ(father.character->HeadInteractable, hat.wearable);
    EXPECT_EQ(hat.root->transform()->parent(), father.character->HeadPivot);
    EXPECT_TRUE(hat.interactable->GetBusy());
    // A worn item must follow its pivot, so physics no longer moves it, its surface becomes a
    // trigger and its own touch area is off.
    EXPECT_TRUE(hat.interactable->Rigidbody->isKinematic());
    EXPECT_TRUE(hat.interactable->SurfaceCollider->isTrigger());
    EXPECT_FALSE(hat.interactable->TouchCollider->enabled());
    // Touches now go to the character's area for that part. Only the filled slot's area is on; the
    // empty left hand's stays off.
    EXPECT_TRUE(father.character->HeadTouchDetector->enabled());
    EXPECT_FALSE(father.character->LeftHandTouchDetector->enabled());
    EXPECT_TRUE(hat.interactable->IsHeldElsewhere());  // out of the room's care while worn

    father.root->transform()->SetPosition({11.0f, 0.0f, 0.5f});
    world.Step();
    // The offset is added along the world's axes, which matches because the head pivot is neither
    // turned nor scaled here.
    const Vector3 expected = father.character->HeadPivot->position() + Vector3(0.0f, 0.1f, 0.0f);
    EXPECT_NEAR(glm::distance(hat.position(), expected), 0.0f, 1e-4f);
}

// Dropping on a filled slot succeeds: the new item takes the place and the old one gets back its
// physics, its touch area and its freedom to be picked up.
TEST_F(WearablesTest, ASecondHatKnocksTheFirstOffWithForce) {
    // Where the head sits as far right of the room's origin as it is deep, the push is three and
    // a half times stronger in depth than sideways, and away from that corner.
    Person father = MakeFather({1.0f, 0.0f, 1.0f});
    Item first = MakeItem("Cap", {3.0f, 0.0f, 0.0f}, kHat);
    Item second = MakeItem("Crown", {4.0f, 0.0f, 0.0f}, kHat);
    world.Step();
    ASSERT_TRUE(Drop(first, father, CharacterBodyPart::HEAD));
    world.Step();

    ASSERT_TRUE(Drop(second, father, CharacterBodyPart::HEAD));
    EXPECT_EQ(father.character->HeadInteractable, second.wearable);
    EXPECT_EQ(second.root->transform()->parent(), father.character->HeadPivot);
    // From here to the parent check, the first hat must have lost every mark of being worn, or it
    // would lie in the room unable to fall or be grabbed.
    EXPECT_FALSE(first.wearable->IsWeared);
    EXPECT_EQ(first.wearable->characterWhoWearsThis, nullptr);
    EXPECT_FALSE(first.interactable->IsHeldElsewhere());
    EXPECT_FALSE(first.interactable->GetBusy());
    EXPECT_FALSE(first.interactable->Rigidbody->isKinematic());
    EXPECT_FALSE(first.interactable->SurfaceCollider->isTrigger());
    EXPECT_TRUE(first.interactable->TouchCollider->enabled());
    EXPECT_NE(first.root->transform()->parent(), father.character->HeadPivot);
    // The head's touch area stays on, since letting go of the first hat must not switch it off
    // under the second.
    EXPECT_TRUE(father.character->HeadTouchDetector->enabled());

    // The push shows up as velocity only after a physics step.
    world.Step();
    const Vector3 v = first.interactable->Rigidbody->velocity();
    EXPECT_LT(v.x, -0.1f);
    EXPECT_LT(v.z, -0.1f);
    // The ratio would be the same for a push in the opposite direction, so the sign checks above
    // are needed as well. They also keep the divisor away from zero.
    EXPECT_NEAR(v.z / v.x, 3.5f, 0.2f);
}

// Fills two different slots first, so that a release which handled only one of them would be
// noticed.
TEST_F(WearablesTest, ARequestToReleaseAllFreesEverySlotAndTheirTouchAreas) {
    Person father = MakeFather();
    Item left = MakeItem("Balloon", {8.0f, 0.0f, 0.0f}, kPlush);
    Item hat = MakeItem("Hat", {11.0f, 0.0f, 0.0f}, kHat);
    world.Step();
    ASSERT_TRUE(Drop(left, father, CharacterBodyPart::LEFTARM));
    ASSERT_TRUE(Drop(hat, father, CharacterBodyPart::HEAD));

    father.character->ReleaseWearables(false);
    EXPECT_EQ(father.character->LeftHandInteractable, nullptr);
    EXPECT_EQ(father.character->HeadInteractable, nullptr);
    EXPECT_FALSE(father.character->LeftHandTouchDetector->enabled());
    EXPECT_FALSE(father.character->HeadTouchDetector->enabled());
    EXPECT_FALSE(left.wearable->IsWeared);
    // Wearing may change the size of the view, so letting go must bring it back to 1.
    EXPECT_EQ(left.interactable->View->transform()->localScale(), Vector3(1.0f));  // its own scale again
}

TEST_F(WearablesTest, DraggingOnAWornHatPullsItOffWithTheSameFinger) {
    Person father = MakeFather();
    Item hat = MakeItem("Hat", {8.0f, 0.0f, 0.0f}, kHat);
    world.Step();
    ASSERT_TRUE(Drop(hat, father, CharacterBodyPart::HEAD));
    world.Step();

    // The grab aims at the head's touch area because the hat's own is off while it is worn. That
    // area passes the drag on to the hat.
    Grab(ScreenOf(father.character->HeadTouchDetector), 4);
    EXPECT_FALSE(hat.wearable->IsWeared);
    EXPECT_TRUE(hat.interactable->DragAndDrop->IsDragging);
    // The drag must not move the father too, although it began on a part of him.
    EXPECT_FALSE(father.interactable->DragAndDrop->IsDragging);
    EXPECT_EQ(father.character->HeadInteractable, nullptr);
    // The character's own touch area rests for half a second.
    EXPECT_FALSE(father.interactable->TouchCollider->enabled());
    world.StepSeconds(0.5f);
    EXPECT_TRUE(father.interactable->TouchCollider->enabled());

    // Letting go ends the hat's drag, so the hat really was carried by the drag that began on the
    // head.
    world.Release(1);
    world.Step();
    EXPECT_FALSE(hat.interactable->DragAndDrop->IsDragging);
}

// Calls the handler directly on the empty left hand. Unlike the pull on a worn hat, this must not
// put the character's touch area to rest.
TEST_F(WearablesTest, ADragOnABodyPartThatHoldsNothingChangesNothing) {
    Person father = MakeFather();
    world.Step();
    ReleaseWearable* release = father.character->LeftHandTouchDetector->GetComponent<ReleaseWearable>();
    platform::PointerEventData data;
    release->OnBeginDrag(data);
    EXPECT_TRUE(father.interactable->TouchCollider->enabled());
    EXPECT_EQ(father.character->LeftHandInteractable, nullptr);
}

TEST_F(WearablesTest, TheGuitarEmptiesBothHandsAndStrumsItsChord) {
    platform::AudioClip chord = testing_support::TestClip("chord");
    sounds->GuitarChord = &chord;
    Person father = MakeFather();
    Item left = MakeItem("Book", {8.0f, 0.0f, 0.0f}, kPlush);
    Item right = MakeItem("Rattle", {11.0f, 0.0f, 0.0f}, kPlush);
    Item guitar = MakeItem("Guitar", {12.0f, 0.0f, 0.0f}, kPlush);
    guitar.root->AddComponent<Guitar>();
    // The guitar is an ordinary hand item apart from this link, through which the wearable reaches
    // the Guitar component.
    guitar.wearable->wearableEvents = guitar.root->GetComponent<Guitar>();
    Item later = MakeItem("Teddy", {7.0f, 0.0f, 0.0f}, kPlush);
    Item hat = MakeItem("Hat", {7.0f, 0.0f, 1.0f}, kHat);
    world.Step();
    // Both hands are filled first, so that the drop on the right arm can be seen to empty the left
    // hand as well.
    ASSERT_TRUE(Drop(left, father, CharacterBodyPart::LEFTARM));
    ASSERT_TRUE(Drop(right, father, CharacterBodyPart::RIGHTARM));

    ASSERT_TRUE(Drop(guitar, father, CharacterBodyPart::RIGHTARM));
    EXPECT_FALSE(left.wearable->IsWeared);
    EXPECT_FALSE(right.wearable->IsWeared);
    EXPECT_EQ(father.character->LeftHandInteractable, nullptr);
    EXPECT_EQ(father.character->RightHandInteractable, guitar.wearable);
    EXPECT_TRUE(guitar.wearable->IsWeared);
    EXPECT_TRUE(father.character->isWearingGuitar);
    EXPECT_TRUE(Played(&chord));
    // While it plays, its hands take nothing; its head still does.
    EXPECT_FALSE(Drop(later, father, CharacterBodyPart::LEFTARM));
    EXPECT_TRUE(Drop(hat, father, CharacterBodyPart::HEAD));

    // Taking the guitar off lifts the block: the same teddy that was refused is now accepted.
    guitar.wearable->ReleaseFromWearing(false);
    EXPECT_FALSE(father.character->isWearingGuitar);
    EXPECT_TRUE(Drop(later, father, CharacterBodyPart::LEFTARM));
}

TEST_F(WearablesTest, TheGuitarInTheLeftHandIsHeldAsTheRightHandsMirrorImage) {
    Person father = MakeFather();
    Item guitar = MakeItem("Guitar", {8.0f, 0.0f, 0.0f}, kPlush);
    guitar.root->AddComponent<Guitar>();
    guitar.wearable->wearableEvents = guitar.root->GetComponent<Guitar>();
    // Only x changes sign between the hands: 0.14 on the right becomes -0.14 on the left, while y
    // and z stay as set.
    guitar.wearable->PositionOnWearingHand = {0.14f, 0.2f, -0.16f};
    guitar.wearable->RotationOnWearingHand = {0.0f, 10.0f, -55.0f};
    world.Step();
    const platform::Transform* root = guitar.root->transform();
    // The position is read from the root but the lean from the view, the part that is seen.
    const platform::Transform* view = guitar.interactable->View->transform();

    ASSERT_TRUE(Drop(guitar, father, CharacterBodyPart::LEFTARM));
    EXPECT_NEAR(glm::distance(root->localPosition(), Vector3(-0.14f, 0.2f, -0.16f)), 0.0f, 1e-4f);
    // A turn of 55 degrees about z tips the up direction sideways by sin 55, about 0.82. The limit
    // of 0.5 therefore tells the two sides apart with room to spare.
    EXPECT_LT(view->up().x, -0.5f);  // its neck leans the other way

    // Taken off and given to the right hand, it takes the pose as set again.
    guitar.wearable->ReleaseFromWearing(false);
    // If the mirrored pose had been written over the set one, x would not be back at 0.14 here.
    ASSERT_TRUE(Drop(guitar, father, CharacterBodyPart::RIGHTARM));
    EXPECT_NEAR(glm::distance(root->localPosition(), Vector3(0.14f, 0.2f, -0.16f)), 0.0f, 1e-4f);
    EXPECT_GT(view->up().x, 0.5f);
}

// Pivot and slot differ for the baby: the bib hangs from the head pivot but fills the body slot
// and switches on the body's touch area. Code that looks for it by its parent would take it for a
// hat.
TEST_F(WearablesTest, ABodyItemOnTheBabyHangsFromItsHeadPivot) {
    Person baby = MakePerson<BabyAnimations>("Baby", CharacterType::Baby, {9.5f, 0.0f, 0.0f});
    Item bib = MakeItem("Bib", {8.0f, 0.0f, 0.0f}, kBib);
    world.Step();
    ASSERT_TRUE(Drop(bib, baby, CharacterBodyPart::BODY));
    EXPECT_EQ(bib.root->transform()->parent(), baby.character->HeadPivot);
    EXPECT_EQ(baby.character->BodyInteractable, bib.wearable);
    EXPECT_TRUE(baby.character->BodyTouchDetector->enabled());
}

// What each part of each kind takes, dropped one at a time on a free character.
struct Offer {
    // Names the row in failure messages and also the person and item made for it.
    const char* what;
    ::CharacterType kind;
    CharacterBodyPart part;
    ItemDesign item;
    bool taken;
};

TEST_F(WearablesTest, EachBodyPartTakesOnlyWhatFitsIt) {
    // Rows come in pairs that differ in little, so each shows one rule. The backpack and the bib,
    // for example, differ only in the baby flag, and their results on the baby are opposite.
    const Offer offers[] = {
        {"hat on a head", CharacterType::Adult_Male, CharacterBodyPart::HEAD, kHat, true},
        {"hat in a hand", CharacterType::Adult_Male, CharacterBodyPart::LEFTARM, kHat, false},
        {"plush in a hand", CharacterType::Kid_Female, CharacterBodyPart::RIGHTARM, kPlush, true},
        {"plush on a head", CharacterType::Kid_Female, CharacterBodyPart::HEAD, kPlush, false},
        {"backpack on a body", CharacterType::Kid_Male, CharacterBodyPart::BODY, {.hand = false, .body = true}, true},
        {"bib on a grown-up", CharacterType::Adult_Female, CharacterBodyPart::BODY, kBib, false},
        {"bib on the baby", CharacterType::Baby, CharacterBodyPart::BODY, kBib, true},
        {"backpack on the baby", CharacterType::Baby, CharacterBodyPart::BODY, {.hand = false, .body = true}, false},
        {"plush the baby may not hold", CharacterType::Baby, CharacterBodyPart::LEFTARM, kPlush, false},
        {"rattle for the baby", CharacterType::Baby, CharacterBodyPart::LEFTARM, {.baby = true}, true},
        {"hat on the cat's head", CharacterType::Cat, CharacterBodyPart::HEAD, kHat, true},
        {"plush at the cat's paw", CharacterType::Cat, CharacterBodyPart::LEFTARM, kPlush, false},
        {"bib on the cat", CharacterType::Cat, CharacterBodyPart::BODY, {.body = true, .baby = false}, false},
    };
    float x = 2.0f;
    for (const Offer& o : offers) {
        SCOPED_TRACE(o.what);
        // Every row gets a new person, so nothing worn earlier can affect the result. All kinds
        // use the adult animations here, since what fits depends on the kind and the item.
        Person p = MakePerson<AdultAnimations>(o.what, o.kind, {x, 0.0f, 0.0f});
        Item it = MakeItem(std::string(o.what) + " item", {x + 1.0f, 0.0f, 0.0f}, o.item);
        // Each item lies one unit from its person and the next person three units on, at 2, 5, 8
        // and so forth, which keeps the rows apart.
        x += 3.0f;
        world.Step();
        EXPECT_EQ(Drop(it, p, o.part), o.taken);
        // A refused item must not be marked as worn, and an accepted one must be, so the result
        // and the flag are checked together.
        EXPECT_EQ(it.wearable->IsWeared, o.taken);
    }
}

TEST_F(WearablesTest, ACharacterThatMayNotCatchTakesOnlyHeadItemsAndNothingBusyOrMoving) {
    Person father = MakeFather();
    Item plush = MakeItem("Plush", {8.0f, 0.0f, 0.0f}, kPlush);
    Item hat = MakeItem("Hat", {11.0f, 0.0f, 0.0f}, kHat);
    world.Step();
    // Stops the hands from taking things while the head still accepts a hat.
    father.character->CanCatchInteractables = false;
    EXPECT_FALSE(Drop(plush, father, CharacterBodyPart::LEFTARM));
    EXPECT_TRUE(Drop(hat, father, CharacterBodyPart::HEAD));

    // Catching is allowed again first, so that the refusals below can only come from the state of
    // the plush itself.
    father.character->CanCatchInteractables = true;
    plush.interactable->SetBusy(true);
    EXPECT_FALSE(Drop(plush, father, CharacterBodyPart::LEFTARM));
    plush.interactable->SetBusy(false);
    // The tween runs on the item's view for a second, and the item can't be taken during that time
    // even though it is no longer busy.
    platform::Tween::Scale(plush.interactable->View->transform(), 2.0f, 1.0f);
    world.Step();
    EXPECT_FALSE(Drop(plush, father, CharacterBodyPart::LEFTARM));
    // Slightly longer than the tween. The same drop then works, so the refusal ended with the
    // movement.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(Drop(plush, father, CharacterBodyPart::LEFTARM));
}

}  // namespace
}  // namespace characters_test
