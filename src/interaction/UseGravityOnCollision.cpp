#include "interaction/UseGravityOnCollision.h"

#include "interaction/Interactable.h"
#include "platform/scene/Inspector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

void UseGravityOnCollision::Start() {
    interactable = GetComponent<Interactable>();
    if (!interactable) return;
    if (interactable->Rigidbody) interactable->Rigidbody->SetUseGravity(false);
    SetSolidColliders(false);
}

void UseGravityOnCollision::SetSolidColliders(bool enabled) {
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetEnabled(enabled);
    if (interactable->BetweenInteractablesCollider) interactable->BetweenInteractablesCollider->SetEnabled(enabled);
}

void UseGravityOnCollision::OnDrag() {
    gravityActivated = true;
    if (interactable) SetSolidColliders(true);
}

void UseGravityOnCollision::OnDrop(bool) {}

void UseGravityOnCollision::OnCollisionEnter(const platform::Collision& collision) {
    if (gravityActivated || !interactable || !collision.gameObject) return;
    if (!collision.gameObject->GetComponent<Interactable>()) return;
    gravityActivated = true;
    if (interactable->Rigidbody) interactable->Rigidbody->SetUseGravity(true);
}

void UseGravityOnCollision::Inspect(platform::Inspector& out) const {
    out.Field("gravityActivated", gravityActivated);
}
