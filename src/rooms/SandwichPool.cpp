/*
 * Lends out sandwiches by flag: IsOnDish alone tells a free one from one in use, so GetSandwich
 * sets it and RemoveSandwich clears it. Layers are not touched here; SandwichRecipe empties itself
 * before it comes back.
 */
#include "rooms/SandwichPool.h"

#include "interaction/Interactable.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/PooledInteractable.h"
#include "rooms/SandwichRecipe.h"

using platform::Vector3;

void SandwichPool::Start() {
    for (SandwichRecipe* sandwich : Sandwiches)
        if (sandwich) sandwich->gameObject()->SetActive(false);
}

SandwichRecipe* SandwichPool::GetSandwich() {
    for (SandwichRecipe* sandwich : Sandwiches) {
        // Empty entries in the list are passed over, as they are in the other loops.
        if (!sandwich || sandwich->IsOnDish) continue;
        if (Interactable* it = sandwich->interactable) pooled::HandOut(*it);
        sandwich->gameObject()->SetActive(true);
        sandwich->IsOnDish = true;
        return sandwich;
    }
    return nullptr;
}

// Called when a sandwich is disposed of and when SandwichReceiver fails to place one it has just
// taken.
void SandwichPool::RemoveSandwich(SandwichRecipe* sandwich) {
    if (!sandwich) return;
    sandwich->IsOnDish = false;
    if (Interactable* it = sandwich->interactable) pooled::PutBack(*it);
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
