/*
 * Keeps a dish's serving count and its content views. AddIngredient and RemoveServing change the
 * count and finish in UpdateView, which turns it into a height, while CopyDish carries over the
 * views alone. A drop that nothing captured leads to disposal, where OnDispose empties the dish
 * and hands it to its pool.
 */
#include "rooms/CookedDish.h"

#include <algorithm>

#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractableServing.h"
#include "kits/SceneSound.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/CookedDishPool.h"
#include "rooms/KitchenKit.h"

namespace {

constexpr float kSparkleLift = 50.0f;  // pixels above the dish

void Show(platform::GameObject* view, bool on) {
    if (view) view->SetActive(on);
}

// Asks for activeInHierarchy, so a view that is switched on under an inactive parent counts as not
// shown.
bool Shown(const platform::GameObject* view) { return view && view->activeInHierarchy(); }

}  // namespace

void CookedDish::Awake() {
    interactable = GetComponent<Interactable>();
    CleanContent();
}

void CookedDish::OnDrop(bool isCaptured) {
    if (isCaptured) return;
    // Dropped on nothing: a plated dish goes up in a puff.
    kitchen::PlaySfx(&SceneSound::OnSmoke);
    kitchen::SmokeOver(transform());
    // A dish without a disposable part does its own clean-up, so it still gets back to the pool.
    if (interactable && interactable->InteractableDisposable)
        interactable->InteractableDisposable->Dispose();
    else
        OnDispose();
}

void CookedDish::OnDispose() {
    CleanContent();
    // Cleared here as well as in RemoveDish, so the flag is right even for a dish with no pool.
    isOnDish = false;
    if (cookedDishPool) cookedDishPool->RemoveDish(this);
}

void CookedDish::AddIngredient(RecipeIngredients ingredient) {
    kitchen::SparkleOver(transform(), kSparkleLift);
    kitchen::PlaySfx(&SceneSound::OnSuccess);
    if (interactableServing) interactableServing->hasContent = true;
    // Cream, red and green exclude one another, so each of those cases turns the other two off.
    switch (ingredient) {
        case RecipeIngredients::TOMATO:
        case RecipeIngredients::ORANGE:
        case RecipeIngredients::STRAWBERRY:
            Show(redContent, true);
            Show(creamContent, false);
            Show(greenContent, false);
            break;
        case RecipeIngredients::LETTUCE:
            Show(greenContent, true);
            Show(creamContent, false);
            Show(redContent, false);
            break;
        // Pasta lies along with whatever colour is showing, so no other view is touched. Bread
        // changes no view at all, yet still counts as a serving below.
        case RecipeIngredients::PASTA: Show(pastaContent, true); break;
        case RecipeIngredients::BREAD: break;
        case RecipeIngredients::ONION:
        case RecipeIngredients::EGG:
        case RecipeIngredients::MUSHROOM:
        case RecipeIngredients::TOFU:
        case RecipeIngredients::APPLE:
        case RecipeIngredients::BANANA:
        case RecipeIngredients::PEAR:
            Show(creamContent, true);
            Show(redContent, false);
            Show(greenContent, false);
            break;
    }
    // A full dish stays at three, but the new ingredient has already changed its colour.
    numServings = std::min(numServings + 1, kMaxServings);
    UpdateView();
}

void CookedDish::CopyDish(const CookedDish* otherDish) {
    if (!otherDish) return;
    // Each view is set on or off, so content left from an earlier use of this dish is cleared too.
    Show(creamContent, Shown(otherDish->creamContent));
    Show(redContent, Shown(otherDish->redContent));
    Show(greenContent, Shown(otherDish->greenContent));
    Show(pastaContent, Shown(otherDish->pastaContent));
}

void CookedDish::RemoveServing() {
    numServings = std::max(numServings - 1, 0);
    UpdateView();
}

void CookedDish::UpdateView() {
    if (!cookedDishContent) return;
    // Zero needs its own branch: the formula below would give 0.6 - 0.2 = 0.4 and leave some stew
    // visible.
    if (numServings <= 0) {
        cookedDishContent->SetLocalScale(platform::Vector3(0.0f));
        return;
    }
    const float height = 0.6f + 0.2f * static_cast<float>(numServings - 1);
    cookedDishContent->SetLocalScale(platform::Vector3(1.0f, height, 1.0f));
}

void CookedDish::CleanContent() {
    numServings = 0;
    for (platform::GameObject* view : {creamContent, redContent, greenContent, pastaContent}) Show(view, false);
}

void CookedDish::Inspect(platform::FieldReport& out) const {
    out.Field("numServings", numServings);
    out.Field("isOnDish", isOnDish);
    out.Field("cream", Shown(creamContent));
    out.Field("red", Shown(redContent));
    out.Field("green", Shown(greenContent));
    out.Field("pasta", Shown(pastaContent));
}
