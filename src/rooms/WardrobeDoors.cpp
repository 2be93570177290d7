/*
 * Turns one door event into the swing of both leaves, a new place for the second tap area and a
 * switch of the garments' touch. The tap area jumps at once, while the leaves take 0.4 seconds to
 * open or 0.3 to shut. Start and OnDoorChanged share SetClothesTouchable, so the garments begin
 * out of reach and then follow the door.
 */
#include "rooms/WardrobeDoors.h"

#include "characters/Clothes.h"
#include "core/Door.h"
#include "interaction/Interactable.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace {

using platform::Ease;
using platform::Tween;
using platform::Vector3;

void Place(platform::Transform* t, const Vector3& position, const Vector3& scale) {
    if (!t) return;
    t->SetLocalPosition(position);
    t->SetLocalScale(scale);
}

}  // namespace

void SetClothesTouchable(const std::vector<Clothes*>& clothes, bool touchable) {
    for (Clothes* garment : clothes) {
        if (!garment) continue;
        ::Interactable* it = garment->interactable ? garment->interactable : garment->GetComponent<::Interactable>();
        if (it && it->TouchCollider) it->TouchCollider->SetEnabled(touchable);
    }
}

void WardrobeDoors::OnEnable() {
    // A door set in the scene is kept; the Door on this object is the fallback.
    if (!door) door = GetComponent<::Door>();
}

void WardrobeDoors::Start() { SetClothesTouchable(wardrobeClothes, false); }

void WardrobeDoors::OnDoorChanged(bool isDoorOpen) {
    if (isDoorOpen) {
        Place(OtherDoorColliderTransform, ColliderPositionOpen, ColliderScaleOpen);
        if (LeftDoorTransform) Tween::LocalRotate(LeftDoorTransform, leftDoorRotation, kOpenSeconds).SetEase(Ease::OutQuint).SetOwner(this);
        if (RightDoorTransform) Tween::LocalRotate(RightDoorTransform, rightDoorRotation, kOpenSeconds).SetEase(Ease::OutQuint).SetOwner(this);
    } else {
        if (LeftDoorTransform) Tween::LocalRotate(LeftDoorTransform, Vector3(0.0f), kCloseSeconds).SetEase(Ease::InOutQuad).SetOwner(this);
        if (RightDoorTransform) Tween::LocalRotate(RightDoorTransform, Vector3(0.0f), kCloseSeconds).SetEase(Ease::InOutQuad).SetOwner(this);
        Place(OtherDoorColliderTransform, ColliderPositionClosed, ColliderScaleClosed);
    }
    // Touch follows the event and not the end of the swing, so garments go out of reach as soon as
    // the doors begin to shut.
    SetClothesTouchable(wardrobeClothes, isDoorOpen);
}
