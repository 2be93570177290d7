/*
 * Start and end of a drag both go through PoseTo, which replaces the running tweens with a scale,
 * a rotation and a move of equal length. The three ids are kept so that the next pose, or a call
 * to RemoveTweeners, can stop them.
 */
#include "interaction/ChangeTransformOnDrag.h"

#include "interaction/Interactable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Tween;

void ChangeTransformOnDrag::Awake() {
    if (InteractableViewTransform) return;
    if (auto* owner = GetComponent<Interactable>(); owner && owner->View)
        InteractableViewTransform = owner->View->transform();
}

void ChangeTransformOnDrag::ChangeTransformOnStartDrag() { PoseTo(ScaleOnStartDrag, RotationOnStartDrag); }

void ChangeTransformOnDrag::ChangeTransformOnEndDrag() { PoseTo(ScaleOnEndDrag, RotationOnEndDrag); }

void ChangeTransformOnDrag::PoseTo(const platform::Vector3& scale, const platform::Vector3& rotation) {
    // A release within 0.2 seconds of the grab would otherwise leave the start and end poses
    // driving the same transform.
    RemoveTweeners();
    if (!InteractableViewTransform) return;
    scaleTween = Tween::Scale(InteractableViewTransform, scale, kSeconds).SetEase(platform::Ease::OutQuad).SetOwner(this).id();
    rotateTween =
        Tween::LocalRotate(InteractableViewTransform, rotation, kSeconds).SetEase(platform::Ease::OutQuad).SetOwner(this).id();
    // The look slides to its parent's origin for both poses, so a local offset given in the scene
    // is not kept after a drag.
    moveTween = Tween::LocalMove(InteractableViewTransform, platform::Vector3(0.0f), kSeconds)
                    .SetEase(platform::Ease::OutQuad)
                    .SetOwner(this)
                    .id();
}

void ChangeTransformOnDrag::RemoveTweeners() {
    Tween(scaleTween).Kill();
    Tween(rotateTween).Kill();
    Tween(moveTween).Kill();
}
