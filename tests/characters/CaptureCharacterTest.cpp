// Seats and beds: who a captor takes, the pose and face it gives, how it lets go, and the drag
// that pulls a seated character out with the same finger.
#include <cmath>
#include <string>
#include <vector>

#include "CharacterRig.h"
#include "characters/CaptureCharacter.h"
#include "characters/CaptureCharacterTouch.h"
#include "characters/ICaptureCharacterEvents.h"

namespace characters_test {
namespace {

// Furniture that writes down what its captor tells it.
class RecordingFurniture : public platform::Component, public ICaptureCharacterEvents {
public:
    // Calls are kept in order, so a test can check the first line, the last line or the whole
    // sequence.
    std::vector<std::string> log;
    // The answer given when the captor offers something it did not seat. False by default, so such
    // a drop stays refused.
    bool takesOthers = false;

    void OnCharacterCaptured(Interactable* i) override { Note("Captured", i); }
    void OnCharacterReleased(Interactable* i) override { Note("Released", i); }
    void OnTouchDetectorTap(Interactable* i) override { Note("Tap", i); }
    bool OnOtherInteractableCaptured(Interactable* i) override {
        Note("Other", i);
        return takesOthers;
    }
    void OnDragWithoutCapturedCharacter(Interactable*) override {}
    void OnDragCharacterOver(Interactable* i) override { Note("Over", i); }
    void OnDragCharacterExit(Interactable* i) override { Note("Exit", i); }

private:
    // Writes one line per call, such as "Captured Father"; a null interactable is written as
    // "none".
    void Note(const char* what, Interactable* i) {
        log.push_back(std::string(what) + " " + (i ? i->gameObject()->name : std::string("none")));
    }
};

// What a test needs of one built seat; furniture stays null when the seat was made without any.
struct Seat {
    CaptureCharacter* captor = nullptr;
    RecordingFurniture* furniture = nullptr;
    GameObject* object = nullptr;
};

class CaptureCharacterTest : public CharacterRig {
protected:
    platform::AudioClip capturedClip = testing_support::TestClip("captured");

    void SetUp() override {
        CharacterRig::SetUp();
        sounds->OnCharacterCaptured = &capturedClip;
    }

    // A seat on the floor at `position`: a receiver box over it, a touch area in front of
    // whoever sits there, a pose per kind at a height of its own, and furniture if asked.
    Seat MakeSeat(Vector3 position, CharacterType takes = CharacterType::Any, bool withFurniture = true) {
        GameObject* holder = world.Create("SeatHolder");
        // The seat is put together under an inactive holder, so its components start working only
        // when the holder is switched on below, with the anchor, the mask, the positions and the
        // touch area already set.
        holder->SetActive(false);
        Seat s;
        s.object = world.Create("Seat", holder->transform());
        s.object->transform()->SetPosition(position);
        s.object->SetLayer(InteractableDragAndDrop::kReceiverLayer);
        auto* box = s.object->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({0.6f, 1.0f, 0.6f});
        box->SetCenter({0.0f, 0.5f, 0.0f});
        if (withFurniture) s.furniture = s.object->AddComponent<RecordingFurniture>();
        s.captor = s.object->AddComponent<CaptureCharacter>();
        s.captor->ParentAnchorWhenCaptured = s.object->transform();
        s.captor->CharacterType = takes;
        // Four different heights let a test tell from the local y alone which kind's position was
        // used: 0.1 for an adult, 0.2 for a kid, 0.3 for a baby and 0.4 for a cat.
        s.captor->AdultPositionWhenCaptured = {0.0f, 0.1f, 0.0f};
        s.captor->KidPositionWhenCaptured = {0.0f, 0.2f, 0.0f};
        s.captor->BabyPositionWhenCaptured = {0.0f, 0.3f, 0.0f};
        s.captor->CatPositionWhenCaptured = {0.0f, 0.4f, 0.0f};
        GameObject* touch = world.Create("SeatTouch", s.object->transform());
        touch->transform()->SetLocalPosition({0.0f, 0.7f, -0.6f});
        auto* area = touch->AddComponent<platform::BoxTouchArea>();
        area->size = Vector2(0.8f, 1.0f);
        touch->AddComponent<CaptureCharacterTouch>()->CaptureCharacter = s.captor;
        s.captor->TouchDetector = area;
        holder->SetActive(true);
        world.Step();
        return s;
    }

