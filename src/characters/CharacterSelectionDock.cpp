/*
 * Keeps a row of buttons for the characters who are not in the current room, and moves characters
 * between row and room. The shared state is activeButtons: showing the drawer rebuilds it from the
 * room's list, while a pull or a drop edits it in place, and the layout and receiver boxes follow
 * from it. During a drag, a move lifts the button's view and scrolls the row, then may cancel the
 * drag or pull the character out. The flag buttonDragRunning and the pointer actualButton decide
 * which drag events still count.
 */
#include "characters/CharacterSelectionDock.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "characters/CharacterSelectionButton.h"
#include "characters/CharacterSelectionDockSlider.h"
#include "core/GameManager.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "kits/EffectsController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Tween;
using platform::Vector3;

namespace {

// Buttons the dock is built for (the family); more still work, the lists grow.
constexpr std::size_t kExpectedButtons = 8;
constexpr float kPopDelayPerUnit = 0.15f;  // seconds per unit from the row's centre
constexpr float kReorderSeconds = 0.2f;
constexpr float kDragEndScrollSeconds = 0.5f;
constexpr float kViewBackSeconds = 0.3f;
// A finger moving down below the rest height moves the view a tenth as far.
constexpr float kBelowRestDamping = 0.1f;
// The carry box in depth from the camera, as a drag keeps it: 9.7 ahead, 4 nearer, 1.5 farther.
constexpr float kCarryDepth = 9.7f;
constexpr float kCarryNear = 4.0f;
constexpr float kCarryFar = 1.5f;
constexpr float kFollowHeight = 7.0f;

// Characters come out of the dock only in play: not while the camera slides to another room.
bool Playing() {
    const GameManager* manager = GameManager::instance();
    // With no GameManager in the scene this counts as playing, so the dock still works there.
    return !manager || manager->gameState() == GameState::Playing;
}

RoomController* CurrentRoom() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->GetActualRoom() : nullptr;
}

}  // namespace

float CharacterSelectionDock::RowX(int index, int count) {
    // Three buttons stand at -0.7, 0 and 0.7; two stand at -0.35 and 0.35.
    return kButtonSpacing * static_cast<float>(index) - kButtonSpacing * 0.5f * static_cast<float>(count - 1);
}

float CharacterSelectionDock::MaxScrollFor(int count) const {
    // At this offset the end button's centre lies one spacing inside the screen's edge. Seven
    // buttons with a halfWidth of 2 give 0.35 * 8 - 2 = 0.8. Zero or less means that the row does
    // not scroll.
    return kButtonSpacing * 0.5f * static_cast<float>(count + 1) - halfWidth;
}

void CharacterSelectionDock::Awake() {
    characterSelectionButtons.Reserve(kExpectedButtons);
    activeButtons.reserve(kExpectedButtons);
}

void CharacterSelectionDock::RegisterButton(CharacterSelectionButton* button) {
    if (button && !characterSelectionButtons.Contains(button)) characterSelectionButtons.Add(button);
}

void CharacterSelectionDock::Start() {
    for (CharacterSelectionButton* button : characterSelectionButtons) button->gameObject()->SetActive(true);
    // The row comes before the anchors, because PlaceAnchors works out the scroll limit from the
    // number of active buttons.
    SetActiveButtons();
    PlaceAnchors();
}

void CharacterSelectionDock::Update() {
    const platform::Camera* camera = platform::Camera::main();
    const float fov = camera ? camera->fieldOfView : 0.0f;
    if (platform::Screen::width() != placedWidth || platform::Screen::height() != placedHeight ||
        fov != placedFieldOfView)
        PlaceAnchors();
}

void CharacterSelectionDock::PlaceAnchors() {
    platform::Camera* camera = platform::Camera::main();
    // Recorded before the early return, so a missing anchor does not make Update try again every
    // frame. A missing camera is stored as a field of view of 0, so the dock is placed once a
    // camera with a real one appears.
    placedWidth = platform::Screen::width();
    placedHeight = platform::Screen::height();
    placedFieldOfView = camera ? camera->fieldOfView : 0.0f;
    if (!camera || !bottomRightAnchor) return;
    // Viewport point (1, 0) is the bottom right corner of the screen. Read back as a local
    // position, its x is half the visible width at the dock's depth and its y is the bottom edge.
    bottomRightAnchor->SetPosition(camera->ViewportToWorldPoint(Vector3(1.0f, 0.0f, kDockDepth)));
    const Vector3 corner = bottomRightAnchor->localPosition();
    halfWidth = corner.x;
    if (bottomAnchor) bottomAnchor->SetLocalPosition(Vector3(0.0f, corner.y, kDockDepth));
    if (dockButton) dockButton->SetLocalPosition(Vector3(halfWidth - kHandleInset, kHandleHeight, 0.0f));
    maxScrollDist = MaxScrollFor(static_cast<int>(activeButtons.size()));
    // A wider screen lowers the limit, which can leave the row scrolled too far.
    CorrectRowOffset(kReorderSeconds);
}

