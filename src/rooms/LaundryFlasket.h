// LaundryFlasket: the laundry basket. Washing dropped on it goes into the basket's pile, and
// the heap of washing inside grows and shrinks with every piece put in or taken out.
//
// It sits on the basket's receiver box before the pile (ReceiverCluster), so drops come to it
// first and it hears every piece the pile takes in and gives out.
#pragma once

#include <cstdint>

#include "interaction/DragAndDropEvents.h"
#include "interaction/IClusterEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

class ReceiverCluster;

class LaundryFlasket : public platform::Component, public IDragAndDropEvents, public IClusterEvents {
public:
    // The heap's height (y scale) per piece, and how long it takes to settle (seconds).
    static constexpr float kHeapStep = 0.25f;
    static constexpr float kHeapSeconds = 0.2f;

    // Scene settings.
    ::ReceiverCluster* ReceiverCluster = nullptr;
    platform::Transform* FlasketContent = nullptr;  // the heap of washing

    std::int32_t numClothes = 0;

    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}
    // Takes washing into the basket's pile; refuses anything else.
    bool OnDragEndedOverThis(Interactable* interactable) override;

    void OnInteractableCollected(Interactable* interactable) override;
    void OnInteractableReleased(Interactable* interactable) override;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void SettleHeap();
};
