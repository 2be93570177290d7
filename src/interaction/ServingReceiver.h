// ServingReceiver: the receiver box on a glass (or a plate) that a serving vessel pours into
// while it is carried over it. It never takes a drop.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class ServingReceiver : public platform::Component, public IDragAndDropEvents {
public:
    // Scene settings.
    ::Interactable* interactable = nullptr;  // the glass or plate itself
    bool isFood = false;                     // no behaviour reads it yet
    bool isDrink = false;

    void OnDraggingOver(Interactable* otherInteractable) override;
    void OnDragExit(Interactable*) override {}
    bool OnDragEndedOverThis(Interactable*) override { return false; }

    void Inspect(platform::FieldReport& out) const override;

private:
    bool CanTakeAPour() const;
};