// Rebuilds the row in order of registration, so an order made by drops lasts until the next call.
// With no current room, or for a button without a character, the button counts as active.
void CharacterSelectionDock::UpdateActiveButtons() {
    activeButtons.clear();
    const RoomController* room = CurrentRoom();
    for (CharacterSelectionButton* button : characterSelectionButtons) {
        const bool inRoom = room && button->originalCharacter && room->RoomCharacters.Contains(button->originalCharacter);
        button->SetButtonEnabled(!inRoom);
        if (!inRoom) activeButtons.push_back(button);
    }
    // A receiver box adds its delta to positionInDock when something is dropped, so these numbers
    // must match the order of the list.
    for (std::size_t i = 0; i < activeButtons.size(); ++i) activeButtons[i]->positionInDock = static_cast<int>(i);
    UpdateDetectors();
}

void CharacterSelectionDock::SetActiveButtons() {
    UpdateActiveButtons();
    const int count = static_cast<int>(activeButtons.size());
    for (int i = 0; i < count; ++i) {
        CharacterSelectionButton* button = activeButtons[static_cast<std::size_t>(i)];
        button->SetButtonEnabled(true);
        // A slide left over from ReorderButtons would otherwise go on and move the button away
        // from the place set here.
        Tween::Kill(button->transform());
        Vector3 p = button->transform()->localPosition();
        p.x = RowX(i, count);
        button->transform()->SetLocalPosition(p);
    }
}

void CharacterSelectionDock::Show() {
    // The places must be set first, since the delays below are read from them: with three buttons
    // the middle one starts at once and the outer two after 0.15 * 0.7 = 0.105 seconds.
    SetActiveButtons();
    // The middle of the row first, its ends last.
    for (CharacterSelectionButton* button : activeButtons)
        button->Pop(kPopDelayPerUnit * std::fabs(button->transform()->localPosition().x));
    // Stopped before the offset is cleared, or a running correction would carry the row off centre
    // again.
    Tween(scrollTweener).Kill();
    if (charactersGroup) {
        Vector3 p = charactersGroup->localPosition();
        p.x = 0.0f;
        charactersGroup->SetLocalPosition(p);
    }
}

void CharacterSelectionDock::Hide() {
    for (CharacterSelectionButton* button : activeButtons) button->GoDown();
}

void CharacterSelectionDock::UpdateDetectors() {
    const int count = static_cast<int>(activeButtons.size());
    for (int i = 0; i < count; ++i) activeButtons[static_cast<std::size_t>(i)]->SetDetectorsSizeAndPosition(i, count);
    // With no buttons there are no side boxes to take a drop, so the dock's own box takes over; it
    // goes off as soon as one button is back.
    if (characterDetector) characterDetector->SetEnabled(count == 0);
}

// Gives the buttons new places after activeButtons has changed. It does not touch the receiver
// boxes, so callers follow it with UpdateDetectors.
void CharacterSelectionDock::ReorderButtons() {
    const int count = static_cast<int>(activeButtons.size());
    for (int i = 0; i < count; ++i) {
        CharacterSelectionButton* button = activeButtons[static_cast<std::size_t>(i)];
        button->positionInDock = i;
        const float x = RowX(i, count);
        platform::Transform* t = button->transform();
        Tween::Kill(t);
        // A button whose character is still falling in is put at its place at once, with its
        // height and depth cleared; the others slide over to make room or close the gap.
        if (button->isAnimating())
            t->SetLocalPosition(Vector3(x, 0.0f, 0.0f));
        else
            Tween::LocalMoveX(t, x, kReorderSeconds).SetEase(platform::Ease::OutExpo).SetOwner(this);
    }
    maxScrollDist = MaxScrollFor(count);
    CorrectRowOffset(kReorderSeconds);
}

// Brings the row back to the nearest limit: with a limit of 0.8, an offset of 1.1 goes to 0.8 and
// one of -1.1 to -0.8. A row within its limits is left alone, and so is any tween running on it.
void CharacterSelectionDock::CorrectRowOffset(float seconds) {
    if (!charactersGroup || maxScrollDist <= 0.0f) return;
    const float x = charactersGroup->localPosition().x;
    float target = x;
    if (x < -maxScrollDist) target = -maxScrollDist;
    if (x > maxScrollDist) target = maxScrollDist;
    if (target == x) return;
    Tween(scrollTweener).Kill();
    scrollTweener =
        Tween::LocalMoveX(charactersGroup, target, seconds).SetEase(platform::Ease::OutExpo).SetOwner(this).id();
}

