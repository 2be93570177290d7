// LaundryHolder: what the laundry basket and the clothes line share. Each sits on its receiver
// box before its pile (ReceiverCluster), so drops are offered to it first and it hears every
// piece the pile takes in and gives out. Only washing is taken; a piece taken in belongs to
// this pile from then on.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "interaction/IClusterEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

class ReceiverCluster;

class LaundryHolder : public platform::Component, public IDragAndDropEvents, public IClusterEvents {
public:
    // Scene settings.
    ::ReceiverCluster* ReceiverCluster = nullptr;  // this holder's pile

    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}

protected:
    // Takes a piece of washing into the pile (at `slot` of the pile's group, when given) and
    // says true; anything else is refused.
    bool TakeWashing(Interactable* interactable, const platform::Vector3* slot = nullptr);
};
