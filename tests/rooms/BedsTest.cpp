// Beds, the cradle and the rocking chair on the small character rig: what a sleeper's hands
// and body give up, where plushes lie and when they are pushed out, the twenty-times push, the
// blanket's bound, the cradle's rocking and mobiles, getting up, and the chair that rocks only
// while someone sits in it.
#include <cmath>
#include <string>
#include <vector>

#include "characters/CharacterRig.h"
#include "characters/CaptureCharacter.h"
#include "characters/CaptureCharacterTouch.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Collider.h"
#include "rooms/BedPlush.h"
#include "rooms/Cradle.h"
#include "rooms/CradleTouchDetector.h"
#include "rooms/KidsBed.h"
#include "rooms/KidsBedTouchDetector.h"
#include "rooms/RockinChair.h"

namespace rooms_test {
namespace {

using characters_test::Item;
using characters_test::Person;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// The push given to every bed and cradle that MakeBed builds. The test that compares two pushes
// lowers it to 4 for its own bed.
constexpr float kBedPush = 40.0f;

// What MakeBed hands back. Exactly one of bed and cradle is set and the other stays null, which is
// how LetBlanketGo knows whose handler to call.
struct Bed {
    CaptureCharacter* captor = nullptr;
    KidsBed* bed = nullptr;
    Cradle* cradle = nullptr;
    GameObject* letters = nullptr;
    platform::Transform* blanket = nullptr;
};

// The fixture for everything people lie or sit in. It adds beds, plushes and the steps of a
// bedtime to the character rig: Hold puts a plush in each hand, LieDown drops the person on the
// captor, and LetBlanketGo ends a drag of the blanket. Tests usually go through these in that
// order.
class BedsTest : public characters_test::CharacterRig {
protected:
    platform::AudioClip sleepingClip = testing_support::TestClip("sleeping");
    platform::AudioClip purringClip = testing_support::TestClip("purring");
    // Ten seconds, longer than the cradle's 6.4 s of rocking, so the sound is still playing when
    // the second tap comes and a second start would raise the count to two.
    platform::AudioClip rockingClip = testing_support::TestClip("rocking", 10.0f);

    void SetUp() override {
        CharacterRig::SetUp();
        sounds->CharacterSleeping = &sleepingClip;
        sounds->CatPurring = &purringClip;
        sounds->BedRocking = &rockingClip;
    }

    // A bed (or the cradle) standing at `position`: a captor over it that lays everyone down,
    // a blanket, sleep letters and, for the cradle, three mobiles.
    Bed MakeBed(Vector3 position, bool cradle = false, bool allowPlush = true) {
        // The holder stays inactive until every field below is set, so the captor and the bed do
        // not come alive half wired.
        GameObject* holder = world.Create("BedHolder");
        holder->SetActive(false);
        Bed b;
        GameObject* go = world.Create(cradle ? "Cradle" : "Bed", holder->transform());
        go->transform()->SetPosition(position);
        go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
        auto* box = go->AddComponent<platform::BoxCollider>();
        // As a trigger the box notices bodies without holding them up or pushing them away, so a
        // push seen in a test comes from the bed's own rejection.
        box->SetIsTrigger(true);
        box->SetSize({1.0f, 1.0f, 1.0f});
        b.captor = go->AddComponent<CaptureCharacter>();
        b.captor->ParentAnchorWhenCaptured = go->transform();
        // All four kinds of character get the same lying pose, so one bed serves every test
        // whoever is put in it.
        b.captor->AdultAnimationWhenCaptured = b.captor->KidAnimationWhenCaptured = b.captor->BabyAnimationWhenCaptured =
            b.captor->CatAnimationWhenCaptured = CharacterAnimation::SLEEP;
        GameObject* touch = world.Create("BedTouch", go->transform());
        // The touch area lies half a unit up and just in front of the box, whose half depth is
        // 0.5.
        touch->transform()->SetLocalPosition({0.0f, 0.5f, -0.6f});
        touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(1.0f, 0.5f);
        touch->AddComponent<CaptureCharacterTouch>()->CaptureCharacter = b.captor;
        b.captor->TouchDetector = touch->GetComponent<platform::BoxTouchArea>();
        b.letters = world.Create("Letters", go->transform());
        b.blanket = world.Create("Blanket", go->transform())->transform();
        if (cradle) {
            b.cradle = go->AddComponent<Cradle>();
            b.cradle->cradleView = go->transform();
            b.cradle->bedSpread = b.blanket;
            b.cradle->sleepingZZZ = b.letters;
            b.cradle->rejectionDirection = {0.0f, 0.0f, -1.0f};
            b.cradle->rejectionForce = kBedPush;
            GameObject* mobiles = world.Create("Mobiles", go->transform());
            // Three mobiles are enough to tell a step to the next one from the wrap back to the
            // first.
            for (int i = 0; i < 3; ++i) world.Create("Mobile" + std::to_string(i), mobiles->transform());
            b.cradle->cradleDecorationsGroup = mobiles->transform();
        } else {
            b.bed = go->AddComponent<KidsBed>();
            b.bed->BedView = go->transform();
            b.bed->BedSheet = b.blanket;
            b.bed->SleepingZZZ = b.letters;
            // Both parts are positive, yet the push test expects a thing at positive x and z to
            // move towards negative x and z. The signs here are therefore not simply the direction
            // of the push.
            b.bed->rejectionDirection = {1.0f, 0.0f, 1.0f};
            b.bed->rejectionForce = kBedPush;
            // Only a KidsBed gets this setting; for the cradle the argument has no effect.
            b.bed->allowPlush = allowPlush;
            // Hidden from the start, so letters seen later mean that the bed has shown them.
            b.letters->SetActive(false);
        }
        // Switching the holder on and stepping once lets the finished bed run a frame before
        // anyone is dropped on it.
        holder->SetActive(true);
        world.Step();
        return b;
    }

