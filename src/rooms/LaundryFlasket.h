// LaundryFlasket: the laundry basket. Washing dropped on it goes into the basket's pile, and
// the heap of washing inside grows and shrinks with every piece put in or taken out.
#pragma once

#include <cstdint>

#include "rooms/LaundryHolder.h"

namespace platform {
class Transform;
}

class LaundryFlasket : public LaundryHolder {
public:
    // The heap's height (y scale) per piece, and how long it takes to settle (seconds).
    static constexpr float kHeapStep = 0.25f;
    static constexpr float kHeapSeconds = 0.2f;

    // Scene settings.
    platform::Transform* FlasketContent = nullptr;  // the heap of washing

    std::int32_t numClothes = 0;

    // Takes washing into the basket's pile; refuses anything else.
    bool OnDragEndedOverThis(Interactable* interactable) override { return TakeWashing(interactable); }

    void OnInteractableCollected(Interactable* interactable) override;
    void OnInteractableReleased(Interactable* interactable) override;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void SettleHeap();
};
