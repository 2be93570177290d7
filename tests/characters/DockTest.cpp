// The character dock on a small house: three rooms, the family of six in them, the dock built
// by the game's own recipe in front of the test camera. What the row shows, the pull up into
// the room, the put-away, the receiver boxes, and the drawer under the finger.
#include <algorithm>
#include <string>
#include <vector>

#include "CharacterRig.h"
#include "characters/CharacterSelectionButton.h"
#include "characters/CharacterSelectionDetector.h"
#include "characters/CharacterSelectionDock.h"
#include "characters/CharacterSelectionDockSlider.h"
#include "content/dock/Dock.h"
#include "content/house/House.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/TouchArea.h"

namespace characters_test {
namespace {

// SetUp leaves the living room, number 1, on screen and the drawer closed. Tests then work the
// dock through the finger, the slider or a detector, and read the outcome from the button row, the
// room lists and the drawer's height. Moves are given in dock units and turned into pixels with
// PixelsPerUnit where distance matters.
class DockTest : public CharacterRig {
protected:
    // Long enough to be still playing when a test looks.
    platform::AudioClip openClip = testing_support::TestClip("open", 5.0f);
    platform::AudioClip closeClip = testing_support::TestClip("close", 5.0f);
    platform::AudioClip putAwayClip = testing_support::TestClip("putaway", 5.0f);
    content::HouseLayout house;
    SceneController* scene = nullptr;
    CharacterSelectionDock* dock = nullptr;
    CharacterSelectionDockSlider* slider = nullptr;
    // Member hands out references into this vector. Join may move its contents when it grows, so
    // the references hold because the joins are done by the end of SetUp.
    std::vector<Person> family;

    void SetUp() override {
        CharacterRig::SetUp();
        // The dock borrows sounds whose names say something else: opening the drawer plays
        // OpenWindow, closing it plays ParentalGateWrongButton, and CloseWindow is heard when a
        // character is put away. Three separate clips let a test tell them apart.
        sounds->OpenWindow = &openClip;
        sounds->ParentalGateWrongButton = &closeClip;
        sounds->CloseWindow = &putAwayClip;
        // Pushed in order, so a room's index equals its RoomNumber; Join and Room rely on that.
        for (int n = 0; n < 3; ++n) house.rooms.push_back(MakeRoom(n));
        GameObject* holder = world.Create("SceneHolder");
        holder->SetActive(false);
        scene = holder->AddComponent<SceneController>();
        // The list is filled while the holder is off, so the scene controller finds its rooms when
        // it wakes.
        for (int n = 0; n < 3; ++n) scene->RoomList[static_cast<std::size_t>(n)] = house.rooms[static_cast<std::size_t>(n)];
        // Father, mother and the cat in the living room (1), the children in 2, the baby in 0.
        Join(1, MakePerson<AdultAnimations>("Father", CharacterType::Adult_Male, {8.0f, 0.0f, 0.0f}));
        Join(1, MakePerson<AdultAnimations>("Mother", CharacterType::Adult_Female, {9.0f, 0.0f, 0.0f}));
        Join(2, MakePerson<KidAnimations>("Son", CharacterType::Kid_Male, {18.0f, 0.0f, 0.0f}));
        Join(2, MakePerson<KidAnimations>("Daughter", CharacterType::Kid_Female, {20.0f, 0.0f, 0.0f}));
        Join(0, MakePerson<BabyAnimations>("Baby", CharacterType::Baby, {0.0f, 0.0f, 0.0f}));
        Join(1, MakePerson<CatAnimations>("Cat", CharacterType::Cat, {11.0f, 0.0f, 0.0f}));
        // The dock wakes with its settings filled, as in the house.
        house.camera = camera;
        // With the camera's object off, the dock built for it stays asleep until BuildDock has
        // finished. The scene controller is switched on after that, when both rooms and dock are
        // there.
        camera->gameObject()->SetActive(false);
        content::BuildDock(house);
        camera->gameObject()->SetActive(true);
        holder->SetActive(true);
        world.Step();
        // Looked up after the step, once the dock is active. If it is missing, the assertion ends
        // SetUp before the null pointer is used.
        dock = world.engine().FindObjectOfType<CharacterSelectionDock>();
        ASSERT_NE(dock, nullptr);
        slider = dock->slider;
        // The dock shows itself after the introduction; the 1.2 seconds let that movement end, so
        // tests start from a drawer at rest.
        slider->ShowDockAfterIntroduction();
        world.StepSeconds(1.2f);
    }

