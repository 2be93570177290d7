// DiaperCluster: the diaper bag's pile. Each time the pack is pulled out it shows the diaper
// after the one the baby wears (1, 2, 3, then 1 again), so the baby always gets a fresh one.
#pragma once

#include "interaction/IClusterEvents.h"
#include "platform/scene/Component.h"

class BabyDiapers;
class Character;

class DiaperCluster : public platform::Component, public IClusterEvents {
public:
    // Scene settings.
    Character* baby = nullptr;
    BabyDiapers* diaper = nullptr;

    void OnInteractableCollected(Interactable*) override {}
    void OnInteractableReleased(Interactable* interactable) override;
};
