// SandwichRecipe: a sandwich from the kitchen's pool, built on a plate one layer at a time.
// Every layer is a prepared slice view (a tomato slice, a leaf of lettuce, a fried egg...)
// that starts hidden; each ingredient dropped on the plate shows the next free slice of its
// kind on top of the stack. At most seven layers. Eaten or thrown away, the sandwich hides its
// layers and goes back to its pool.
#pragma once

#include <cstdint>
#include <vector>

#include "interaction/DragAndDropEvents.h"
#include "interaction/IDisposeEvents.h"
#include "interaction/RecipeIngredients.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

class Interactable;
class SandwichPool;

class SandwichRecipe : public platform::Component, public IDisposeEvents, public IWhileDragAndDropEvents {
public:
    static constexpr std::int32_t kMaxLayers = 7;
    static constexpr float kFirstLayerHeight = -0.12f;  // local height of the bottom layer
    static constexpr float kBreadThickness = 0.1f;
    static constexpr float kLayerThickness = 0.05f;  // any layer but bread

    // Scene settings.
    ::SandwichPool* SandwichPool = nullptr;  // its owner
    // The prepared layer views of each kind, used in array order; an egg lies fried.
    std::vector<platform::Transform*> TomatoSlices;
    std::vector<platform::Transform*> BreadSlices;
    std::vector<platform::Transform*> MushroomSlices;
    std::vector<platform::Transform*> LettuceSlices;
    std::vector<platform::Transform*> OnionSlices;
    std::vector<platform::Transform*> FriedEggs;
    std::vector<platform::Transform*> TofuSlices;

    bool IsOnDish = false;  // taken from the pool
    float sandwichHeight = kFirstLayerHeight;  // local height of the next layer
    std::int32_t numIngredients = 0;           // layers placed

    // The sandwich's own interactable, found on creation.
    Interactable* interactable = nullptr;

    // Shows the next free slice of `ingredient` on top of the stack; nothing once seven layers
    // are placed, for kinds a sandwich has no slice of, or when every slice of the kind shows.
    void AddIngredient(RecipeIngredients ingredient);
    // Hides every layer.
    void ResetView();

    // Pulled off its plate: solid again and loose in the room in view.
    void OnDrag() override;
    void OnDrop(bool) override {}
    // Eaten or thrown away: empty again and back to the pool.
    void OnDispose() override;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;

private:
    std::vector<platform::Transform*>* SlicesOf(RecipeIngredients ingredient);
};