    RoomController* MakeRoom(int n) {
        GameObject* holder = world.Create("RoomHolder" + std::to_string(n));
        holder->SetActive(false);
        GameObject* root = world.Create("Room" + std::to_string(n), holder->transform());
        // Rooms stand at x = 0, 9.5 and 19, which is why the children, at 18 and 20, are in room
        // 2.
        root->transform()->SetPosition({9.5f * static_cast<float>(n), 0.0f, 0.0f});
        auto* room = root->AddComponent<RoomController>();
        room->RoomNumber = n;
        // Characters brought into the room are placed under this group, so it has to exist before
        // the room wakes.
        room->InteractablesGroup = world.Create("Interactables", root->transform())->transform();
        holder->SetActive(true);
        return room;
    }

    void Join(int room, const Person& p) {
        // Tells the room by the same call the game uses; the position given to MakePerson must
        // already suit that room.
        house.rooms[static_cast<std::size_t>(room)]->OnCharacterJoined(p.character);
        family.push_back(p);
    }

    const Person& Member(const std::string& name) const {
        // The name has to be one of the six from SetUp, because the found entry is used without a
        // check.
        return *std::find_if(family.begin(), family.end(), [&](const Person& p) { return p.root->name == name; });
    }
    RoomController* Room(int n) const { return house.rooms[static_cast<std::size_t>(n)]; }

    void Open() {
        slider->OpenDock();
        // Long enough for the drawer and the buttons to come to rest, so positions can be compared
        // closely.
        world.StepSeconds(1.5f);
    }

    std::vector<std::string> Row() const {
        std::vector<std::string> names;
        // Names in the order of the active buttons, which is the order from left to right.
        for (const CharacterSelectionButton* b : dock->activeButtons) names.push_back(b->originalCharacter->gameObject()->name);
        return names;
    }