    // Pairs each kind with its animation component and a name that later shows up in the
    // furniture's log. A kind without a case of its own is built as a cat.
    Person MakeKind(CharacterType kind, Vector3 at) {
        switch (kind) {
            case CharacterType::Adult_Male: return MakePerson<AdultAnimations>("Father", kind, at);
            case CharacterType::Adult_Female: return MakePerson<AdultAnimations>("Mother", kind, at);
            case CharacterType::Kid_Male: return MakePerson<KidAnimations>("Son", kind, at);
            case CharacterType::Baby: return MakePerson<BabyAnimations>("Baby", kind, at);
            default: return MakePerson<CatAnimations>("Cat", kind, at);
        }
    }
};

TEST_F(CaptureCharacterTest, TheMaskAndAnOccupantDecideWhoIsSeatedAndTheRestGoesToTheFurniture) {
    struct Row {
        CharacterType mask;
        bool occupied;  // the father sits there already
        CharacterType dropped;
        bool seated;
    };
    // A drop can fail in two ways. The son fails the Any_Adult mask on an empty seat; the mother
    // passes the Any mask but finds the father sitting there. Both must end as an "Other" line in
    // the log, while a seated character gives "Captured".
    const Row rows[] = {
        {CharacterType::Any_Adult, false, CharacterType::Kid_Male, false},
        {CharacterType::Any_Adult, false, CharacterType::Adult_Female, true},
        {CharacterType::Any, true, CharacterType::Adult_Female, false},
        {CharacterType::Cat, false, CharacterType::Cat, true},
        {CharacterType::Cat, false, CharacterType::Baby, false},
        {CharacterType::Cat_Or_Baby, false, CharacterType::Baby, true},
    };
    float x = 6.0f;
    for (const Row& row : rows) {
        // Each row gets its own seat 1.5 units further along, wider than the 0.6 receiver box, so
        // the seats of earlier rows do not overlap it.
        x += 1.5f;
        Seat seat = MakeSeat({x, 0.0f, 1.5f}, row.mask);
        if (row.occupied) {
            Person sitter = MakeFather({x, 0.0f, 0.0f});
            // The sitter is seated through the same call that is under test; if that fails, the
            // row would prove nothing about an occupied seat.
            ASSERT_TRUE(seat.captor->OnDragEndedOverThis(sitter.interactable));
        }
        Person dropped = MakeKind(row.dropped, {x, 0.0f, -1.0f});
        // Drops the "Captured Father" line of an occupied row, so the first line left belongs to
        // the character dropped below.
        seat.furniture->log.clear();
        // The furniture is asked about a refused character and answers false here, so the captor's
        // own result must be false as well.
        EXPECT_EQ(seat.captor->OnDragEndedOverThis(dropped.interactable), row.seated) << CharacterTypeName(row.dropped);
        EXPECT_EQ(dropped.character->IsCaptured, row.seated) << CharacterTypeName(row.dropped);
        const std::string expected = std::string(row.seated ? "Captured " : "Other ") + dropped.root->name;
        ASSERT_FALSE(seat.furniture->log.empty());
        EXPECT_EQ(seat.furniture->log.front(), expected);
    }
}

TEST_F(CaptureCharacterTest, ASeatedCharacterSitsStillAndSmilesWithItsMouthAndStandsIdleWhenLetGo) {
    Seat seat = MakeSeat({9.5f, 0.0f, 1.5f});
    Person father = MakeFather();
    ASSERT_TRUE(seat.captor->OnDragEndedOverThis(father.interactable));
    world.Step();

    EXPECT_TRUE(seat.captor->IsSomeoneCaptured());
    EXPECT_EQ(seat.captor->characterCaptured, father.interactable);
    // The link is kept on both sides: the seat knows its character and the character its captor.
    // The release below must clear both.
    EXPECT_EQ(father.character->characterCaptor, seat.captor);
    EXPECT_FALSE(father.character->CanCatchInteractables);
    EXPECT_EQ(father.state(), "Adult Idle Sit");
    EXPECT_TRUE(father.character->isSitting);
    EXPECT_TRUE(father.eyesSmile->activeSelf());
    EXPECT_FALSE(father.eyesNormal->activeSelf());
    EXPECT_TRUE(father.mouth->activeSelf());
    EXPECT_EQ(father.root->transform()->parent(), seat.object->transform());
    // The anchor is the seat's own transform, so the local height is the adult position's 0.1 set
    // in MakeSeat.
    EXPECT_NEAR(father.root->transform()->localPosition().y, 0.1f, 1e-4f);
    EXPECT_TRUE(father.interactable->Rigidbody->isKinematic());
    // While seated, the character's own touch collider is off and the seat's touch area is on, so
    // a finger reaches the character through the seat. The release must swap them back, or the
    // character could no longer be picked up directly.
    EXPECT_FALSE(father.interactable->TouchCollider->enabled());
    EXPECT_FALSE(father.interactable->BetweenInteractablesCollider->enabled());
    EXPECT_TRUE(seat.captor->TouchDetector->enabled());
    EXPECT_TRUE(father.interactable->IsHeldElsewhere());
    EXPECT_TRUE(Played(sounds->OnCharacterCaptured));

    // One call has to undo the pose, the face, the body and collider settings and both links; the
    // checks below go through them again with the opposite result.
    seat.captor->ReleaseCapturedCharacter(nullptr);
    world.Step();
    EXPECT_FALSE(seat.captor->IsSomeoneCaptured());
    EXPECT_FALSE(father.character->IsCaptured);
    EXPECT_EQ(father.character->characterCaptor, nullptr);
    EXPECT_TRUE(father.character->CanCatchInteractables);
    EXPECT_EQ(father.state(), "Adult Idle");
    EXPECT_TRUE(father.eyesNormal->activeSelf());
    EXPECT_FALSE(father.mouth->activeSelf());
    EXPECT_FALSE(father.interactable->Rigidbody->isKinematic());
    EXPECT_TRUE(father.interactable->TouchCollider->enabled());
    EXPECT_FALSE(seat.captor->TouchDetector->enabled());
    // Only the last line is checked, as the log still holds the capture from before.
    EXPECT_EQ(seat.furniture->log.back(), "Released Father");
}

TEST_F(CaptureCharacterTest, EachKindTakesItsOwnPlaceAndPose) {
    struct Row {
        CharacterType kind;
        float height;
        const char* state;
    };
    // The baby has no sitting state: it keeps its pose and still counts as sitting.
    const Row rows[] = {{CharacterType::Adult_Male, 0.1f, "Adult Idle Sit"},
                        {CharacterType::Kid_Male, 0.2f, "Kid Idle Sit"},
                        {CharacterType::Baby, 0.3f, "Baby Idle"},
                        {CharacterType::Cat, 0.4f, "Cat Idle Sit"}};
    float x = 6.0f;
    for (const Row& row : rows) {
        x += 1.5f;
        Seat seat = MakeSeat({x, 0.0f, 1.5f});
        Person p = MakeKind(row.kind, {x, 0.0f, -1.0f});
        ASSERT_TRUE(seat.captor->OnDragEndedOverThis(p.interactable));
        world.Step();
        // The heights repeat those in MakeSeat, so a kind that took another kind's position would
        // miss by at least 0.1.
        EXPECT_NEAR(p.root->transform()->localPosition().y, row.height, 1e-4f) << CharacterTypeName(row.kind);
        EXPECT_EQ(p.state(), row.state);
        EXPECT_TRUE(p.character->isSitting) << CharacterTypeName(row.kind);
    }
}

TEST_F(CaptureCharacterTest, ADragThatBeginsOnTheSeatCarriesTheCharacterOutInTheSameGesture) {
    Seat seat = MakeSeat({9.5f, 0.0f, 1.5f});
    Person father = MakeFather();
    ASSERT_TRUE(seat.captor->OnDragEndedOverThis(father.interactable));
    world.Step();

    // The press lands on the centre of the seat's touch area, not on the father, whose own touch
    // collider is off. The seat has to release him and hand the running gesture over to his drag.
    Grab(world.ScreenPointOf(seat.captor->TouchDetector->worldCenter()), 4);
    EXPECT_FALSE(seat.captor->IsSomeoneCaptured());
    EXPECT_FALSE(father.character->IsCaptured);
    // Asserted because the next lines read through this pointer.
    ASSERT_NE(father.interactable->DragAndDrop, nullptr);
    EXPECT_TRUE(father.interactable->DragAndDrop->IsDragging);
    // He must leave the seat's transform as well, or he would still move along with the furniture
    // while being dragged.
    EXPECT_NE(father.root->transform()->parent(), seat.object->transform());
    // Carried away from the seat and let go there, it stays free; let go over the seat, it
    // would sit down again.
    const Vector2 away = world.ScreenPointOf({7.0f, 1.0f, 0.0f});
    // The pointer shifts by one pixel from step to step, with x offsets 0, 1, 0, 1, so every step
    // brings a real move. Thirty steps give the father time to get away from the seat before the
    // finger lifts.
    for (int i = 0; i < 30; ++i) {
        world.Move(away + Vector2(static_cast<float>(i % 2), 0.0f));
        world.Step();
    }
    world.Release();
    world.Step();
    EXPECT_FALSE(father.interactable->DragAndDrop->IsDragging);
    EXPECT_FALSE(father.character->IsCaptured);
    EXPECT_FALSE(seat.captor->IsSomeoneCaptured());
}

TEST_F(CaptureCharacterTest, ASeatedCharacterTakesAHatButItsHandsTakeNothingUnlessTheSeatAllowsIt) {
    Seat seat = MakeSeat({9.5f, 0.0f, 1.5f});
    Person father = MakeFather();
    ASSERT_TRUE(seat.captor->OnDragEndedOverThis(father.interactable));
    // The hat can go only on a head, while the cup is made for a hand, so the two drops below test
    // different body parts of the same seated father.
    Item hat = MakeItem("Hat", {8.0f, 0.2f, 0.0f}, {.head = true, .hand = false});
    Item cup = MakeItem("Cup", {8.5f, 0.2f, 0.0f}, {.hand = true});
    world.Step();
    EXPECT_TRUE(Drop(hat, father, CharacterBodyPart::HEAD));
    // Sitting down turned CanCatchInteractables off, and the cup meets that refusal; the hat above
    // was still accepted.
    EXPECT_FALSE(Drop(cup, father, CharacterBodyPart::RIGHTARM));

    seat.captor->ReleaseCapturedCharacter(nullptr);
    // The flag is set while the seat is empty and the father then sits down anew, so the test
    // covers the value in force at the moment of capture, not a change made under someone already
    // seated.
    seat.captor->AllowCharacterCatch = true;
    ASSERT_TRUE(seat.captor->OnDragEndedOverThis(father.interactable));
    EXPECT_TRUE(Drop(cup, father, CharacterBodyPart::RIGHTARM));
}

TEST_F(CaptureCharacterTest, WithoutFurnitureASeatOnlyPosesAndRefusesEverythingElse) {
    // The last argument leaves the furniture out, so the captor has nobody to pass a refused drop
    // to and must answer false itself.
    Seat seat = MakeSeat({9.5f, 0.0f, 1.5f}, CharacterType::Any_Adult, false);
    Person son = MakeKind(CharacterType::Kid_Male, {8.0f, 0.0f, 0.0f});
    Person father = MakeFather();
    Person mother = MakeKind(CharacterType::Adult_Female, {11.0f, 0.0f, 0.0f});
    Item cup = MakeItem("Cup", {8.5f, 0.2f, 0.0f});
    world.Step();
    // Three different reasons for refusal follow: the cup is no character, the son does not match
    // the mask, and the mother matches it but comes after the father has sat down. Her drop must
    // therefore stay after his.
    EXPECT_FALSE(seat.captor->OnDragEndedOverThis(cup.interactable));
    EXPECT_FALSE(seat.captor->OnDragEndedOverThis(son.interactable));
    EXPECT_TRUE(seat.captor->OnDragEndedOverThis(father.interactable));
    EXPECT_FALSE(seat.captor->OnDragEndedOverThis(mother.interactable));
    EXPECT_FALSE(mother.character->IsCaptured);
}

TEST_F(CaptureCharacterTest, HoverAndTapsReachTheFurnitureOnlyForWhoCanSitThere) {
    Seat seat = MakeSeat({9.5f, 0.0f, 1.5f}, CharacterType::Any_Adult);
    Person father = MakeFather();
    Person son = MakeKind(CharacterType::Kid_Male, {8.0f, 0.0f, 0.0f});
    world.Step();
    // The son does not match the Any_Adult mask, so his hover must leave no line in the log; the
    // father's hover and exit leave one each.
    seat.captor->OnDraggingOver(son.interactable);
    seat.captor->OnDraggingOver(father.interactable);
    seat.captor->OnDragExit(father.interactable);
    ASSERT_TRUE(seat.captor->OnDragEndedOverThis(father.interactable));
    // Taken: nobody else hovers over it now.
    seat.captor->OnDraggingOver(father.interactable);
    world.Step();
    // Press and release at the same point, one step apart and with no move between, make a tap and
    // not a drag, so the father must still be seated at the end.
    world.Press(world.ScreenPointOf(seat.captor->TouchDetector->worldCenter()));
    world.Step();
    world.Release();
    world.Step();
    // The whole log is compared, so an extra line fails the test too: neither the son's hover nor
    // the father's second hover, made once he is seated, may appear.
    const std::vector<std::string> expected{"Over Father", "Exit Father", "Captured Father", "Tap Father"};
    EXPECT_EQ(seat.furniture->log, expected);
    EXPECT_TRUE(father.character->IsCaptured);
}

}  // namespace
}  // namespace characters_test

namespace characters_test {
namespace {

TEST_F(CaptureCharacterTest, TheSeatsTouchAreaStaysUprightWhileTheFurnitureRocks) {
    Seat seat = MakeSeat({9.5f, 0.0f, 1.5f});
    Person father = MakeFather();
    ASSERT_TRUE(seat.captor->OnDragEndedOverThis(father.interactable));
    // Tilts the seat by 20 degrees around z, as rocking furniture would; the touch area is its
    // child and would tilt with it if nothing turned it back.
    seat.object->transform()->SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
    world.Step();
    const platform::Quaternion upright = seat.captor->TouchDetector->transform()->rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. Left tilted
    // by 20 degrees, the area would give cos(10°), about 0.985, far outside the tolerance.
    EXPECT_NEAR(std::fabs(glm::dot(upright, platform::math::kIdentity)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace characters_test
