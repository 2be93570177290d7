/*
 * Lends out plated dishes and takes them back, with isOnDish on the dish as the mark of use.
 * GetCookedDish sets the mark and RemoveDish clears it; DishesInUse counts the marks afresh, so
 * there is no counter to keep in step.
 */
#include "rooms/CookedDishPool.h"

#include "interaction/Interactable.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/PooledInteractable.h"
#include "rooms/CookedDish.h"

void CookedDishPool::Start() {
    for (CookedDish* dish : cookedDishes)
        if (dish) dish->gameObject()->SetActive(false);
}

CookedDish* CookedDishPool::GetCookedDish() {
    for (CookedDish* dish : cookedDishes) {
        // Empty entries are skipped like dishes in use: with the first in use and the second null,
        // the third is tried.
        if (!dish || dish->isOnDish) continue;
        if (Interactable* it = dish->interactable) pooled::HandOut(*it);
        dish->gameObject()->SetActive(true);
        dish->isOnDish = true;
        return dish;
    }
    return nullptr;
}

void CookedDishPool::RemoveDish(CookedDish* dish) {
    if (!dish) return;
    dish->isOnDish = false;
    if (Interactable* it = dish->interactable) pooled::PutBack(*it);
    dish->gameObject()->SetActive(false);
    // The false keeps local values instead of the world pose; position and rotation are then
    // zeroed, so the dish rests at the pool's origin.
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