Vector3 CharacterSelectionDock::FingerPoint(const platform::PointerEventData& eventData) const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return Vector3(eventData.position, 0.0f);
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(eventData.position, pressDepth));
    // In the dock's own frame, so that the view follows the finger along the screen's up.
    platform::Transform* frame = bottomAnchor ? bottomAnchor : transform();
    return frame->InverseTransformPoint(world);
}

void CharacterSelectionDock::OnDragBeginOnButton(platform::PointerEventData& eventData,
                                                 CharacterSelectionButton* button) {
    if (!button) return;
    platform::Camera* camera = platform::Camera::main();
    // The dock's depth stands in when the press has no hit object. FingerPoint uses this depth, so
    // it must be settled before the first point is taken; keeping it for the whole drag makes the
    // finger's steps comparable.
    pressDepth = kDockDepth;
    if (camera && eventData.pointerPressRaycast.gameObject)
        pressDepth = camera->WorldToScreenPoint(eventData.pointerPressRaycast.worldPosition).z;
    startingTouchPosition = lastTouchPosition = deltaTouchPosition = FingerPoint(eventData);
    maxScrollDist = MaxScrollFor(static_cast<int>(activeButtons.size()));
    // The row and the view are about to be moved by the finger, and a tween still running on
    // either would pull against it.
    Tween(scrollTweener).Kill();
    actualButton = button;
    actualCharacter = button->originalCharacter;
    buttonDragRunning = true;
    if (button->view) Tween::Kill(button->view);
}

void CharacterSelectionDock::OnDragOnButton(platform::PointerEventData& eventData, CharacterSelectionButton* button) {
    // Moves that arrive after the drag was ended or the character pulled out are ignored here.
    if (!buttonDragRunning || button != actualButton || !button) return;
    // Play can stop while the finger is down; the drag is then closed, so the view returns to rest
    // and no character comes out.
    if (!Playing()) {
        EndButtonDrag(eventData);
        return;
    }
    const Vector3 finger = FingerPoint(eventData);
    // The step is measured from the previous event, not from the press, because it is added to
    // positions that earlier steps have already changed.
    deltaTouchPosition = finger - lastTouchPosition;
    lastTouchPosition = finger;
    if (platform::Transform* view = button->view) {
        Vector3 p = view->localPosition();
        float step = deltaTouchPosition.y;
        // At or above the rest height the view follows the finger fully. Once below it, a step of
        // -0.2 moves it by only -0.02, while upward steps keep their full size.
        if (p.y < button->posY && step < 0.0f) step *= kBelowRestDamping;
        p.y += step;
        view->SetLocalPosition(p);
    }
    // A row wider than the screen scrolls with the finger; the end of the drag pulls it back
    // within reach.
    if (charactersGroup && maxScrollDist > 0.0f) {
        Vector3 row = charactersGroup->localPosition();
        row.x += deltaTouchPosition.x;
        charactersGroup->SetLocalPosition(row);
    }
    // Checked before the pull, so a slanting drag that passes both limits in one event is
    // cancelled. The distance is in scene units from the start of the drag.
    if (std::fabs(finger.x - startingTouchPosition.x) > kCancelSideways) {
        EndButtonDrag(eventData);
        return;
    }
    // This distance is in screen pixels from the press, unlike the sideways one, so it does not
    // depend on the depth of the touch.
    if (eventData.position.y - eventData.pressPosition.y > kPullPixels) PullCharacterFromDock(eventData);
}

void CharacterSelectionDock::EndButtonDrag(platform::PointerEventData& eventData) {
    // Ended before the pointer is handed over: the running flag is already down, so a further end
    // event for this drag does nothing.
    OnDragEndOnButton(eventData, actualButton);
    // The finger lets go of the button: its further moves drag nothing.
    if (platform::Engine::HasCurrent())
        platform::EventSystem::Of(platform::Engine::Current()).HandOverPointer(eventData.pointerId, nullptr);
}

void CharacterSelectionDock::OnDragEndOnButton(platform::PointerEventData&, CharacterSelectionButton* button) {
    if (!buttonDragRunning || button != actualButton) return;
    buttonDragRunning = false;
    // During the drag the row may go past its limits; it is brought back here, more slowly than
    // after a reorder.
    CorrectRowOffset(kDragEndScrollSeconds);
    if (button && button->view)
        Tween::LocalMoveY(button->view, button->posY, kViewBackSeconds).SetEase(platform::Ease::OutBack).SetOwner(button);
}