    // A plush from the draggable recipe, held in the hands like the house's teddies.
    Item MakePlush(const std::string& name, Vector3 at) {
        // It is made to fit a baby's hands as well, since the baby in the cradle has to hold two
        // of these.
        Item it = MakeItem(name, at, {.hand = true, .baby = true});
        // The type and the BedPlush component go together: a bed takes in things of this type, and
        // the component records which side the plush lies on and whether it is in a bed.
        it.interactable->InteractableType = InteractableType::PLUSH;
        it.root->AddComponent<BedPlush>();
        world.Step();
        return it;
    }

    static BedPlush* PlushOf(const Item& it) { return it.root->GetComponent<BedPlush>(); }
    static bool Touchable(const Item& it) { return it.interactable->TouchCollider->enabled(); }
    // Free means that physics moves the body again and that no bed counts it as lying there.
    // PlushOf is used without a null check, so pass only items made by MakePlush.
    static bool Free(const Item& it) { return !it.interactable->Rigidbody->isKinematic() && !PlushOf(it)->isInBed; }

    // ASSERT_TRUE leaves only this helper when a drop fails; the calling test goes on, so the
    // first failure reported is the one to look at.
    void Hold(const Person& p, const Item& left, const Item& right) {
        ASSERT_TRUE(Drop(left, p, CharacterBodyPart::LEFTARM));
        ASSERT_TRUE(Drop(right, p, CharacterBodyPart::RIGHTARM));
        world.Step();
    }

    // The 0.3 s wait covers the 0.2 s in which plushes are tucked in, so callers see the settled
    // state. The result is the captor's answer at the moment of the drop, and the wait follows
    // even a refusal.
    bool LieDown(const Bed& b, const Person& p) {
        const bool taken = b.captor->OnDragEndedOverThis(p.interactable);
        world.StepSeconds(0.3f);
        return taken;
    }

    // Lets the blanket go at `scaleZ`, as the end of a drag over it does.
    void LetBlanketGo(const Bed& b, float scaleZ) {
        // The scale is set directly instead of being dragged, which lets a test hit values such as
        // 0.951 exactly. The touch-end handler then judges the blanket by it.
        b.blanket->SetLocalScale({1.0f, 1.0f, scaleZ});
        platform::PointerEventData data;
        if (b.bed) b.bed->OnBedSpreadTouchEnd(data);
        if (b.cradle) b.cradle->OnBedSpreadTouchEnd(data);
        world.Step();
    }

