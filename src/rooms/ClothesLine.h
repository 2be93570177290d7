// ClothesLine: the line in the laundry corner. Washing dropped on it is hung up (kept, hidden,
// in the line's pile) and the line shows that kind of garment swinging in the wind; taken
// off, the garment's look goes and the piece belongs to the basket again, so a piece used up
// or sent home returns there.
#pragma once

#include "rooms/LaundryHolder.h"

namespace platform {
class Transform;
}

class ClothesLine : public LaundryHolder {
public:
    // Scene settings.
    ::ReceiverCluster* FlasketCluster = nullptr;  // the basket's pile
    // The hanging garments, in the line's pile group's space.
    platform::Transform* DressView = nullptr;
    platform::Transform* SocksView = nullptr;
    platform::Transform* TshirtView = nullptr;

    // Hangs washing up; refuses anything else.
    bool OnDragEndedOverThis(Interactable* interactable) override;

    void OnInteractableCollected(Interactable* interactable) override;
    void OnInteractableReleased(Interactable* interactable) override;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
    // The garments swing, each a little out of step with the others.
    void Update() override;

private:
    platform::Transform* ViewOf(const Interactable* interactable) const;
    void Show(const Interactable* interactable, bool shown) const;
};
