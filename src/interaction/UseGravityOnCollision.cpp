/*
 * Keeps an object floating until it is carried or knocked, with gravityActivated recording that
 * this has happened. Start and OnBackHome both go through Float, which clears the flag, so the
 * object can be woken again after each return. OnDrag and OnCollisionEnter set it.
 */
#include "interaction/UseGravityOnCollision.h"

#include "interaction/Interactable.h"
#include "platform/scene/FieldReport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

void UseGravityOnCollision::Start() {
    interactable = GetComponent<Interactable>();
    if (!interactable) return;
    // The frame's physics step runs before Start, so the body has already fallen for one step;
    // Float drops that speed too, or it would keep sinking with gravity off.
    Float();
}

// Callers must have checked interactable first; only the body and the colliders are tested for
// null here and in SetSolidColliders.
void UseGravityOnCollision::Float() {
    gravityActivated = false;
    if (interactable->Rigidbody) {
        interactable->Rigidbody->SetUseGravity(false);
        interactable->Rigidbody->SetVelocity(platform::Vector3(0.0f));
    }
    SetSolidColliders(false);
}

void UseGravityOnCollision::OnBackHome() {
    if (interactable) Float();
}

void UseGravityOnCollision::SetSolidColliders(bool enabled) {
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetEnabled(enabled);
    if (interactable->BetweenInteractablesCollider) interactable->BetweenInteractablesCollider->SetEnabled(enabled);
}

// Setting the flag makes later collisions pass without effect. Gravity is not switched on here.
void UseGravityOnCollision::OnDrag() {
    gravityActivated = true;
    if (interactable) SetSolidColliders(true);
}

void UseGravityOnCollision::OnDrop(bool) {}

void UseGravityOnCollision::OnCollisionEnter(const platform::Collision& collision) {
    // Only the first knock counts until the object floats again, and the next test lets just
    // another interactable give it; touching plain scenery changes nothing.
    if (gravityActivated || !interactable || !collision.gameObject) return;
    if (!collision.gameObject->GetComponent<Interactable>()) return;
    gravityActivated = true;
    if (interactable->Rigidbody) interactable->Rigidbody->SetUseGravity(true);
}

void UseGravityOnCollision::Inspect(platform::FieldReport& out) const {
    out.Field("gravityActivated", gravityActivated);
}
