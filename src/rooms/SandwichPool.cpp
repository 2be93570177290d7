#include "rooms/SandwichPool.h"

#include "interaction/Interactable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "rooms/SandwichRecipe.h"

using platform::Vector3;

void SandwichPool::Start() {
    for (SandwichRecipe* sandwich : Sandwiches)
        if (sandwich) sandwich->gameObject()->SetActive(false);
}

SandwichRecipe* SandwichPool::GetSandwich() {
    for (SandwichRecipe* sandwich : Sandwiches) {
        if (!sandwich || sandwich->IsOnDish) continue;
        if (Interactable* it = sandwich->interactable) {
            it->SetBusy(false);
            if (platform::Rigidbody* body = it->Rigidbody) {
                body->SetIsKinematic(false);
                body->SetVelocity(Vector3(0.0f));
                body->SetAngularVelocity(Vector3(0.0f));
            }
            if (it->SurfaceCollider) it->SurfaceCollider->SetIsTrigger(false);
        }
        sandwich->gameObject()->SetActive(true);
        sandwich->IsOnDish = true;
        return sandwich;
    }
    return nullptr;
}

void SandwichPool::RemoveSandwich(SandwichRecipe* sandwich) {
    if (!sandwich) return;
    sandwich->IsOnDish = false;
    if (Interactable* it = sandwich->interactable) {
        it->SetBusy(true);
        if (platform::Rigidbody* body = it->Rigidbody) {
            body->SetVelocity(Vector3(0.0f));  // before kinematic: a kinematic body takes no velocity
            body->SetAngularVelocity(Vector3(0.0f));
            body->SetIsKinematic(true);
        }
        if (it->SurfaceCollider) it->SurfaceCollider->SetIsTrigger(true);
        platform::Tween::Kill(it->transform());
        if (it->View) platform::Tween::Kill(it->View->transform());
    }
    sandwich->gameObject()->SetActive(false);
    sandwich->transform()->SetParent(transform(), true);
}

int SandwichPool::SandwichesInUse() const {
    int inUse = 0;
    for (const SandwichRecipe* sandwich : Sandwiches)
        if (sandwich && sandwich->IsOnDish) ++inUse;
    return inUse;
}

void SandwichPool::Inspect(platform::FieldReport& out) const {
    out.Field("Sandwiches", static_cast<int>(Sandwiches.size()));
    out.Field("inUse", SandwichesInUse());
}