void CharacterSelectionDock::PullCharacterFromDock(platform::PointerEventData& eventData) {
    CharacterSelectionButton* button = actualButton;
    Character* character = actualCharacter;
    Interactable* it = character ? character->interactable : nullptr;
    SceneController* scene = SceneController::instance();
    RoomController* room = CurrentRoom();
    platform::Camera* camera = platform::Camera::main();
    // If anything is missing, nothing has changed yet: the drag goes on and the next move far
    // enough up tries again. The scene needs no check of its own, since a room can only have come
    // from it.
    if (!button || !it || !character->isCharacterInDock || !room || !camera) return;

    const float eyeZ = camera->transform()->position().z;
    // With the camera at z -10 the allowed depths run from -4.3 to 1.2.
    const float minZ = eyeZ + kCarryDepth - kCarryNear;
    const float maxZ = eyeZ + kCarryDepth + kCarryFar;

    // Into the room first: the button goes out of play below, and takes its children with it.
    character->isCharacterInDock = false;
    it->gameObject()->SetActive(true);
    it->transform()->SetParent(room->InteractablesGroup ? room->InteractablesGroup : room->transform(), true);
    character->OnCharacterPulledFromDock();
    character->SetTouchDetectorsState(true);
    // The same finger carries the character on; the button hears the end of its drag.
    if (it->TouchCollider) InteractableDragAndDrop::TransferTouch(eventData, it->TouchCollider->gameObject());
    // Cleared here as well, because without a TouchCollider no touch was transferred above to end
    // the button's drag.
    buttonDragRunning = false;
    button->SetButtonEnabled(false);
    character->MoveToNewRoom(scene->GetActualRoomNumber());

    // Under the finger, at the depth a carried thing rides at.
    platform::Transform* root = it->transform();
    const Vector3 eye = camera->transform()->position();
    Vector3 from = root->position();
    // The raised point serves only to measure a distance from the camera, which is then laid off
    // along the finger's ray. The character itself is placed on that ray, not 7 units up.
    from.y += kFollowHeight;
    from.z = std::clamp(from.z, minZ, maxZ);
    Vector3 at = camera->ScreenPointToRay(eventData.position).GetPoint(glm::distance(eye, from));
    // Clamping again changes the depth alone; x and y stay as the ray gave them.
    at.z = std::clamp(at.z, minZ, maxZ);
    root->SetPosition(at);

    if (EffectsController* effects = EffectsController::instance())
        effects->ShowSmokeParticles(Vector3(eventData.position, 0.0f));
    if (CharacterAnimationsBase* animation = character->characterAnimation) {
        animation->ShowAnimation(CharacterAnimation::IDLE);
        animation->ShowEyesNormal();
    }
    if (it->BetweenInteractablesCollider) it->BetweenInteractablesCollider->SetEnabled(false);

    // The button must be off the list before the next two calls, which number, space and size the
    // boxes of whatever the list holds.
    activeButtons.erase(std::remove(activeButtons.begin(), activeButtons.end(), button), activeButtons.end());
    ReorderButtons();
    UpdateDetectors();
    // With no current button, late drag events from the old one fail the comparison in the
    // handlers.
    actualButton = nullptr;
    actualCharacter = nullptr;
}

void CharacterSelectionDock::AddCharacterToDock(Character* character, int position) {
    if (!character) return;
    CharacterSelectionButton* button = nullptr;
    for (CharacterSelectionButton* candidate : characterSelectionButtons)
        if (candidate->originalCharacter == character) {
            button = candidate;
            break;
        }
    // A character without a button in this dock is refused before anything changes, so it also
    // stays in its room's list.
    if (!button) return;
    // Removing the button first keeps it from standing in the row twice.
    activeButtons.erase(std::remove(activeButtons.begin(), activeButtons.end(), button), activeButtons.end());
    // Clamped against the row after the removal: in a row of three, moving the first button to
    // place 3 leaves two others, so it goes in at 2, the end. A place of -1 becomes 0.
    const int index = std::clamp(position, 0, static_cast<int>(activeButtons.size()));
    activeButtons.insert(activeButtons.begin() + index, button);
    button->SetButtonEnabled(true);
    // Comes before ReorderButtons, which asks isAnimating() whether to set the button in place or
    // slide it.
    button->AddCharacter();
    ReorderButtons();
    UpdateDetectors();
    // UpdateActiveButtons hides the button of any character on the current room's list, so one
    // left on it would vanish from the drawer at the next Show.
    if (RoomController* room = CurrentRoom()) room->OnCharacterLeft(character);
    // A character carried in from a room it was not listed in leaves that list too.
    if (SceneController* scene = SceneController::instance())
        if (RoomController* own = scene->GetRoom(character->ActualRoomNumber)) own->OnCharacterLeft(character);
}

void CharacterSelectionDock::Inspect(platform::FieldReport& out) const {
    out.Field("buttons", static_cast<int>(characterSelectionButtons.Count()));
    out.Field("activeButtons", static_cast<int>(activeButtons.size()));
    out.Field("maxScrollDist", maxScrollDist);
    out.Field("halfWidth", halfWidth);
    out.Field("rowOffset", charactersGroup ? charactersGroup->localPosition().x : 0.0f);
}
