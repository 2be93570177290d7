// KitchenTrash: the kitchen's rubbish bin inside its cupboard. It has no lid: whatever
// disposable thing is dropped on it is swallowed with a puff of smoke, as the garden bin does.
// Its receiver box is reachable only while the cupboard door is open
// (KitchenTrash_DoorDelegate).
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class KitchenTrash : public platform::Component, public IDragAndDropEvents {
public:
    int ParticlesPosition = 100;  // screen pixels above the bin where the smoke shows

    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}
    bool OnDragEndedOverThis(Interactable* interactable) override;
};
