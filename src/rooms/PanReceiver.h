// PanReceiver: the frying pan's receiver box. A food dropped on an empty pan goes into it (an
// egg fries, spaghetti boils) and lies in the pan's cluster receiver.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class ReceiverCluster;

class PanReceiver : public platform::Component, public IDragAndDropEvents {
public:
    // Scene settings.
    Interactable* interactable = nullptr;  // the pan
    ReceiverCluster* panCluster = nullptr;

    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}
    // Takes an ingredient, a fruit or a sandwich when the pan is empty.
    bool OnDragEndedOverThis(Interactable* otherInteractable) override;
};
