/*
 * Builds a sandwich by activating prepared slices: SlicesOf picks the list for an ingredient, and
 * AddIngredient shows its first hidden slice at sandwichHeight, then raises that height for the
 * next. A slice's own active flag is the only record that it is used. Slices, height and count
 * must be reset together, as OnDispose does, or the next sandwich would start partly built.
 */
#include "rooms/SandwichRecipe.h"

#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/Interactable.h"
#include "platform/physics/Collider.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/SandwichPool.h"

void SandwichRecipe::Awake() {
    interactable = GetComponent<Interactable>();
    ResetView();
}

// Returns a pointer to the member list itself, or null for a kind without slices, which
// AddIngredient takes as nothing to add.
std::vector<platform::Transform*>* SandwichRecipe::SlicesOf(RecipeIngredients ingredient) {
    switch (ingredient) {
        case RecipeIngredients::TOMATO: return &TomatoSlices;
        case RecipeIngredients::ONION: return &OnionSlices;
        case RecipeIngredients::LETTUCE: return &LettuceSlices;
        case RecipeIngredients::BREAD: return &BreadSlices;
        case RecipeIngredients::EGG: return &FriedEggs;
        case RecipeIngredients::MUSHROOM: return &MushroomSlices;
        case RecipeIngredients::TOFU: return &TofuSlices;
        default: return nullptr;  // pasta and fruit make no layer
    }
}

// The height grows by the thickness of the layer just placed. Bread, tomato, bread land at -0.12,
// -0.02 and 0.03, and the next layer would go at 0.13.
void SandwichRecipe::AddIngredient(RecipeIngredients ingredient) {
    if (numIngredients >= kMaxLayers) return;
    std::vector<platform::Transform*>* slices = SlicesOf(ingredient);
    if (!slices) return;
    for (platform::Transform* slice : *slices) {
        if (!slice || slice->gameObject()->activeSelf()) continue;
        slice->gameObject()->SetActive(true);
        slice->SetLocalPosition(platform::Vector3(0.0f, sandwichHeight, 0.0f));
        sandwichHeight += ingredient == RecipeIngredients::BREAD ? kBreadThickness : kLayerThickness;
        ++numIngredients;
        return;
    }
}

void SandwichRecipe::ResetView() {
    for (auto* slices : {&TomatoSlices, &BreadSlices, &MushroomSlices, &LettuceSlices, &OnionSlices, &FriedEggs, &TofuSlices})
        for (platform::Transform* slice : *slices)
            if (slice) slice->gameObject()->SetActive(false);
}

// Without an interactable it leaves early and the parent does not change either; with no scene or
// current room the parent also stays as it was.
void SandwichRecipe::OnDrag() {
    if (!interactable) return;
    if (interactable->BetweenInteractablesTrigger) interactable->BetweenInteractablesTrigger->SetEnabled(true);
    if (interactable->BetweenInteractablesCollider) interactable->BetweenInteractablesCollider->SetEnabled(true);
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetEnabled(true);
    // It belongs to the room it is carried in now, not to the plate or the pool.
    if (SceneController* scene = SceneController::instance())
        if (RoomController* room = scene->GetActualRoom())
            transform()->SetParent(room->InteractablesGroup ? room->InteractablesGroup : room->transform(), true);
}

void SandwichRecipe::OnDispose() {
    ResetView();
    sandwichHeight = kFirstLayerHeight;
    numIngredients = 0;
    // Comes last, because the pool marks the sandwich free and it must be empty by then.
    if (SandwichPool) SandwichPool->RemoveSandwich(this);
}

void SandwichRecipe::Inspect(platform::FieldReport& out) const {
    out.Field("IsOnDish", IsOnDish);
    out.Field("numIngredients", numIngredients);
    out.Field("sandwichHeight", sandwichHeight);
}
