/*
 * Moves a character's view in and out of its slot in the selection row and sizes the receiver
 * boxes around it. Awake ties the button to its character and dock and puts the view at its hidden
 * height. From there Pop brings it to posY, GoDown returns it, and AddCharacter moves it to posY
 * from a start height of 1. Each of the three kills the view's running tween before starting its
 * own.
 */
#include "characters/CharacterSelectionButton.h"

#include "characters/Character.h"
#include "characters/CharacterSelectionDock.h"
#include "platform/core/Log.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Tween;
using platform::Vector3;

namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kDownSeconds = 0.5f;
constexpr float kAddSeconds = 0.4f;
// The view sits a little nearer the camera than the row, over the drawer's tray.
constexpr float kViewDepth = -0.4f;
constexpr float kAddStartHeight = 1.0f;

// The receiver boxes, in the button's frame: centred 0.25 below it, 1.5 high, 0.5 deep.
constexpr float kBoxY = -0.25f;
constexpr float kBoxHeight = 1.5f;
constexpr float kBoxDepth = 0.5f;
// A wide box reaches 1.15 + 1.5 = 2.65 outwards from the button's centre and 0.35 past it the
// other way, which matches the 0.35 the narrow box covers on each side.
constexpr float kOuterX = 1.15f;   // a box reaching past the row's end
constexpr float kOuterWidth = 3.0f;
constexpr float kInnerWidth = 0.7f;  // a box over the gap to the next button

void Place(platform::BoxCollider* box, float x, float width, bool enabled) {
    if (!box) return;
    box->transform()->SetLocalPosition(Vector3(x, kBoxY, 0.0f));
    box->SetSize(Vector3(width, kBoxHeight, kBoxDepth));
    box->SetEnabled(enabled);
}

}  // namespace

void CharacterSelectionButton::Awake() {
    // When the child is not found, the field keeps the value it already had.
    if (platform::Transform* v = transform()->Find("View")) view = v;
    if (platform::Transform* t = transform()->Find("TouchDetector")) touchDetector = t->gameObject()->GetComponent<platform::TouchArea>();
    if (originalCharacter) originalCharacter->selectionButton = this;
    dock = GetComponentInParent<CharacterSelectionDock>(true);
    if (dock) dock->RegisterButton(this);
    if (view) {
        Vector3 p = view->localPosition();
        p.y = hiddenVerticalPosition;
        view->SetLocalPosition(p);
    }
}

void CharacterSelectionButton::TakeCharacterIn() {
    if (originalCharacter)
        originalCharacter->SetCharacterInSelectionBar();
    else
        platform::Log::Warning("Character Button doesn't have a Character reference");
}

void CharacterSelectionButton::Pop(float delay) {
    if (!view) return;
    // A tween still running would go on writing the height and pull the view away from the start
    // position set below.
    Tween::Kill(view);
    TakeCharacterIn();
    view->SetLocalPosition(Vector3(0.0f, hiddenVerticalPosition, kViewDepth));
    // The view waits at the hidden height until `delay` has passed; OutBack then overshoots posY a
    // little before settling on it.
    Tween::LocalMoveY(view, posY, kPopSeconds).SetEase(platform::Ease::OutBack).SetDelay(delay).SetOwner(this);
}

void CharacterSelectionButton::GoDown() {
    if (!view) return;
    Tween::Kill(view);
    Tween::LocalMoveY(view, hiddenVerticalPosition, kDownSeconds).SetEase(platform::Ease::OutExpo).SetOwner(this);
}

void CharacterSelectionButton::AddCharacter() {
    if (!view) return;
    Tween::Kill(view);
    TakeCharacterIn();
    // Stays set while the view drops; it is cleared by the tween's completion or by
    // SetButtonEnabled(false).
    animating = true;
    view->SetLocalPosition(Vector3(0.0f, kAddStartHeight, kViewDepth));
    Tween::LocalMoveY(view, posY, kAddSeconds)
        .SetEase(platform::Ease::OutBack)
        .SetOwner(this)
        .OnComplete([this] { animating = false; });
}

void CharacterSelectionButton::SetButtonEnabled(bool isEnabled) {
    if (view) view->gameObject()->SetActive(isEnabled);
    gameObject()->SetActive(isEnabled);
    if (touchDetector) touchDetector->SetEnabled(isEnabled);
    // A button switched off mid-drop never hears its tween end.
    if (!isEnabled) animating = false;
}

// In a row of three, button 0 has a wide left and a narrow right box, button 1 only the narrow
// right one, and button 2 only a wide right one. A lone button is both first and last, so both its
// boxes are wide.
void CharacterSelectionButton::SetDetectorsSizeAndPosition(int position, int total) {
    const bool first = position == 0;
    const bool last = position == total - 1;
    if (first)
        Place(leftCollider, -kOuterX, kOuterWidth, true);
    else
        Place(leftCollider, 0.0f, kInnerWidth, false);
    if (last)
        Place(rightCollider, kOuterX, kOuterWidth, true);
    else
        Place(rightCollider, 0.0f, kInnerWidth, true);
}

void CharacterSelectionButton::Inspect(platform::FieldReport& out) const {
    out.Field("originalCharacter",
              originalCharacter && originalCharacter->gameObject() ? originalCharacter->gameObject()->name : "");
    out.Field("positionInDock", positionInDock);
    out.Field("isAnimating", animating);
    out.Field("viewY", view ? view->localPosition().y : 0.0f);
}
