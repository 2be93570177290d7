/*
 * Follows the cupboard door: opening switches the bin's receiver box on and slides the bin out
 * tilted, closing reverses the motion and switches the box off when the slide ends. Start hides
 * the box until the door is first opened.
 */
#include "interaction/KitchenTrash_DoorDelegate.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Tween;
using platform::Vector3;

void KitchenTrash_DoorDelegate::Start() {
    if (TrashDetector) TrashDetector->SetActive(false);
}

void KitchenTrash_DoorDelegate::OnDoorChanged(bool isDoorOpen) {
    if (isDoorOpen)
        ActivateTrash();
    else
        DeactivateTrash();
}

void KitchenTrash_DoorDelegate::ActivateTrash() {
    if (TrashDetector) TrashDetector->SetActive(true);
    if (!KitchenTrash) return;
    platform::Transform* bin = KitchenTrash->transform();
    // Stops a slide still under way, so quick opening and closing do not pull the bin two ways.
    Tween::Kill(bin);
    // Only the slide waits 0.1 s; the tilt below starts at once.
    Tween::LocalMoveZ(bin, kSlideOut, kSlideSeconds).SetDelay(kOpenDelay).SetOwner(this);
    Tween::LocalRotate(bin, Vector3(kTiltDegrees, 0.0f, 0.0f), kSlideSeconds).SetEase(platform::Ease::InQuad).SetOwner(this);
}

void KitchenTrash_DoorDelegate::DeactivateTrash() {
    // With no bin there is no slide to wait for, so the box goes off at once.
    if (!KitchenTrash) {
        if (TrashDetector) TrashDetector->SetActive(false);
        return;
    }
    platform::Transform* bin = KitchenTrash->transform();
    Tween::Kill(bin);
    Tween::LocalRotate(bin, Vector3(0.0f), kSlideSeconds).SetEase(platform::Ease::OutExpo).SetOwner(this);
    platform::GameObject* detector = TrashDetector;
    Tween::LocalMoveZ(bin, 0.0f, kSlideSeconds).SetOwner(this).OnComplete([detector] {
        if (detector) detector->SetActive(false);
    });
}