    // Gives the roll from -180 to 180, so a cradle leaning 10 degrees the other way reads -10 and
    // not 350.
    float RollOf(const platform::Transform* t) const {
        float z = t->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

// The bed is filled first, so the sleeper's plushes can only get their places if the two lying
// there are pushed out. The first plush dropped takes the left side and the second the right,
// which the asserts make sure of before the son lies down.
TEST_F(BedsTest, ASleeperHoldingTwoPlushesGetsThemBesideItAndTheOnesLyingThereArePushedOut) {
    Bed b = MakeBed({9.5f, 0.5f, 2.0f});
    Item oldLeft = MakePlush("OldLeft", {8.0f, 0.0f, 0.0f});
    Item oldRight = MakePlush("OldRight", {8.5f, 0.0f, 0.0f});
    ASSERT_TRUE(b.captor->OnDragEndedOverThis(oldLeft.interactable));
    ASSERT_TRUE(b.captor->OnDragEndedOverThis(oldRight.interactable));
    world.StepSeconds(0.3f);
    ASSERT_EQ(b.bed->plushInBedLeftHand, oldLeft.interactable);
    ASSERT_EQ(b.bed->plushInBedRightHand, oldRight.interactable);

    Person son = MakePerson<KidAnimations>("Son", CharacterType::Kid_Male, {10.5f, 0.0f, 0.0f});
    Item left = MakePlush("Teddy", {11.0f, 0.0f, 0.0f});
    Item right = MakePlush("Bunny", {11.5f, 0.0f, 0.0f});
    Hold(son, left, right);
    ASSERT_TRUE(LieDown(b, son));

    EXPECT_EQ(b.bed->plushInBedLeftHand, left.interactable);
    EXPECT_EQ(b.bed->plushInBedRightHand, right.interactable);
    EXPECT_EQ(PlushOf(left)->side, "Left");
    EXPECT_EQ(PlushOf(right)->side, "Right");
    // The plush now hangs on the bed's view and no longer on the sleeper's hand.
    EXPECT_EQ(left.root->transform()->parent(), b.bed->BedView);
    EXPECT_EQ(son.character->LeftHandInteractable, nullptr);
    EXPECT_EQ(son.character->RightHandInteractable, nullptr);
    EXPECT_FALSE(Touchable(left)) << "a plush under a sleeper cannot be pulled out";
    EXPECT_FALSE(Touchable(right));
    EXPECT_FALSE(left.interactable->isBusy) << "tucked in after 0.2 s";
    EXPECT_TRUE(Free(oldLeft));
    EXPECT_TRUE(Free(oldRight));
    EXPECT_TRUE(son.character->isLying);
    // 0.3 is the blanket's lower bound, the same value a finger reaches by pulling it all the way
    // down.
    EXPECT_FLOAT_EQ(b.blanket->localScale().z, 0.3f);
}

TEST_F(BedsTest, ABedWithoutPlushesPushesOutWhatTheSleeperHoldsAndABodyItemButTheCradleLetsTheBabyKeepIts) {
    struct Case {
        const char* what;
        bool cradle;
        CharacterType kind;
        bool keepsBody;
    };
    // The cradle cases are also built with plushes disallowed, to show that this changes nothing
    // there: the baby's two plushes are still taken in. The body item is kept in one case only, by
    // the baby.
    const Case cases[] = {
        {"a kid in a bed without plushes", false, CharacterType::Kid_Male, false},
        {"the baby in the cradle", true, CharacterType::Baby, true},
        {"the cat in the cradle", true, CharacterType::Cat, false},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case stands 4 units further along, at 4, 8 and 12, so the beds and things left by
        // earlier cases are out of the way.
        x += 4.0f;
        Bed b = MakeBed({x, 0.5f, 2.0f}, c.cradle, false);
        Person p = c.kind == CharacterType::Baby ? MakePerson<BabyAnimations>("Baby", c.kind, {x + 1.0f, 0.0f, 0.0f})
                   : c.kind == CharacterType::Cat ? MakePerson<CatAnimations>("Cat", c.kind, {x + 1.0f, 0.0f, 0.0f})
                                                  : MakePerson<KidAnimations>("Son", c.kind, {x + 1.0f, 0.0f, 0.0f});
        const bool baby = c.kind == CharacterType::Baby;
        Item body = MakeItem("Backpack", {x + 1.5f, 0.0f, 0.0f}, {.hand = false, .body = true, .baby = baby});
        // The cat is allowed to refuse the item, the others are not. The next line records whether
        // it is really worn, and the body checks at the end of the loop run only if it was.
        ASSERT_TRUE(Drop(body, p, CharacterBodyPart::BODY) || c.kind == CharacterType::Cat);
        const bool wore = p.character->BodyInteractable != nullptr;
        // The cat is given no plushes, so its case is only about lying down and the body item.
        if (c.kind != CharacterType::Cat) {
            Item a = MakePlush("PlushA", {x + 2.0f, 0.0f, 0.0f});
            Item d = MakePlush("PlushB", {x + 2.5f, 0.0f, 0.0f});
            Hold(p, a, d);
            ASSERT_TRUE(LieDown(b, p));
            if (c.cradle) {
                EXPECT_EQ(b.cradle->plushInBedLeftHand, a.interactable) << "the cradle always takes plushes";
                EXPECT_EQ(b.cradle->plushInBedRightHand, d.interactable);
            } else {
                EXPECT_TRUE(Free(a));
                EXPECT_TRUE(Free(d));
                EXPECT_EQ(b.bed->plushInBedLeftHand, nullptr);
            }
        } else {
            ASSERT_TRUE(LieDown(b, p));
        }
        if (wore) {
            EXPECT_EQ(p.character->BodyInteractable != nullptr, c.keepsBody);
            EXPECT_EQ(body.wearable->IsWeared, c.keepsBody);
        }
    }
}

TEST_F(BedsTest, AThirdPlushIsPushedOutButTheDropCountsAsTaken) {
    Bed b = MakeBed({9.5f, 0.5f, 2.0f});
    Item first = MakePlush("First", {8.0f, 0.0f, 0.0f});
    Item second = MakePlush("Second", {8.5f, 0.0f, 0.0f});
    Item third = MakePlush("Third", {11.0f, 0.0f, 0.0f});
    Item ball = MakeItem("Ball", {11.5f, 0.0f, 0.0f});
    EXPECT_TRUE(b.captor->OnDragEndedOverThis(first.interactable));
    EXPECT_TRUE(b.captor->OnDragEndedOverThis(second.interactable));
    // The answer is true even though both sides are full: true says that the bed has dealt with
    // the drop, not that the plush stays. The ball gets false, and yet it is pushed as well.
    EXPECT_TRUE(b.captor->OnDragEndedOverThis(third.interactable));
    EXPECT_FALSE(b.captor->OnDragEndedOverThis(ball.interactable)) << "anything else is refused";
    // A single step, so the speeds are read straight after the push, before floor or drag can slow
    // the bodies much.
    world.Step();
    EXPECT_GT(glm::length(third.interactable->Rigidbody->velocity()), 0.5f);
    EXPECT_GT(glm::length(ball.interactable->Rigidbody->velocity()), 0.5f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(PlushOf(first)->side, "Left");
    EXPECT_EQ(PlushOf(second)->side, "Right");
    EXPECT_TRUE(Free(third));
}

TEST_F(BedsTest, ACharacterOnAnOccupiedBedIsPushedTwentyTimesHarderAndOnAnOccupiedCradleNotAtAll) {
    Bed b = MakeBed({9.5f, 0.5f, 2.0f});
    Person son = MakePerson<KidAnimations>("Son", CharacterType::Kid_Male, {10.5f, 0.0f, 0.0f});
    ASSERT_TRUE(LieDown(b, son));
    // A character and a box of the same mass in the same direction from the room's middle,
    // above the floor, pushed by the occupied bed.
    Person daughter = MakePerson<KidAnimations>("Daughter", CharacterType::Kid_Female, {12.0f, 1.0f, 6.0f});
    // The box stands at x 6, z 3 and the daughter at x 12, z 6, exactly twice as far out along the
    // same line. With the same direction and the same mass, the two speeds can differ only by the
    // factor applied to characters.
    Item box = MakeItem("Box", {6.0f, 0.5f, 3.0f});
    b.bed->rejectionForce = 4.0f;  // gentle enough that the character stays below the speed limit
    world.Step();
    ASSERT_FLOAT_EQ(daughter.interactable->Rigidbody->mass(), box.interactable->Rigidbody->mass());
    // The box is pushed by a direct call, while the daughter is pushed because the occupied bed
    // refuses her. Both happen before the same step, so the two velocities have built up over
    // equal time.
    b.bed->RejectInteractable(box.interactable);
    EXPECT_FALSE(b.captor->OnDragEndedOverThis(daughter.interactable));
    world.Step();
    const Vector3 character = daughter.interactable->Rigidbody->velocity();
    const Vector3 thing = box.interactable->Rigidbody->velocity();
    // These two checks also guard the divisions below, which would mean nothing if the box had
    // hardly moved.
    ASSERT_LT(thing.x, -0.05f) << "pushed back towards the room's middle";
    ASSERT_LT(thing.z, -0.02f) << "and towards the front";
    EXPECT_NEAR(character.x / thing.x, 20.0f, 1.0f);
    EXPECT_NEAR(character.z / thing.z, 20.0f, 1.0f);

    Bed cradle = MakeBed({2.0f, 0.5f, 2.0f}, true);
    Person baby = MakePerson<BabyAnimations>("Baby", CharacterType::Baby, {3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(LieDown(cradle, baby));
    Person cat = MakePerson<CatAnimations>("Cat", CharacterType::Cat, {4.0f, 1.0f, 0.0f});
    // With gravity off and the speed set to zero, anything measured after the step would have to
    // come from the cradle.
    cat.interactable->Rigidbody->SetUseGravity(false);
    cat.interactable->Rigidbody->SetVelocity(Vector3(0.0f));
    EXPECT_FALSE(cradle.captor->OnDragEndedOverThis(cat.interactable));
    world.Step();
    EXPECT_LT(glm::length(cat.interactable->Rigidbody->velocity()), 1e-3f);
}

TEST_F(BedsTest, TheBlanketLetGoAboveNinetyFivePercentSendsTheSleeperToSleepAndAnythingLessWakesIt) {
    struct Case {
        float blanket;
        bool asleep;
    };
    // The bound itself does not count: 0.95 leaves the son awake and 0.951 puts him to sleep. The
    // cases run upwards and end with him asleep, which the voice check after the loop relies on.
    const Case cases[] = {{0.3f, false}, {0.95f, false}, {0.951f, true}, {1.0f, true}};
    Bed b = MakeBed({9.5f, 0.5f, 2.0f});
    Person son = MakePerson<KidAnimations>("Son", CharacterType::Kid_Male, {10.5f, 0.0f, 0.0f});
    ASSERT_TRUE(LieDown(b, son));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blanket);
        LetBlanketGo(b, c.blanket);
        EXPECT_EQ(son.character->isSleeping, c.asleep);
        EXPECT_EQ(b.letters->activeSelf(), c.asleep);
        // The two pairs of eyes are swapped, so exactly one of them shows in either state.
        EXPECT_EQ(son.eyesSmile->activeSelf(), c.asleep);
        EXPECT_EQ(son.eyesNormal->activeSelf(), !c.asleep);
    }
    EXPECT_TRUE(VoicePlays(&sleepingClip));

    // The cat purrs instead; the cradle shows sleep but never marks it.
    Bed cradle = MakeBed({2.0f, 0.5f, 2.0f}, true);
    Person cat = MakePerson<CatAnimations>("Cat", CharacterType::Cat, {3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(LieDown(cradle, cat));
    LetBlanketGo(cradle, 1.0f);
    EXPECT_TRUE(VoicePlays(&purringClip));
    EXPECT_TRUE(cradle.letters->activeSelf());
    EXPECT_FALSE(cat.character->isSleeping);

    // With nobody in it, letting the blanket go changes nothing.
    Bed empty = MakeBed({5.0f, 0.5f, 2.0f});
    LetBlanketGo(empty, 1.0f);
    EXPECT_FALSE(empty.letters->activeSelf());
}

TEST_F(BedsTest, OneFingerDrawsBothBlanketsUpAndDownWithinTheirBounds) {
    // The beds stand 0.6 to either side of the touch area at x = 9.5. A single detector holds both
    // of them, so one finger has to move the two blankets together.
    Bed a = MakeBed({8.9f, 0.3f, 0.0f});
    Bed b = MakeBed({10.1f, 0.3f, 0.0f});
    GameObject* touch = world.Create("BlanketTouch");
    touch->transform()->SetPosition({9.5f, 0.8f, 0.0f});
    touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(2.4f, 1.0f);
    auto* detector = touch->AddComponent<KidsBedTouchDetector>();
    detector->bed = a.bed;
    detector->secondBed = b.bed;
    world.Step();
    const Vector2 at = world.ScreenPointOf(touch->transform()->position());
    // The finger travels far more than the blanket needs in either direction, so the exact values
    // below are the bounds and not the end of the drag.
    world.DragFinger(at, at + Vector2(0.0f, -600.0f), 20);
    world.Step();
    EXPECT_FLOAT_EQ(a.blanket->localScale().z, 0.3f) << "however far down the finger goes";
    EXPECT_FLOAT_EQ(b.blanket->localScale().z, 0.3f);
    world.DragFinger(at, at + Vector2(0.0f, 600.0f), 20);
    world.Step();
    EXPECT_FLOAT_EQ(a.blanket->localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(b.blanket->localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(a.bed->bedSpreadsScaleInZ, 1.0f);
}

TEST_F(BedsTest, DraggingTheSleeperOutWakesItAndItsPlushesAreTouchableATenthOfASecondLater) {
    Bed b = MakeBed({9.5f, 0.5f, 2.0f});
    Person son = MakePerson<KidAnimations>("Son", CharacterType::Kid_Male, {10.5f, 0.0f, 0.0f});
    Item left = MakePlush("Teddy", {11.0f, 0.0f, 0.0f});
    Item right = MakePlush("Bunny", {11.5f, 0.0f, 0.0f});
    Hold(son, left, right);
    ASSERT_TRUE(LieDown(b, son));
    // Pulled right up, so that he is really asleep before he is taken out, and so that the later
    // check can tell an untouched blanket (1.0) from one drawn down again (0.3).
    LetBlanketGo(b, 1.0f);
    ASSERT_TRUE(son.character->isSleeping);

    b.captor->ReleaseCapturedCharacter(nullptr);
    EXPECT_FALSE(son.character->isLying);
    EXPECT_FALSE(son.character->isSleeping);
    EXPECT_FALSE(b.letters->activeSelf());
    EXPECT_EQ(b.bed->characterInBed, nullptr);
    EXPECT_FLOAT_EQ(b.blanket->localScale().z, 1.0f) << "the blanket stays where it was";
    // The checks fall at 0.05 s and 0.15 s after he leaves, either side of the 0.1 s delay. During
    // that time the plushes still cannot be picked up.
    world.StepSeconds(0.05f);
    EXPECT_FALSE(Touchable(left));
    world.StepSeconds(0.1f);
    EXPECT_TRUE(Touchable(left));
    EXPECT_TRUE(Touchable(right));

    // A plush taken out by a finger frees its side.
    PlushOf(left)->OnDrag();
    // Dragging the left plush must clear its own side only; the right one is still registered at
    // the end.
    EXPECT_EQ(b.bed->plushInBedLeftHand, nullptr);
    EXPECT_FALSE(PlushOf(left)->isInBed);
    EXPECT_FLOAT_EQ(left.interactable->View->transform()->localScale().x, 1.0f) << "its own size again";
    EXPECT_EQ(b.bed->plushInBedRightHand, right.interactable);
}

// The cradle leans to 10 degrees in 0.5 s, then takes 10/12 s for the swing over to -10, passing
// the middle half way. The whole rocking ends between the checks at 6.3 s and 6.45 s.
TEST_F(BedsTest, TheCradleRocksSixPointFourSecondsOnATapAndIgnoresTapsMeanwhile) {
    Bed b = MakeBed({9.5f, 0.5f, 2.0f}, true);
    platform::Transform* view = b.cradle->cradleView;
    b.cradle->OnTouchDetectorTap(nullptr);
    EXPECT_TRUE(b.cradle->isBalancing);
    EXPECT_EQ(PlayingSfx(&rockingClip), 1);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(RollOf(view), 10.0f, 0.5f);
    // Mid-way through the first leg of the swings it passes the middle.
    world.StepSeconds(5.0f / 12.0f);
    // The tolerance is wider here than at the ends, because the cradle is on the move through the
    // middle while at the ends it is turning round.
    EXPECT_NEAR(RollOf(view), 0.0f, 1.0f);
    world.StepSeconds(5.0f / 12.0f);
    EXPECT_NEAR(RollOf(view), -10.0f, 0.5f);
    // A tap on the blanket is another way to start the rocking, and it has to respect the same
    // busy flag as the touch detector.
    b.cradle->OnBedSpreadTap();
    EXPECT_EQ(PlayingSfx(&rockingClip), 1) << "a tap while rocking does nothing";
    // 0.5 s and 10/12 s have already passed, so this waits for just the rest of the first 6.3 s.
    world.StepSeconds(6.3f - 0.5f - 10.0f / 12.0f);
    EXPECT_TRUE(b.cradle->isBalancing);
    world.StepSeconds(0.15f);
    EXPECT_FALSE(b.cradle->isBalancing);
    EXPECT_NEAR(RollOf(view), 0.0f, 0.01f);
}

TEST_F(BedsTest, ATapOnTheMobileShowsTheNextOneAndWrapsAround) {
    Bed b = MakeBed({9.5f, 0.5f, 2.0f}, true);
    platform::Transform* mobiles = b.cradle->cradleDecorationsGroup;
    // Writes one digit for each mobile, 1 for shown, so "010" says both that the second is up and
    // that the others are hidden.
    const auto shown = [&] {
        std::string out;
        for (int i = 0; i < mobiles->childCount(); ++i) out += mobiles->GetChild(i)->gameObject()->activeSelf() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(shown(), "100");
    b.cradle->OnBedDecorationTap();
    EXPECT_EQ(shown(), "010");
    // Read before any step, so this is the size at which the spring starts.
    EXPECT_LT(mobiles->GetChild(1)->localScale().x, 0.5f) << "it springs up from small";
    world.StepSeconds(0.8f);
    EXPECT_NEAR(mobiles->GetChild(1)->localScale().x, 1.0f, 1e-3f);
    b.cradle->OnBedDecorationTap();
    // Two taps with no time between them go from the second mobile to the third and back to the
    // first. The spring of the one before must not hold up the next tap.
    b.cradle->OnBedDecorationTap();
    EXPECT_EQ(shown(), "100");
    EXPECT_EQ(b.cradle->actualDecoration, 0);
}

TEST_F(BedsTest, TheRockingChairRocksWhileSomeoneSitsAndSettlesAfterTheLastSwing) {
    GameObject* holder = world.Create("ChairHolder");
    holder->SetActive(false);
    GameObject* seat = world.Create("Chair", holder->transform());
    seat->transform()->SetPosition({9.5f, 0.0f, 2.0f});
    GameObject* view = world.Create("ChairView", seat->transform());
    // The captor and the chair share one object, while the rocking is seen on the child view, so
    // the seat that holds the sitter is not what gets turned in this check.
    auto* captor = seat->AddComponent<CaptureCharacter>();
    captor->ParentAnchorWhenCaptured = seat->transform();
    auto* chair = seat->AddComponent<RockinChair>();
    chair->RockingChairView = view->transform();
    holder->SetActive(true);
    world.Step();
    // Folds the angle to -180 to 180, so that a backward lean is a negative number and can be
    // compared with the lowest one found.
    const auto pitch = [&] {
        float x = view->transform()->localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    };

    Person father = MakeFather({11.0f, 0.0f, 0.0f});
    ASSERT_TRUE(captor->OnDragEndedOverThis(father.interactable));
    world.StepSeconds(0.3f);
    EXPECT_NEAR(pitch(), 10.0f, 0.5f);
    // Starting at the top of the swing and keeping the minimum over 120 steps finds the far end
    // without having to know when the chair gets there.
    float lowest = 10.0f;
    for (int i = 0; i < 120; ++i) {
        world.Step();
        lowest = std::min(lowest, pitch());
    }
    EXPECT_LT(lowest, -9.0f) << "it swings to and fro";
    // The chair has no use for other things dropped on it, so the handler has to answer false even
    // while someone sits there.
    EXPECT_FALSE(chair->OnOtherInteractableCaptured(father.interactable));

    captor->ReleaseCapturedCharacter(nullptr);
    // When the sitter leaves, up to a whole swing can still be under way. The wait therefore
    // allows a full swing, the settling after it and a small margin.
    world.StepSeconds(RockinChair::kSwingSeconds + RockinChair::kSettleSeconds + 0.05f);
    EXPECT_NEAR(pitch(), 0.0f, 0.05f) << "it ends its swing, then settles";
    // Another second with nobody in the chair shows that it stays at rest and does not begin a new
    // swing.
    world.StepSeconds(1.0f);
    EXPECT_NEAR(pitch(), 0.0f, 0.05f);
}

}  // namespace
}  // namespace rooms_test