    Vector2 ScreenOfButton(const std::string& member) const {
        // Aims at the centre of the touch area, which need not be where the button's own origin
        // lies.
        return world.ScreenPointOf(Member(member).character->selectionButton->touchDetector->worldCenter());
    }
    Vector2 ScreenOfHandle() const {
        return world.ScreenPointOf(dock->dockButton->gameObject()->GetComponent<platform::TouchArea>()->worldCenter());
    }
    // Whether the finger still drags something.
    bool FingerDrags() {
        // The pointer may be absent when no finger is down. While one is down, pointerDrag is
        // empty as soon as the drag has been let go, so this tells a released hold from a lifted
        // finger.
        const platform::PointerEventData* finger = platform::EventSystem::Of(world.engine()).GetPointer(1);
        return finger && finger->pointerDrag.Get() != nullptr;
    }
    // Screen pixels per unit across the dock, at its depth.
    float PixelsPerUnit() const {
        // Both points are given in the anchor's own space, so its scale and distance from the
        // camera are already in the result. It has to be measured again after the resolution
        // changes.
        const Vector2 a = world.ScreenPointOf(dock->bottomAnchor->TransformPoint({0.0f, 0.0f, 0.0f}));
        const Vector2 b = world.ScreenPointOf(dock->bottomAnchor->TransformPoint({1.0f, 0.0f, 0.0f}));
        return b.x - a.x;
    }
};

TEST_F(DockTest, OpeningShowsEveryoneOutsideTheRoomInTheirButtonsCentredSevenTenthsApart) {
    Open();
    EXPECT_TRUE(slider->dockOpened);
    EXPECT_NEAR(slider->dockTransform->localPosition().y, slider->expandedPosition, 1e-3f);
    EXPECT_TRUE(Played(&openClip));
    const std::vector<std::string> expected{"Son", "Daughter", "Baby"};
    ASSERT_EQ(Row(), expected);
    // Three buttons 0.7 apart around the middle: place i lies at (i - 1) * 0.7.
    const float xs[] = {-0.7f, 0.0f, 0.7f};
    for (std::size_t i = 0; i < dock->activeButtons.size(); ++i) {
        const CharacterSelectionButton* b = dock->activeButtons[i];
        EXPECT_NEAR(b->transform()->localPosition().x, xs[i], 1e-4f) << Row()[i];
        EXPECT_NEAR(b->view->localPosition().y, b->posY, 1e-3f) << Row()[i];
        EXPECT_TRUE(b->originalCharacter->isCharacterInDock) << Row()[i];
        // The character itself is shown, not a copy: it has been moved under its button's view.
        EXPECT_EQ(b->originalCharacter->transform()->parent(), b->view) << Row()[i];
    }
    // They are shown in the dock and still live in their rooms.
    EXPECT_TRUE(Room(2)->RoomCharacters.Contains(Member("Son").character));
    // Those in the room on screen have a button too, but it is hidden and they stay out of the
    // dock.
    for (const char* here : {"Father", "Mother", "Cat"}) {
        EXPECT_FALSE(Member(here).character->selectionButton->gameObject()->activeSelf()) << here;
        EXPECT_FALSE(Member(here).character->isCharacterInDock) << here;
    }
    // The handle sits half a unit in from the right edge of the screen.
    const platform::Vector3 corner = camera->ViewportToWorldPoint({1.0f, 0.0f, CharacterSelectionDock::kDockDepth});
    // Half the width is the right edge of the screen, taken at the dock's depth and turned into
    // the dock's own space, so it changes with the shape of the screen.
    EXPECT_NEAR(dock->halfWidth, dock->transform()->InverseTransformPoint(corner).x, 1e-3f);
    EXPECT_NEAR(dock->dockButton->localPosition().x, dock->halfWidth - 0.5f, 1e-4f);
}

TEST_F(DockTest, APullUpBringsTheCharacterIntoTheRoomUnderTheSameFingerAndTheRowClosesUp) {
    Open();
    const Vector2 at = ScreenOfButton("Son");
    Grab(at, 9);  // 135 pixels up
    // The finger is still down here, so the checks below see the handover in mid-drag.
    const Person& son = Member("Son");
    EXPECT_FALSE(son.character->isCharacterInDock);
    ASSERT_NE(son.interactable->DragAndDrop, nullptr);
    EXPECT_TRUE(son.interactable->DragAndDrop->IsDragging);
    // The character changes rooms in both lists: it joins the one on screen and leaves the one it
    // lived in, so it is not counted twice.
    EXPECT_TRUE(Room(1)->RoomCharacters.Contains(son.character));
    EXPECT_FALSE(Room(2)->RoomCharacters.Contains(son.character));
    EXPECT_EQ(son.character->ActualRoomNumber, 1);
    EXPECT_EQ(son.root->transform()->parent(), Room(1)->InteractablesGroup);
    // Back at full size, whatever scale the dock showed it at.
    EXPECT_NEAR(son.root->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(son.character->selectionButton->gameObject()->activeSelf());

    // Gives the remaining buttons time to slide together.
    world.StepSeconds(0.3f);
    const std::vector<std::string> expected{"Daughter", "Baby"};
    ASSERT_EQ(Row(), expected);
    // Two buttons 0.7 apart around the middle stand at -0.35 and 0.35.
    EXPECT_NEAR(dock->activeButtons[0]->transform()->localPosition().x, -0.35f, 1e-3f);
    EXPECT_NEAR(dock->activeButtons[1]->transform()->localPosition().x, 0.35f, 1e-3f);
    // With two buttons the reach is 0.35 * 3 = 1.05 less half the dock's width. It is below zero
    // when the row fits on the screen; the value is not cut off at zero.
    EXPECT_NEAR(dock->maxScrollDist, 0.35f * 3.0f - dock->halfWidth, 1e-4f);
    world.Release();
    world.Step();
    EXPECT_FALSE(son.interactable->DragAndDrop->IsDragging);
}

TEST_F(DockTest, ARowWiderThanTheScreenScrollsWithTheFingerAndSpringsBackWithinReach) {
    platform::Screen::SetResolution(500, 720);  // narrow: three buttons do not fit
    // Lets the dock take in the new width before the row is laid out.
    world.Step(2);
    Open();
    // The test means something only if the row really is too wide, so it stops here otherwise.
    ASSERT_GT(dock->MaxScrollFor(3), 0.0f);
    Vector2 at = ScreenOfButton("Daughter");
    world.Press(at);
    world.Step();
    // This first move starts the drag; the scrolling that is measured comes from the loop.
    at.x -= 12.0f;
    world.Move(at);
    world.Step();
    const float ppu = PixelsPerUnit();
    // Four moves of 0.2 units make 0.8 to the left, and the group follows past its reach while the
    // finger holds it.
    for (int i = 0; i < 4; ++i) {
        at.x -= 0.2f * ppu;
        world.Move(at);
        world.Step();
    }
    EXPECT_NEAR(dock->charactersGroup->localPosition().x, -0.8f, 0.1f);  // the finger is a little nearer than the anchor
    world.Release();
    world.StepSeconds(0.8f);
    // Once let go, the row comes back to the end of its reach, not to the middle.
    EXPECT_NEAR(dock->charactersGroup->localPosition().x, -dock->maxScrollDist, 1e-3f);
    // A sideways drag that begins on a button scrolls the row and leaves its character where it
    // was.
    EXPECT_TRUE(Member("Daughter").character->isCharacterInDock);
}

TEST_F(DockTest, AFingerOnAButtonWhileTheCameraSlidesToAnotherRoomPullsNobody) {
    Open();
    Vector2 at = ScreenOfButton("Son");
    world.Press(at);
    world.Step();
    // Starts the drag before the room changes, so the slide catches a finger that already holds
    // the button.
    at.y += 15.0f;
    world.Move(at);
    world.Step();
    scene->ChangeRoom(-1);
    // Eight moves of 20 pixels go 160 up, more than the 135 that pull a character out when the
    // camera is still. All that is different here is the slide.
    for (int i = 0; i < 8; ++i) {
        at.y += 20.0f;
        world.Move(at);
        world.Step();
    }
    EXPECT_TRUE(Member("Son").character->isCharacterInDock);
    // Room 0 is where the camera is heading, so a pull that slipped through would have put him
    // there.
    EXPECT_FALSE(Room(0)->RoomCharacters.Contains(Member("Son").character));
    world.Release();
    world.StepSeconds(1.5f);
}

TEST_F(DockTest, AFingerThatSlidesMoreThanOnePointOneUnitsSidewaysLetsTheButtonGo) {
    Open();
    const CharacterSelectionButton* button = Member("Daughter").character->selectionButton;
    Vector2 at = ScreenOfButton("Daughter");
    world.Press(at);
    world.Step();
    at.y += 15.0f;  // the drag begins
    world.Move(at);
    world.Step();
    at.y += 40.0f;  // lifts the view, not yet a pull
    world.Move(at);
    world.Step();
    // The view follows the finger while the character still belongs to the dock, so lifting and
    // pulling out are separate stages.
    EXPECT_GT(button->view->localPosition().y, button->posY + 0.05f);
    // 1.2 units, just past the limit of 1.1, measured at the dock's depth.
    at.x += 1.2f * PixelsPerUnit();
    world.Move(at);
    world.Step();
    at.y += 200.0f;  // the finger no longer holds the button: no pull
    world.Move(at);
    world.Step();
    EXPECT_TRUE(Member("Daughter").character->isCharacterInDock);
    EXPECT_FALSE(FingerDrags());
    // The finger is still down, so the view sinks back because the button let go and not because
    // of a release.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(button->view->localPosition().y, button->posY, 1e-3f);
    world.Release();
    world.Step();
    EXPECT_EQ(Row().size(), 3u);
}

TEST_F(DockTest, ACharacterDroppedOnTheOpenDockGoesInNextToTheButtonAndLeavesItsRoomForGood) {
    const Person& father = Member("Father");
    // The box on the right of the son's button stands for the place just after him.
    CharacterSelectionDetector* afterSon =
        Member("Son").character->selectionButton->rightCollider->gameObject()->GetComponent<CharacterSelectionDetector>();
    EXPECT_FALSE(afterSon->OnDragEndedOverThis(father.interactable)) << "the drawer is closed";
    Open();
    Item cup = MakeItem("Cup", {9.0f, 0.2f, 0.0f});
    // The drawer is open now, so this refusal is down to the cup not being a character.
    EXPECT_FALSE(afterSon->OnDragEndedOverThis(cup.interactable));

    EXPECT_TRUE(afterSon->OnDragEndedOverThis(father.interactable));
    EXPECT_TRUE(Played(&putAwayClip));
    // Checked before time passes: the order changes at once, and the sliding catches up later.
    const std::vector<std::string> expected{"Son", "Father", "Daughter", "Baby"};
    EXPECT_EQ(Row(), expected);
    EXPECT_TRUE(father.character->isCharacterInDock);
    // Those shown in the dock on opening stay on their rooms' lists; one who is put away is taken
    // off, which is what keeps him from returning with the room.
    EXPECT_FALSE(Room(1)->RoomCharacters.Contains(father.character));
    EXPECT_TRUE(father.character->selectionButton->isAnimating());
    // The put-away animation and the slide of the neighbours both end within this time.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(father.character->selectionButton->isAnimating());
    EXPECT_NEAR(father.character->selectionButton->view->localPosition().y, father.character->selectionButton->posY, 1e-3f);
    // Four buttons have no middle one: place i lies at (i - 1.5) * 0.7.
    const float xs[] = {-1.05f, -0.35f, 0.35f, 1.05f};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(dock->activeButtons[i]->transform()->localPosition().x, xs[i], 1e-3f) << Row()[i];

    // Entering the living room again does not bring him back.
    scene->ChangeRoom(1);
    world.StepSeconds(1.2f);
    EXPECT_FALSE(slider->dockOpened) << "a room change closes the drawer";
    EXPECT_TRUE(Played(&closeClip));
    // Back from room 2 to the living room, where an ordinary resident would leave the dock.
    scene->ChangeRoom(-1);
    world.StepSeconds(1.2f);
    EXPECT_TRUE(father.character->isCharacterInDock);
    EXPECT_FALSE(Room(1)->RoomCharacters.Contains(father.character));
}

TEST_F(DockTest, WithNobodyOutsideTheRoomOnlyTheDocksOwnBoxTakesACharacterAndPutsItFirst) {
    for (const char* name : {"Son", "Daughter", "Baby"}) {
        const Person& p = Member(name);
        // Leaving comes first, because ActualRoomNumber still names the old room; joining gives it
        // the new one.
        Room(p.character->ActualRoomNumber)->OnCharacterLeft(p.character);
        Room(1)->OnCharacterJoined(p.character);
    }
    Open();
    EXPECT_TRUE(dock->activeButtons.empty());
    ASSERT_NE(dock->characterDetector, nullptr);
    // An empty row has no button boxes to drop on, so the dock's own box stands in for them.
    EXPECT_TRUE(dock->characterDetector->enabled());
    auto* own = dock->characterDetector->gameObject()->GetComponent<CharacterSelectionDetector>();
    EXPECT_TRUE(own->OnDragEndedOverThis(Member("Mother").interactable));
    const std::vector<std::string> expected{"Mother"};
    EXPECT_EQ(Row(), expected);
    // From the first button on, that button's boxes take over and the dock's own one goes off, so
    // one drop does not meet both.
    EXPECT_FALSE(dock->characterDetector->enabled());
    EXPECT_NEAR(dock->activeButtons[0]->transform()->localPosition().x, 0.0f, 1e-4f);
}

TEST_F(DockTest, EachButtonsReceiverBoxesCoverItsShareOfTheRow) {
    // The positions are those of the boxes inside the button, so the numbers hold wherever the
    // button stands in the row.
    struct Row {
        int position, total;
        bool leftOn;
        float leftX, leftWidth, rightX, rightWidth;
    };
    // An inner box is 0.7 wide, the button's own share from -0.35 to 0.35. An outer one is 3 wide
    // around 1.15, so it runs from -0.35 to 2.65 and catches drops well past the end of the row.
    // The left box is on for the first button alone: elsewhere the place to the left is the right
    // box of the neighbour.
    const Row rows[] = {
        {0, 1, true, -1.15f, 3.0f, 1.15f, 3.0f},
        {0, 3, true, -1.15f, 3.0f, 0.0f, 0.7f},
        {1, 3, false, 0.0f, 0.7f, 0.0f, 0.7f},
        {2, 3, false, 0.0f, 0.7f, 1.15f, 3.0f},
    };
    CharacterSelectionButton* button = Member("Son").character->selectionButton;
    for (const Row& row : rows) {
        // One button plays all the places in turn, so a size left over from the row before would
        // show up as a failure.
        button->SetDetectorsSizeAndPosition(row.position, row.total);
        const std::string which = std::to_string(row.position) + " of " + std::to_string(row.total);
        EXPECT_EQ(button->leftCollider->enabled(), row.leftOn) << which;
        EXPECT_TRUE(button->rightCollider->enabled()) << which;
        EXPECT_NEAR(button->leftCollider->transform()->localPosition().x, row.leftX, 1e-4f) << which;
        EXPECT_NEAR(button->leftCollider->size().x, row.leftWidth, 1e-4f) << which;
        EXPECT_NEAR(button->rightCollider->transform()->localPosition().x, row.rightX, 1e-4f) << which;
        EXPECT_NEAR(button->rightCollider->size().x, row.rightWidth, 1e-4f) << which;
        EXPECT_NEAR(button->rightCollider->transform()->localPosition().y, -0.25f, 1e-4f) << which;
        EXPECT_NEAR(button->rightCollider->size().y, 1.5f, 1e-4f) << which;
    }
}

TEST_F(DockTest, ATapOnTheHandleOpensTheDrawerAndTheNextClosesIt) {
    world.Press(ScreenOfHandle());
    world.Step();
    // Released where it was pressed, so this is a tap and not a drag.
    world.Release();
    world.StepSeconds(1.0f);
    EXPECT_TRUE(slider->dockOpened);
    EXPECT_NEAR(slider->dockTransform->localPosition().y, slider->expandedPosition, 1e-3f);
    EXPECT_TRUE(Played(&openClip));
    // The handle has moved up with the drawer, so its place on the screen is worked out again.
    world.Press(ScreenOfHandle());
    world.Step();
    world.Release();
    world.StepSeconds(1.0f);
    EXPECT_FALSE(slider->dockOpened);
    EXPECT_NEAR(slider->dockTransform->localPosition().y, slider->collapsedPosition, 1e-3f);
    EXPECT_TRUE(Played(&closeClip));
}

TEST_F(DockTest, TheDrawerFollowsAPullAndLetsGoByItselfPastEitherEnd) {
    const float ppu = PixelsPerUnit();
    // Up a little: the drawer follows the finger, and opens when let go.
    Vector2 at = ScreenOfHandle();
    world.Press(at);
    world.Step();
    at.y += 12.0f;  // the drag begins here
    world.Move(at);
    world.Step();
    for (int i = 0; i < 4; ++i) {
        at.y += 0.1f * ppu;
        world.Move(at);
        world.Step();
    }
    EXPECT_TRUE(slider->isDragging);
    // Four moves of 0.1 units; the 12 pixels that began the drag are not part of the expected
    // height.
    EXPECT_NEAR(slider->dockTransform->localPosition().y, 0.4f, 0.02f);
    world.Release();
    world.StepSeconds(1.0f);
    EXPECT_TRUE(slider->dockOpened);
    EXPECT_FALSE(slider->isDragging);

    // Past the open end the drawer stays and the handle stretches, until the pull lets go.
    at = ScreenOfHandle();
    world.Press(at);
    world.Step();
    at.y += 12.0f;
    world.Move(at);
    world.Step();
    // The drawer is at its upper end already, so the extra pull goes into the handle, which grows
    // narrower and taller.
    at.y += 0.2f * ppu;
    world.Move(at);
    world.Step();
    EXPECT_NEAR(slider->dockTransform->localPosition().y, slider->expandedPosition, 1e-3f);
    EXPECT_LT(slider->dragger->localScale().x, 1.0f);
    EXPECT_GT(slider->dragger->localScale().y, 1.0f);
    // Now half a unit past the end in all, enough for the pull to let go with the finger still
    // down.
    at.y += 0.3f * ppu;
    world.Move(at);
    world.Step();
    const float scaleWhenLetGo = slider->dragger->localScale().y;
    at.y += 0.5f * ppu;  // no longer held: nothing follows
    world.Move(at);
    world.Step();
    // Had the handle still been held, another half unit would have stretched it further; it may
    // stay or shrink back, but not grow.
    EXPECT_LE(slider->dragger->localScale().y, scaleWhenLetGo);
    EXPECT_FALSE(FingerDrags());
    EXPECT_TRUE(slider->dockOpened);
    world.Release();
    world.StepSeconds(1.0f);

    // Down past the closed end: the handle squashes, the pull lets go and the drawer closes.
    at = ScreenOfHandle();
    world.Press(at);
    world.Step();
    at.y -= 12.0f;
    world.Move(at);
    world.Step();
    // Six moves of 0.6 units go 3.6 down, further than the drawer travels, so the closed end is
    // passed on the way.
    for (int i = 0; i < 6; ++i) {
        at.y -= 0.6f * ppu;
        world.Move(at);
        world.Step();
    }
    // Both checks come before the release: the drawer closes by itself and does not wait for the
    // finger.
    EXPECT_FALSE(FingerDrags());
    EXPECT_FALSE(slider->dockOpened);
    world.Release();
    world.StepSeconds(1.0f);
    EXPECT_NEAR(slider->dockTransform->localPosition().y, slider->collapsedPosition, 1e-3f);
    // The handle keeps breathing by about 0.02 at rest, so the tolerance is a little wider than
    // that.
    EXPECT_NEAR(slider->dragger->localScale().x, 1.0f, 0.03f);
}

TEST_F(DockTest, TheHandleBreathesWhileNobodyHoldsIt) {
    // Starting values outside the expected range, so the first frame replaces both.
    float low = 2.0f, high = 0.0f;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        low = std::min(low, slider->dragger->localScale().x);
        high = std::max(high, slider->dragger->localScale().x);
    }
    // The width swings by 0.02 either side of 1. The 60 frames have to take in both extremes, so a
    // much slower breath would need a longer loop.
    EXPECT_NEAR(low, 0.98f, 0.005f);
    EXPECT_NEAR(high, 1.02f, 0.005f);
}

}  // namespace
}  // namespace characters_test
