/*
 * Moves a pile member between its holder and the child's finger. CollectInCluster freezes the
 * body, joins the holder's group and starts a short slide, whose completion in EndCollectMovement
 * unlocks the member and hides it if the holder asks. ReleaseFromCluster undoes the freeze in one
 * go and passes the touch on, so that the drag role takes over. IsInCluster and currentCluster
 * change together in both, while ParentCluster stays as the home that AddInteractableToCluster
 * sends the member back to.
 */
#include "interaction/InteractableCluster.h"

#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/ReceiverCluster.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Tween;
using platform::Vector3;

namespace {

constexpr float kCollectSeconds = 0.2f;

// Where a member freed from its holder goes: the room in view, else where the holder lives.
platform::Transform* RoomOfRelease(const platform::Transform* fallback) {
    if (SceneController* scene = SceneController::instance())
        if (RoomController* room = scene->GetActualRoom())
            return room->InteractablesGroup ? room->InteractablesGroup : room->transform();
    // The parent of the holder's group, not the group itself, or the freed member would still hang
    // in the pile. With null the caller leaves the member's parent as it is.
    return fallback ? fallback->parent() : nullptr;
}

void SetPartsTouchable(Interactable& item, bool on) {
    if (item.SurfaceCollider) item.SurfaceCollider->SetEnabled(on);
    if (item.BetweenInteractablesTrigger) item.BetweenInteractablesTrigger->SetEnabled(on);
    if (item.TouchCollider) item.TouchCollider->SetEnabled(on);
}

}  // namespace

void InteractableCluster::Awake() {
    InteractableRole::Awake();
    interactable = Owner();
}

void InteractableCluster::FillRoleProperty(::Interactable& entity) { entity.InteractableCluster = this; }

// Both tweens go before a new slide or a release: an old slide left running would pull against the
// new pose, and its completion would clear the busy flag too early.
void InteractableCluster::KillCollectTweens() {
    Tween(positionTweener).Kill();
    Tween(scaleTweener).Kill();
}

void InteractableCluster::CollectInCluster(ReceiverCluster& holder, const Vector3& position, const Vector3& rotation) {
    if (!interactable) return;
    IsInCluster = true;
    currentCluster = &holder;
    // Locked for the 0.2 s of the slide; EndCollectMovement or a release unlocks it.
    interactable->SetBusy(true);
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        body->SetUseGravity(false);
        body->SetVelocity(Vector3(0.0f));  // before kinematic: a kinematic body takes no velocity
        body->SetAngularVelocity(Vector3(0.0f));
        body->SetIsKinematic(true);
    }
    SetPartsTouchable(*interactable, false);

    platform::Transform* root = interactable->transform();
    // The group becomes the parent before the slide starts, because LocalMove reads `position` in
    // the parent's space.
    if (holder.ClusterGroup) root->SetParent(holder.ClusterGroup, true);
    root->SetLocalRotation(platform::math::kIdentity);
    if (SetAsFirstSiblingWhenCollected) root->SetAsFirstSibling();

    KillCollectTweens();
    platform::Transform* view = interactable->View ? interactable->View->transform() : nullptr;
    // The look turns at once, while its scale eases to 1 alongside the slide of the root.
    if (view) view->SetLocalEulerAngles(rotation);
    positionTweener = Tween::LocalMove(root, position, kCollectSeconds)
                          .SetEase(platform::Ease::InOutQuad)
                          .SetOwner(this)
                          .OnComplete([this] { EndCollectMovement(); })
                          .id();
    if (view)
        scaleTweener = Tween::Scale(view, Vector3(1.0f), kCollectSeconds).SetEase(platform::Ease::InOutQuad).SetOwner(this).id();
}

void InteractableCluster::EndCollectMovement() {
    if (!interactable) return;
    interactable->SetBusy(false);
    // Hiding waits for this moment so that the child sees the member arrive.
    if (currentCluster && currentCluster->HideMembers) gameObject()->SetActive(false);
}

void InteractableCluster::ReleaseFromCluster(platform::PointerEventData& eventData) {
    if (!interactable) return;
    IsInCluster = false;
    // A member taken while it still slides into its slot stops sliding and is free at once.
    KillCollectTweens();
    // The drag role ignores a busy thing, so the lock of a slide cut short must go before the
    // finger is handed over.
    interactable->SetBusy(false);
    // Read before currentCluster is cleared: it is the way to a room when none is in view.
    platform::Transform* holderGroup = currentCluster ? currentCluster->ClusterGroup : nullptr;
    currentCluster = nullptr;
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        // Gravity stays off for the carry that follows; EndDrag switches it on.
        body->SetUseGravity(false);
        body->SetIsKinematic(false);
    }
    SetPartsTouchable(*interactable, true);
    if (platform::Transform* room = RoomOfRelease(holderGroup)) interactable->transform()->SetParent(room, true);
    if (interactable->TouchCollider)
        InteractableDragAndDrop::TransferTouch(eventData, interactable->TouchCollider->gameObject());
}

void InteractableCluster::AddInteractableToCluster() {
    // A full holder takes nothing and leaves IsInCluster false, which LandInPile checks
    // afterwards.
    if (ParentCluster) ParentCluster->CollectInteractableCluster(this, false);
}

void InteractableCluster::OnRespawned() {
    if (!IsInCluster) AddInteractableToCluster();
}

void InteractableCluster::Inspect(platform::FieldReport& out) const {
    out.Field("IsInCluster", IsInCluster);
    out.Field("ParentCluster", ParentCluster && ParentCluster->gameObject() ? ParentCluster->gameObject()->name : std::string());
    out.Field("HideAfterCollected", HideAfterCollected);
}
