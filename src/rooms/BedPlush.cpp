/*
 * Tucks a plush toy into a bed or cradle and frees it again when it is dragged. Both SetPlushInBed
 * overloads record the new place and pass on to LieDown, which turns off the toy's loose physics
 * and moves it to its side. OnDrag undoes this through ReleasePlush and then tells the bed or
 * cradle which side is free. isInBed links the two halves, and the tuck's end callback reads it
 * too.
 */
#include "rooms/BedPlush.h"

#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/Interactable.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "rooms/Cradle.h"
#include "rooms/KidsBed.h"
#include "rooms/SleepPlace.h"

namespace {

using platform::Transform;
using platform::Tween;
using platform::Vector3;

// Where the touch area sits in a bed, behind the tucked-in toy; a free toy's touch goes back to
// where its recipe put it.
const Vector3 kTouchInBed{0.0f, 0.0f, 0.2f};

void PlaceTouch(Interactable* it, const Vector3& at) {
    if (it && it->TouchCollider) it->TouchCollider->transform()->SetLocalPosition(at);
}

}  // namespace

void BedPlush::Awake() {
    InteractableRole::Awake();
    if (!interactable) interactable = Owner();
    // Recorded before Start can tuck the toy in, since LieDown moves the touch area and
    // ReleasePlush needs the free position to restore.
    if (interactable && interactable->TouchCollider) touchWhenFree = interactable->TouchCollider->transform()->localPosition();
}

void BedPlush::Start() {
    if (!interactable) interactable = GetComponent<::Interactable>();
    // A toy that begins in bed is laid down first and then registered with the bed, so the bed
    // knows that side is taken.
    if (startingBedView && startingBed) {
        SetPlushInBed(startingBedView, startingBed, startingSide);
        startingBed->SetStartingPlush(startingSide, interactable);
    }
}

void BedPlush::SetPlushInBed(Transform* bedView, KidsBed* newBed, std::string_view newSide) {
    bed = newBed;
    // Only one of bed and cradle is set at a time, so OnDrag reports to the place the toy really
    // lies in.
    cradle = nullptr;
    LieDown(bedView, newSide, false);
}

void BedPlush::SetPlushInBed(Transform* bedView, Cradle* newCradle, std::string_view newSide) {
    cradle = newCradle;
    bed = nullptr;
    LieDown(bedView, newSide, true);
}

void BedPlush::LieDown(Transform* bedView, std::string_view newSide, bool inCradle) {
    if (!interactable) return;
    side = std::string(newSide);
    // Held until the tuck tween ends; its callback lifts the mark.
    interactable->SetBusy(true);
    transform()->SetParent(bedView, true);
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        // Kinematic, so that gravity and collisions do not pull the toy away from the tween or its
        // place; ReleasePlush reverses this.
        body->SetIsKinematic(true);
        body->SetVelocity(Vector3(0.0f));
    }
    if (interactable->BetweenInteractablesCollider) interactable->BetweenInteractablesCollider->gameObject()->SetActive(false);
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetIsTrigger(true);
    PlaceTouch(interactable, kTouchInBed);
    Transform* view = interactable->View ? interactable->View->transform() : nullptr;
    if (view) view->SetLocalScale(plushScaleInBed);

    // Any side other than kLeft counts as right.
    const bool left = side == sleep_place::kLeft;
    const Vector3 to = inCradle ? (left ? leftPlushPositionInCradle : rightPlushPositionInCradle)
                                : (left ? leftPlushPositionInBed : rightPlushPositionInBed);
    const Vector3 turn = inCradle ? (left ? leftPlushRotationInCradle : rightPlushRotationInCradle)
                                  : (left ? leftPlushRotationInBed : rightPlushRotationInBed);
    isInBed = true;
    Tween::Kill(transform());
    ::Interactable* it = interactable;
    // However the tuck ends (done, or cut short by something else moving the toy), the toy is
    // free of its busy mark, and lies in its place while it is still in bed.
    Tween::LocalMove(transform(), to, kTuckSeconds).SetOwner(this).OnKill([this, it, to] {
        it->SetBusy(false);
        if (isInBed) transform()->SetLocalPosition(to);
    });
    if (view) view->SetLocalEulerAngles(turn);
}

void BedPlush::ReleasePlush() {
    // The toy goes to the current room's InteractablesGroup, or to the room itself if there is no
    // group. With no scene or room the parent stays null.
    Transform* room = nullptr;
    if (SceneController* scene = SceneController::instance())
        if (RoomController* current = scene->GetActualRoom()) room = current->InteractablesGroup ? current->InteractablesGroup : current->transform();
    // Cleared before the kill: ending a running tuck calls its callback, which would otherwise
    // snap the toy back to its place in bed.
    isInBed = false;
    Tween::Kill(transform());
    transform()->SetParent(room, true);
    if (!interactable) return;
    interactable->SetBusy(false);
    if (interactable->Rigidbody) interactable->Rigidbody->SetIsKinematic(false);
    if (interactable->BetweenInteractablesCollider) interactable->BetweenInteractablesCollider->gameObject()->SetActive(true);
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetIsTrigger(false);
    PlaceTouch(interactable, touchWhenFree);
    // Out of bed it is its own size and upright again.
    if (interactable->View) {
        // Undoes the scale and turn LieDown gave the view.
        interactable->View->transform()->SetLocalScale(interactable->GetViewInitialScale());
        interactable->View->transform()->SetLocalEulerAngles(interactable->GetViewInitialRotation());
    }
}

void BedPlush::OnDrag() {
    // A drag of a toy that is already free has nothing to undo.
    if (!isInBed) return;
    ReleasePlush();
    // The side is passed on before it is cleared below, as it tells the bed which place has
    // emptied.
    if (bed) bed->OnPlushReleased(side);
    if (cradle) cradle->OnPlushReleased(side);
    bed = nullptr;
    cradle = nullptr;
    side.clear();
}

void BedPlush::Inspect(platform::FieldReport& out) const {
    out.Field("isInBed", isInBed);
    out.Field("side", side);
}
