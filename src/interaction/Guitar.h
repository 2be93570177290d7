// Guitar: a wearable that needs both hands. Put on, it frees whatever the wearer holds in its
// hands, marks the wearer as playing it and strums a chord; taken off, the mark goes.
#pragma once

#include "interaction/IWearableEvents.h"
#include "platform/scene/Component.h"

class InteractableWearable;

class Guitar : public platform::Component, public IWearableEvents {
public:
    InteractableWearable* interactableWearable = nullptr;  // its own, taken when first active

    void OnWearing() override;
    void OnReleaseFromWearing() override;

protected:
    void Start() override;
};
