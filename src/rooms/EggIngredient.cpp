/*
 * Swaps two views to show the egg raw or fried. The fried view's active flag is the only record of
 * the state, so without that view IsFried stays false.
 */
#include "rooms/EggIngredient.h"

#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"

void EggIngredient::ShowFriedEgg() {
    if (rawEggView) rawEggView->SetActive(false);
    if (friedEggView) friedEggView->SetActive(true);
}

void EggIngredient::OnDispose() {
    if (rawEggView) rawEggView->SetActive(true);
    if (friedEggView) friedEggView->SetActive(false);
}

bool EggIngredient::IsFried() const { return friedEggView && friedEggView->activeSelf(); }

void EggIngredient::Inspect(platform::FieldReport& out) const { out.Field("fried", IsFried()); }
