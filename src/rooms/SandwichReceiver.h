// SandwichReceiver: the receiver box on a kitchen plate. Carried over an empty plate, the pot
// serves it a portion of stew; a sliced ingredient dropped on it starts a sandwich (or adds a
// layer to the one there); a fruit, a sandwich or a cake can be set on an empty plate. What the
// plate takes goes into its content slot and its own holder (SandwichCluster), from which a
// finger pulls it off again. A plate kept behind a shut door, worn, or in a covered pile takes
// nothing; with every stew or sandwich of the pools in use it serves or starts none.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

class CookedDishPool;
class ReceiverCluster;
class SandwichPool;

class SandwichReceiver : public platform::Component, public IDragAndDropEvents {
public:
    // Local positions in the plate's holder of what the plate holds: a sandwich, a fruit or a
    // cake, and a portion of stew, which is flatter and so lies lower.
    static constexpr platform::Vector3 kOnPlate{0.0f, 0.2f, 0.0f};
    static constexpr platform::Vector3 kStewOnPlate{0.0f, 0.15f, 0.0f};

    // Scene settings.
    ::Interactable* Interactable = nullptr;  // the plate
    ::SandwichPool* SandwichPool = nullptr;
    CookedDishPool* cookedDishPool = nullptr;
    ReceiverCluster* SandwichCluster = nullptr;  // the plate's own holder
    platform::Vector3 storedPosition = kOnPlate;  // where a new sandwich lies on the plate's view

    // Serves the pot's stew onto the plate while the pot is carried over it.
    void OnDraggingOver(::Interactable* otherInteractable) override;
    void OnDragExit(::Interactable*) override {}
    // Takes an ingredient, a fruit, a sandwich or a cake; true when taken.
    bool OnDragEndedOverThis(::Interactable* otherInteractable) override;

    // The plate is where a child can reach it and not worn.
    bool IsAvailable() const;

    void Inspect(platform::FieldReport& out) const override;

private:
    bool TakeIngredient(::Interactable& ingredient);
    // Puts `thing` into the content slot and the plate's holder, `at` on the plate.
    bool PutOnPlate(::Interactable& thing, const platform::Vector3& at);
    platform::GameObject* Content() const;
};
