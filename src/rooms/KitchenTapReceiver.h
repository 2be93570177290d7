// KitchenTapReceiver: the box under the running kitchen tap. A cup or glass held there fills
// with water, a jug fills again, and the pot is washed out; it never takes a drop.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class KitchenTap;

class KitchenTapReceiver : public platform::Component, public IDragAndDropEvents {
public:
    // Scene setting.
    ::KitchenTap* KitchenTap = nullptr;

    void OnDraggingOver(Interactable* otherInteractable) override;
    void OnDragExit(Interactable*) override {}
    bool OnDragEndedOverThis(Interactable*) override { return false; }
};
