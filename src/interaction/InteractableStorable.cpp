/*
 * Moves a thing between loose and stored. StoreInPosition takes it away from physics and slides it
 * into its stored pose; ReleaseFromStoring tells the place, moves the thing towards the camera and
 * gives it back to physics. IsStored links the two: it makes a starting drag release the thing
 * first, and together with the door it decides whether a drag may start at all.
 */
#include "interaction/InteractableStorable.h"

#include "core/Door.h"
#include "interaction/Interactable.h"
#include "interaction/ReceiverStorable.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Tween;
using platform::Vector3;

namespace {

constexpr float kStoreSeconds = 0.1f;

}  // namespace

void InteractableStorable::Awake() {
    InteractableRole::Awake();
    interactable = Owner();
}

void InteractableStorable::FillRoleProperty(::Interactable& entity) { entity.InteractableStorable = this; }

void InteractableStorable::SetOwners(ReceiverStorable* receiver, Door* door) {
    receiverOwner = receiver;
    doorOwner = door;
}

// Blocked only when three things hold together: it is stored, a door is set, and that door is
// shut. A place without a door never blocks the drag.
bool InteractableStorable::CanBeDragged() const { return !(IsStored && doorOwner && !doorOwner->GetIfDoorOpen()); }

void InteractableStorable::StoreInPosition(const Vector3& position, bool isStoredOnStart) {
    if (!interactable) return;
    interactable->SetBusy(true);
    // Set before the slide ends, so a drag that starts during those 0.1 s already goes through
    // ReleaseFromStoring.
    IsStored = true;
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        body->SetVelocity(Vector3(0.0f));  // before kinematic: a kinematic body takes no velocity
        body->SetAngularVelocity(Vector3(0.0f));
        body->SetIsKinematic(true);
    }
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetIsTrigger(true);
    platform::Transform* root = interactable->transform();
    platform::Transform* view = interactable->View ? interactable->View->transform() : nullptr;
    // Stops tweens already running on the root and the look, so an earlier move cannot pull
    // against the slide.
    Tween::Kill(root);
    if (view) Tween::Kill(view);

    // With no slide there is no completion to clear the busy mark, so it is cleared here.
    // Position, look and scale stay as they are.
    if (isStoredOnStart) {
        interactable->SetBusy(false);
        return;
    }
    // The root moves in world space while the look takes its scale and tilt locally; the busy mark
    // goes down when the move completes.
    Tween::Move(root, position + PositionOnStored, kStoreSeconds).SetOwner(this).OnComplete([this] {
        if (interactable) interactable->SetBusy(false);
    });
    if (view) {
        Tween::Scale(view, ScaleOnStored, kStoreSeconds).SetOwner(this);
        Tween::LocalRotate(view, RotationOnStored, kStoreSeconds).SetOwner(this);
    }
}

void InteractableStorable::ReleaseFromStoring() {
    if (!interactable) return;
    ReceiverStorable* place = receiverOwner;
    // The place hears of the release first, while receiverOwner and IsStored are still set.
    if (place) place->OnReleasedStorable(interactable);
    platform::Transform* root = interactable->transform();
    Vector3 position = root->position();
    if (const platform::Camera* camera = platform::Camera::main()) {
        const Vector3 toCamera = camera->transform()->position() - position;
        const float length = glm::length(toCamera);
        // Dividing by the length makes the step 2 units at any distance: with the camera 10 units
        // away, the thing covers a fifth of the way. At zero distance there is no direction to
        // divide out, so the step is skipped.
        if (length > 0.0f) position += toCamera * (kReleaseTowardsCamera / length);
    }
    if (place) position.z += place->ReleasePositionInZ;

    SetOwners(nullptr, nullptr);
    // A thing still sliding in stops where it is taken.
    Tween::Kill(root);
    // Placed while still kinematic, and only then handed back to physics, so the body resumes from
    // the new spot.
    root->SetPosition(position);
    if (platform::Rigidbody* body = interactable->Rigidbody) body->SetIsKinematic(false);
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetIsTrigger(false);
    IsStored = false;
}

void InteractableStorable::OnCarryStarted() {
    if (IsStored) ReleaseFromStoring();
}

void InteractableStorable::OnRespawned() {
    // Goes back in through the place's own drop handler instead of calling StoreInPosition here. A
    // thing without a start place, or one still stored, is left alone.
    if (!IsStored && startPlace && interactable) startPlace->OnDragEndedOverThis(interactable);
}

void InteractableStorable::Inspect(platform::FieldReport& out) const {
    out.Field("IsStored", IsStored);
    out.Field("Size", StorableSizeName(Size));
    out.Field("OrderInReceiver", OrderInReceiver);
    out.Field("receiverOwner", receiverOwner && receiverOwner->gameObject() ? receiverOwner->gameObject()->name : std::string());
}
