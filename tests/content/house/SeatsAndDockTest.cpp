// The seats and the dock in the real house: every seat is where docs/scene-seats.md says, a
// character carried over the sofa by a finger sits down and is lifted out again from its seat,
// a seated character gathered into the dock from another room is back in its seat when its
// room is entered, and the dock appears when play starts and fits every screen beside the
// room arrows.
#include <string>
#include <vector>

#include "HouseFixture.h"
#include "characters/CaptureCharacter.h"
#include "characters/Character.h"
#include "characters/CharacterSelectionButton.h"
#include "characters/CharacterSelectionDock.h"
#include "characters/CharacterSelectionDockSlider.h"
#include "kits/EffectsController.h"
#include "platform/camera/Screen.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "support/AllocCounter.h"
#include "support/GameFixture.h"
#include "ui/GameUIManager.h"

namespace {

using namespace house_testing;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Each test starts in the Playing state with room 1, the living room, in view. The helpers find
// characters, seats and the dock by name, path or type, and CarryTo plays the finger between a
// press and a release made by the test itself.
class SeatsAndDockTest : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        GameManager::instance()->SetGameState(GameState::Playing);
        ShowRoom(1);
    }

    // Goes through the character list of each room, so a character is found in whichever room it
    // belongs to at the moment. A name in no list gives null, which most callers here use without
    // a check.
    Character* Member(const char* name) const {
        for (RoomController* room : layout.rooms)
            for (Character* c : room->RoomCharacters)
                if (c->gameObject()->name == name) return c;
        return nullptr;
    }
    // The path is relative to the room's RoomView, with slashes between parent and child. A wrong
    // path gives null, so a test can name the missing seat instead of crashing.
    CaptureCharacter* Seat(int room, const std::string& path) const {
        platform::Transform* t = layout.rooms[static_cast<std::size_t>(room)]->RoomView->Find(path);
        return t ? t->gameObject()->GetComponent<CaptureCharacter>() : nullptr;
    }
    CharacterSelectionDock* Dock() { return world.engine().FindObjectOfType<CharacterSelectionDock>(true); }

    // Moves the finger to `to` in a few steps and holds it there while the carried thing
    // catches up, stirring a pixel so the receivers behind it are looked up where it is.
    void CarryTo(Vector2 from, Vector2 to) {
        // The finger must already be down at `from`, or the first move is a jump. Step i covers
        // i/10 of the way: i = 5 is half way and i = 10 lands exactly on `to`.
        for (int i = 1; i <= 10; ++i) {
            world.Move(from + (to - from) * (static_cast<float>(i) / 10.0f));
            world.Step();
        }
        // The x offset alternates between 0 and 1, so every frame has a real move. The last one, i
        // = 29, leaves the finger one pixel to the right of `to`, and that is where a release then
        // happens.
        for (int i = 0; i < 30; ++i) {
            world.Move(to + Vector2(static_cast<float>(i % 2), 0.0f));
            world.Step();
        }
    }
};

