// Shower_SpongeDetector: the receiver box inside the shower that makes a carried sponge foam
// while someone showers behind the open curtain. It never takes a drop.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class Shower;

class Shower_SpongeDetector : public platform::Component, public IDragAndDropEvents {
public:
    Shower* shower = nullptr;  // scene setting

    void OnDraggingOver(Interactable* interactable) override;
    void OnDragExit(Interactable* interactable) override;
    bool OnDragEndedOverThis(Interactable*) override { return false; }
};
