// CookedDish: the look of a portion of stew. One sits in the cooking pot and shows the pot's
// stew (colour by the last ingredient, level by the servings left); the others are plated
// dishes from the kitchen's pool, each an interactable of its own, that a plate takes when the
// pot is carried over it. A plated dish dropped on nothing vanishes in a puff of smoke and
// goes back to its pool.
#pragma once

#include <cstdint>

#include "interaction/DragAndDropEvents.h"
#include "interaction/IDisposeEvents.h"
#include "interaction/RecipeIngredients.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class CookedDishPool;
class Interactable;
class InteractableServing;

class CookedDish : public platform::Component, public IWhileDragAndDropEvents, public IDisposeEvents {
public:
    static constexpr int kMaxServings = 3;

    // Scene settings.
    CookedDishPool* cookedDishPool = nullptr;            // owner of a plated dish; none in the pot
    InteractableServing* interactableServing = nullptr;  // the pot's; only the pot's instance uses it
    platform::Transform* cookedDishContent = nullptr;    // its height shows the servings
    platform::GameObject* creamContent = nullptr;
    platform::GameObject* redContent = nullptr;
    platform::GameObject* greenContent = nullptr;
    platform::GameObject* pastaContent = nullptr;

    std::int32_t numServings = 0;  // 0 .. kMaxServings
    bool isOnDish = false;         // a plated dish taken from the pool

    // The plated dish's own interactable (none for the pot's instance), found on creation.
    Interactable* interactable = nullptr;

    void OnDrag() override {}
    void OnDrop(bool isCaptured) override;
    void OnDispose() override;

    // One more serving (at most three) of a stew coloured by `ingredient`, with a sparkle and
    // a happy sound; the pot has content from now on.
    void AddIngredient(RecipeIngredients ingredient);
    // Shows the same content views as `otherDish` (servings are not copied); none does nothing.
    void CopyDish(const CookedDish* otherDish);
    // One serving less, never below zero.
    void RemoveServing();
    // The content's height from the servings: none hides it, then 0.6, 0.8 and 1.0.
    void UpdateView();
    // No servings and every content view off; the content's height is left as it was.
    void CleanContent();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
};