TEST_F(SeatsAndDockTest, EverySeatIsACaptorOnItsFurnitureAndTheCatBedTakesOnlyTheCatToSleep) {
    struct Row {
        // `room` is an index into layout.rooms. There is no column for the adult pose, because
        // SIT_DOWN is expected of every seat, the cat bed included.
        int room;
        const char* path;
        CharacterType takes;
        CharacterAnimation catPose;
    };
    const Row rows[] = {
        {1, "Sofa/SofaSeatLeft", CharacterType::Any, CharacterAnimation::SIT_DOWN},
        {1, "Sofa/SofaSeatMiddle", CharacterType::Any, CharacterAnimation::SIT_DOWN},
        {1, "Sofa/SofaSeatRight", CharacterType::Any, CharacterAnimation::SIT_DOWN},
        {1, "CatBed/CatBedSeat", CharacterType::Cat, CharacterAnimation::SLEEP},
        {0, "KitchenChairLeft/KitchenChairLeftSeat", CharacterType::Any, CharacterAnimation::SIT_DOWN},
        {0, "KitchenChairRight/KitchenChairRightSeat", CharacterType::Any, CharacterAnimation::SIT_DOWN},
        {0, "KitchenChairBack/KitchenChairBackSeat", CharacterType::Any, CharacterAnimation::SIT_DOWN},
        {2, "KidsChair/KidsChairSeat", CharacterType::Any, CharacterAnimation::SIT_DOWN},
        {6, "GardenBench/GardenBenchSeatLeft", CharacterType::Any, CharacterAnimation::SIT_DOWN},
        {6, "GardenBench/GardenBenchSeatRight", CharacterType::Any, CharacterAnimation::SIT_DOWN},
    };
    for (const Row& row : rows) {
        CaptureCharacter* seat = Seat(row.room, row.path);
        // Stops the test here, since the checks below go through the pointer.
        ASSERT_NE(seat, nullptr) << row.path;
        EXPECT_EQ(seat->CharacterType, row.takes) << row.path;
        EXPECT_EQ(seat->CatAnimationWhenCaptured, row.catPose) << row.path;
        EXPECT_EQ(seat->AdultAnimationWhenCaptured, CharacterAnimation::SIT_DOWN) << row.path;
        EXPECT_EQ(seat->gameObject()->layer(), InteractableDragAndDrop::kReceiverLayer) << row.path;
        EXPECT_TRUE(seat->GetComponent<platform::Collider>()->isTrigger()) << row.path;
        ASSERT_NE(seat->TouchDetector, nullptr) << row.path;
        EXPECT_FALSE(seat->TouchDetector->enabled()) << row.path << ": touchable only while someone sits";
    }
    CharacterSelectionDock* dock = Dock();
    ASSERT_NE(dock, nullptr);
    // Six buttons for the six names below; a new family member needs both changed.
    EXPECT_EQ(dock->characterSelectionButtons.Count(), 6u);
    for (const char* name : {"Father", "Mother", "Son", "Daughter", "Baby", "Cat"}) {
        ASSERT_NE(Member(name), nullptr) << name;
        ASSERT_NE(Member(name)->selectionButton, nullptr) << name;
        // The std::string is needed for the join: two plain character pointers cannot be added.
        EXPECT_EQ(Member(name)->selectionButton->gameObject()->name, std::string("DockButton") + name);
    }
}

TEST_F(SeatsAndDockTest, AFatherCarriedOverTheSofaSitsDownAndADragOnHisSeatLiftsHimOut) {
    Character* father = Member("Father");
    CaptureCharacter* middle = Seat(1, "Sofa/SofaSeatMiddle");
    const Vector2 from = world.ScreenPointOf(father->interactable->TouchCollider->worldCenter());
    // The detector is disabled while the seat is empty, but only its position is read here, to aim
    // the finger.
    const Vector2 over = world.ScreenPointOf(middle->TouchDetector->worldCenter());
    world.Press(from);
    world.Step();
    CarryTo(from, over);
    world.Release();
    world.StepSeconds(0.5f);
    ASSERT_TRUE(father->IsCaptured);
    // The captor is read from the father instead of being compared with `middle`: any seat whose
    // parent is the sofa passes.
    CaptureCharacter* seat = father->characterCaptor;
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->gameObject()->transform()->parent()->gameObject()->name, "Sofa");
    EXPECT_TRUE(father->isSitting);
    EXPECT_EQ(father->transform()->parent(), seat->transform());

    // The press aims at the seat's detector, not at the father's own collider as before, because
    // the seat is what starts the drag once he sits.
    const Vector2 onSeat = world.ScreenPointOf(seat->TouchDetector->worldCenter());
    world.Press(onSeat);
    world.Step();
    // Moves 350 pixels left and 120 down, away from the sofa, so that the release does not seat
    // him again.
    CarryTo(onSeat, onSeat + Vector2(-350.0f, -120.0f));
    // Checked with the finger still down: the one press on the seat must have turned into a drag
    // of the father and freed the seat.
    EXPECT_TRUE(father->interactable->DragAndDrop->IsDragging);
    EXPECT_FALSE(seat->IsSomeoneCaptured());
    world.Release();
    world.StepSeconds(1.0f);
    EXPECT_FALSE(father->IsCaptured);
    EXPECT_FALSE(father->isSitting);
    EXPECT_EQ(father->transform()->parent(), layout.rooms[1]->InteractablesGroup);
}

