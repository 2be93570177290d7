#include "rooms/CookedDishPool.h"

#include "interaction/Interactable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "rooms/CookedDish.h"

void CookedDishPool::Start() {
    for (CookedDish* dish : cookedDishes)
        if (dish) dish->gameObject()->SetActive(false);
}

CookedDish* CookedDishPool::GetCookedDish() {
    for (CookedDish* dish : cookedDishes) {
        if (!dish || dish->isOnDish) continue;
        if (Interactable* it = dish->interactable) {
            it->SetBusy(false);
            if (platform::Rigidbody* body = it->Rigidbody) {
                body->SetIsKinematic(false);
                body->SetVelocity(platform::Vector3(0.0f));
                body->SetAngularVelocity(platform::Vector3(0.0f));
            }
            if (it->SurfaceCollider) it->SurfaceCollider->SetIsTrigger(false);
        }
        dish->gameObject()->SetActive(true);
        dish->isOnDish = true;
        return dish;
    }
    return nullptr;
}

void CookedDishPool::RemoveDish(CookedDish* dish) {
    if (!dish) return;
    dish->isOnDish = false;
    if (Interactable* it = dish->interactable) {
        it->SetBusy(true);
        if (platform::Rigidbody* body = it->Rigidbody) {
            // At rest before kinematic: a kinematic body takes no velocity.
            body->SetVelocity(platform::Vector3(0.0f));
            body->SetAngularVelocity(platform::Vector3(0.0f));
            body->SetIsKinematic(true);
        }
        if (it->SurfaceCollider) it->SurfaceCollider->SetIsTrigger(true);
        platform::Tween::Kill(it->transform());
        if (it->View) platform::Tween::Kill(it->View->transform());
    }
    dish->gameObject()->SetActive(false);
    dish->transform()->SetParent(transform(), false);
    dish->transform()->SetLocalPosition(platform::Vector3(0.0f));
    dish->transform()->SetLocalRotation(platform::math::kIdentity);
}

int CookedDishPool::DishesInUse() const {
    int inUse = 0;
    for (const CookedDish* dish : cookedDishes)
        if (dish && dish->isOnDish) ++inUse;
    return inUse;
}

void CookedDishPool::Inspect(platform::FieldReport& out) const {
    out.Field("cookedDishes", static_cast<int>(cookedDishes.size()));
    out.Field("inUse", DishesInUse());
}
