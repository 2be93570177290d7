#include "interaction/Interactable.h"

#include <algorithm>

#include "core/RoomController.h"
#include "interaction/InteractableRole.h"
#include "platform/scene/FieldReport.h"
#include "platform/core/Log.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::GameObject;
using platform::Tween;
using platform::Vector3;

void Interactable::Awake() {
    initialPosition = transform()->position();
    homeRoom = GetComponentInParent<RoomController>(true);
    if (Rigidbody) Rigidbody->SetMaxSpeed(std::min(Rigidbody->maxSpeed(), kMaxSpeed));
    if (View) {
        oldLayer = View->layer();
        initialViewScale = View->transform()->localScale();
        initialViewRotation = View->transform()->localEulerAngles();
    }
    // Taken as the object wakes, before a pile or shelf that takes it in at start freezes it.
    if (Rigidbody) useGravityOnStart = Rigidbody->useGravity();
}

bool Interactable::RolesAllowDrag() const {
    for (const platform::Ref<InteractableRole>& role : roles)
        if (role && !role->CanBeDragged()) return false;
    return true;
}

bool Interactable::IsHeldElsewhere() const {
    for (const platform::Ref<InteractableRole>& role : roles)
        if (role && role->IsHeldElsewhere()) return true;
    return false;
}

// Receiver boxes under the look (a character's body parts) keep their own layer, where drops
// look for them: repainted, a carried character would never again take a drop.
void Interactable::SetViewLayerOnTop(GameObject* obj) {
    if (!obj || obj->layer() == kReceiverLayer) return;
    obj->SetLayer(kOnTopLayer);
    for (int i = 0; i < obj->ChildCount(); ++i) {
        GameObject* child = obj->ChildObject(i);
        if (auto* nested = child->GetComponent<Interactable>())
            nested->SetViewLayerOnTop(nested->View);
        else
            SetViewLayerOnTop(child);
    }
}

void Interactable::SetViewLayerOriginal(GameObject* obj) { WalkOriginal(obj, oldLayer); }

void Interactable::WalkOriginal(GameObject* obj, int layer) {
    if (!obj || obj->layer() == kReceiverLayer) return;
    obj->SetLayer(layer);
    for (int i = 0; i < obj->ChildCount(); ++i) {
        GameObject* child = obj->ChildObject(i);
        if (auto* nested = child->GetComponent<Interactable>())
            nested->WalkOriginal(nested->View, nested->oldLayer);
        else
            WalkOriginal(child, layer);
    }
}

void Interactable::Die() {
    SetBusy(true);
    if (Rigidbody) {
        // Stop it first: a kinematic body no longer takes a velocity.
        Rigidbody->SetVelocity(Vector3(0.0f));
        Rigidbody->SetIsKinematic(true);
    }
    if (SurfaceCollider) SurfaceCollider->SetIsTrigger(true);
    Tween::Kill(transform());
    if (View) Tween::Kill(View->transform());
    gameObject()->SetActive(false);
}

void Interactable::DieAndRespawn() {
    Die();
    gameObject()->SetActive(true);
    if (!View) {
        Respawn();
        return;
    }
    Tween::Scale(View->transform(), Vector3(0.0f), 0.2f).SetOwner(this).OnComplete([this] { Respawn(); });
}

void Interactable::MoveToStartingPlace() {
    gameObject()->SetActive(true);
    // Only what can be carried is ever used up; without a drag role this is a scene mistake.
    if (!DragAndDrop) {
        platform::Log::Warning("Interactable " + gameObject()->name +
                               " has no drag component and cannot go back to its starting place");
        return;
    }
    // A thing left in another room goes back into its own room's list, where that room looks
    // after it and lets it be touched. Characters live in whatever room they are in.
    if (RoomController* home = homeRoom.Get();
        home && !InteractableCharacter && GetComponentInParent<RoomController>(true) != home)
        transform()->SetParent(home->InteractablesGroup ? home->InteractablesGroup : home->transform(), true);
    transform()->SetPosition(initialPosition);
    if (View) View->transform()->SetLocalEulerAngles(GetViewInitialRotation());
}

void Interactable::Respawn() {
    MoveToStartingPlace();
    if (!View) {
        AfterRespawn();
        return;
    }
    platform::Transform* view = View->transform();
    Tween::Kill(view);
    View->SetActive(false);
    view->SetLocalScale(Vector3(0.4f, 0.8f, 0.4f));
    const float delay = platform::Engine::Current().random.Range(0.0f, 0.5f);
    GameObject* shownView = View;
    Tween::Scale(view, Vector3(1.0f), 0.5f)
        .SetEase(platform::Ease::OutElastic)
        .SetDelay(delay)
        .SetOwner(this)
        .OnStart([shownView] { shownView->SetActive(true); })
        .OnComplete([this] { AfterRespawn(); });
}

void Interactable::RespawnImmediately() {
    MoveToStartingPlace();
    if (View && DragAndDrop) View->transform()->SetLocalScale(initialViewScale);
    AfterRespawn();
}

void Interactable::AfterRespawn() {
    if (Rigidbody) {
        Rigidbody->SetIsKinematic(false);
        Rigidbody->SetUseGravity(useGravityOnStart);
    }
    if (SurfaceCollider) SurfaceCollider->SetIsTrigger(false);
    SetBusy(false);
    TellRoles([](InteractableRole& role) { role.OnRespawned(); });
}

void Interactable::Inspect(platform::FieldReport& out) const {
    out.Field("isBusy", isBusy);
    out.Field("InteractableType", InteractableTypeName(InteractableType));
    out.Field("oldLayer", oldLayer);
    out.Field("useGravityOnStart", useGravityOnStart);
}
