#include "rooms/LaundryFlasket.h"

#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

void LaundryFlasket::Start() {
    // An empty basket still shows the bottom layer of its heap; a pile that woke first has
    // already counted its start pieces.
    if (FlasketContent) FlasketContent->SetLocalScale(platform::Vector3(1.0f, kHeapStep * static_cast<float>(numClothes + 1), 1.0f));
}

void LaundryFlasket::OnInteractableCollected(Interactable*) {
    ++numClothes;
    SettleHeap();
}

void LaundryFlasket::OnInteractableReleased(Interactable*) {
    --numClothes;
    SettleHeap();
}

void LaundryFlasket::SettleHeap() {
    if (!FlasketContent) return;
    platform::Tween::Kill(FlasketContent);
    platform::Tween::Scale(FlasketContent, platform::Vector3(1.0f, kHeapStep * static_cast<float>(numClothes + 1), 1.0f),
                           kHeapSeconds)
        .SetOwner(this);
}

void LaundryFlasket::Inspect(platform::FieldReport& out) const { out.Field("numClothes", numClothes); }