TEST_F(SeatsAndDockTest, ASeatedFatherGatheredIntoTheDockElsewhereIsInHisSeatAgainWhenTheLivingRoomIsEntered) {
    Character* father = Member("Father");
    CaptureCharacter* seat = Seat(1, "Sofa/SofaSeatLeft");
    // Seats him by calling the seat directly, without a finger; the seat has to accept him or the
    // rest tests nothing.
    ASSERT_TRUE(seat->OnDragEndedOverThis(father->interactable));
    SceneController* scene = SceneController::instance();
    CharacterSelectionDockSlider* slider = Dock()->slider;
    slider->ShowDockAfterIntroduction();

    // The argument is a step, not a room index: 1 leads from room 1 to room 2, and the -1 further
    // down leads back.
    scene->ChangeRoom(1);
    world.StepSeconds(1.5f);
    slider->OpenDock();
    world.StepSeconds(1.0f);
    EXPECT_TRUE(father->isCharacterInDock);
    // The seat is free while he is in the dock; oldCharacterCaptor is what still ties him to it.
    EXPECT_FALSE(seat->IsSomeoneCaptured());
    EXPECT_EQ(father->oldCharacterCaptor, seat);
    EXPECT_TRUE(layout.rooms[1]->RoomCharacters.Contains(father)) << "shown in the dock, he still lives in the living room";

    // CloseDock is not called: changing the room has to shut the drawer and put him back by
    // itself.
    scene->ChangeRoom(-1);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(slider->dockOpened);
    EXPECT_FALSE(father->isCharacterInDock);
    EXPECT_TRUE(father->IsCaptured);
    EXPECT_EQ(father->characterCaptor, seat);
    EXPECT_EQ(father->transform()->parent(), seat->transform());
    EXPECT_TRUE(father->isSitting);
    EXPECT_NEAR(father->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(SeatsAndDockTest, AnOpenDockAndASeatedFamilyAllocateNothingFrameAfterFrame) {
    // Both sit in the room in view, and the dock is opened there too, so they should stay seated
    // while the others go into the dock.
    ASSERT_TRUE(Seat(1, "Sofa/SofaSeatRight")->OnDragEndedOverThis(Member("Mother")->interactable));
    ASSERT_TRUE(Seat(1, "CatBed/CatBedSeat")->OnDragEndedOverThis(Member("Cat")->interactable));
    CharacterSelectionDockSlider* slider = Dock()->slider;
    slider->ShowDockAfterIntroduction();
    world.StepSeconds(1.2f);
    slider->OpenDock();
    world.StepSeconds(3.0f);  // the buttons have popped and the blinks have started
    // Counting starts only here, after the opening and its one-time allocations are over. Moved
    // further up, the scope would count those as well.
    testing_support::AllocationScope scope;
    world.Step(600);
    EXPECT_EQ(scope.Count(), 0u);
    // Shows that the frames counted really had an open dock and a seated cat, since an idle scene
    // could also give zero.
    EXPECT_TRUE(Member("Son")->isCharacterInDock);
    EXPECT_TRUE(Member("Cat")->IsCaptured);
}

TEST_F(SeatsAndDockTest, ACharacterLostInTheRoomItMovedToComesBackInThatRoom) {
    SceneController* scene = SceneController::instance();
    scene->ChangeRoom(1);
    world.StepSeconds(1.5f);
    Character* father = Member("Father");
    father->MoveToNewRoom(2);  // as a pull from the dock does
    ASSERT_TRUE(layout.rooms[2]->RoomCharacters.Contains(father));
    world.StepSeconds(1.0f);
    // The range is 4.75 to either side of the centre of room 2, which lies at 2 * kRoomSpacing.
    EXPECT_NEAR(father->transform()->position().x, 2 * kRoomSpacing, 4.75f) << "the living room leaves him be";

    father->transform()->SetPosition(Vector3(2 * kRoomSpacing, -2.0f, 0.0f));  // through the floor
    world.StepSeconds(2.0f);
    const Vector3 p = father->transform()->position();
    // He has to come back in room 2, the one he moved to. The lower bound of -0.1 leaves a little
    // slack around a floor at height 0.
    EXPECT_NEAR(p.x, 2 * kRoomSpacing, 4.75f);
    EXPECT_GT(p.y, -0.1f);
    // No longer busy, so the return has finished and he can be used again.
    EXPECT_FALSE(father->interactable->GetBusy());
}

// The whole play scene: the dock slides in when play starts, and on every screen from 4:3 to
// 21:9 the open drawer's handle and buttons stay on screen and clear of the room arrows.
class DockOnScreensTest : public testing_support::WorldTest {};

// Expects `lo` and `hi` to be sorted on both axes. The comparisons are strict, so touching edges
// do not count: with a.xMax() at 100, a box starting at x = 100 does not overlap.
bool Overlaps(const platform::UiRect& a, Vector2 lo, Vector2 hi) {
    return lo.x < a.xMax() && hi.x > a.xMin() && lo.y < a.yMax() && hi.y > a.yMin();
}

TEST_F(DockOnScreensTest, TheDockAppearsWhenPlayStartsAndFitsEveryScreenBesideTheArrows) {
    ASSERT_TRUE(testing_support::LoadPlaySceneAtTheTitle(world));
    CharacterSelectionDock* dock = world.engine().FindObjectOfType<CharacterSelectionDock>(true);
    ASSERT_NE(dock, nullptr);
    CharacterSelectionDockSlider* slider = dock->slider;
    // The drawer has three heights: below collapsedPosition it is hidden, at collapsedPosition
    // only put away, as checked after the tap on play, and then open.
    EXPECT_LT(slider->dockTransform->localPosition().y, slider->collapsedPosition) << "out of sight on the title";
    GameUIManager::instance()->OnTapOnPlayButton();
    world.StepSeconds(1.5f);
    EXPECT_NEAR(slider->dockTransform->localPosition().y, slider->collapsedPosition, 1e-3f);

    // A tap on the handle opens it; a pull on the son's button brings him out in a puff.
    world.Press(world.ScreenPointOf(dock->dockButton->gameObject()->GetComponent<platform::BoxTouchArea>()->worldCenter()));
    world.Step();
    world.Release();
    world.StepSeconds(1.2f);
    ASSERT_TRUE(slider->dockOpened);
    const EffectsController* effects = EffectsController::instance();
    ASSERT_NE(effects, nullptr);
    const int puffs = effects->numDust;
    // Fetched before the pull, so the checks afterwards do not depend on which button is first by
    // then.
    Character* son = dock->activeButtons.front()->originalCharacter;
    Vector2 at = world.ScreenPointOf(dock->activeButtons.front()->touchDetector->worldCenter());
    world.Press(at);
    world.Step();
    // Ten moves of 15 pixels pull the finger 150 pixels up, out of the dock.
    for (int i = 0; i < 10; ++i) {
        at.y += 15.0f;
        world.Move(at);
        world.Step();
    }
    EXPECT_FALSE(son->isCharacterInDock);
    EXPECT_NE(effects->numDust, puffs) << "a puff of smoke where the character comes out";
    world.Release();
    world.StepSeconds(1.0f);
    // Shut again, so that each screen below starts from a closed drawer.
    slider->CloseDock(false);
    world.StepSeconds(0.6f);

    // The shapes are 4:3, 16:9 and 21:9 (2520 / 1080 = 2.33).
    const Vector2 screens[] = {{1024.0f, 768.0f}, {1280.0f, 720.0f}, {2520.0f, 1080.0f}};
    for (const Vector2 size : screens) {
        platform::Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
        // The UI keeps a screen size of its own. Both must be set, or the arrows' rectangles and
        // the projected corners would belong to different screens.
        platform::UiModule::Of(world.engine()).screen = {size.x, size.y};
        world.Step(2);
        slider->OpenDock();
        world.StepSeconds(1.5f);
        const std::string where = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
        std::vector<const platform::BoxTouchArea*> areas{dock->dockButton->gameObject()->GetComponent<platform::BoxTouchArea>()};
        for (const CharacterSelectionButton* b : dock->activeButtons)
            areas.push_back(b->touchDetector->gameObject()->GetComponent<platform::BoxTouchArea>());
        // The handle and at least one button; with no active buttons the loop would pass on the
        // handle alone.
        ASSERT_GE(areas.size(), 2u) << where;
        for (const platform::BoxTouchArea* area : areas) {
            const platform::Transform* t = area->transform();
            // Two opposite corners of the area, offset minus and plus half its size, are taken
            // from local space through the world to screen pixels.
            const Vector2 half = area->size * 0.5f;
            const Vector2 a = world.ScreenPointOf(t->TransformPoint(Vector3(area->offset - half, 0.0f)));
            const Vector2 b = world.ScreenPointOf(t->TransformPoint(Vector3(area->offset + half, 0.0f)));
            // Sorted on each axis, because Overlaps and the bounds below need the lower corner
            // first whichever way the projection turns them.
            const Vector2 lo = glm::min(a, b), hi = glm::max(a, b);
            const std::string name = where + " " + t->gameObject()->Path();
            EXPECT_GE(lo.x, 0.0f) << name;
            EXPECT_LE(hi.x, size.x) << name;
            // Sideways an area must fit entirely, but only its top edge has to be above the bottom
            // of the screen. At 1280x720, x stays within 0 to 1280 and the top edge between 0 and
            // 360.
            EXPECT_GT(hi.y, 0.0f) << name;
            EXPECT_LT(hi.y, size.y * 0.5f) << name << ": the dock keeps to the bottom of the screen";
            for (GameObject* arrow : {GameUIManager::instance()->LeftArrow, GameUIManager::instance()->RightArrow})
                EXPECT_FALSE(Overlaps(arrow->GetComponent<platform::RectTransform>()->screenRect(), lo, hi))
                    << name << " covers " << arrow->name;
        }
        slider->CloseDock(false);
        world.StepSeconds(0.6f);
    }
}

}  // namespace
