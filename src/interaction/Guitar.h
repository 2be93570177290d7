// Guitar: a wearable that needs both hands. Put on, it frees whatever the wearer holds in its
// hands, marks the wearer as playing it and strums a chord; taken off, the mark goes. Its hand
// pose is the one for the right hand; in the left hand it is mirrored, so the neck always
// rises across the wearer's chest.
#pragma once

#include "interaction/IWearableEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

class InteractableWearable;

class Guitar : public platform::Component, public IWearableEvents {
public:
    InteractableWearable* interactableWearable = nullptr;  // its own, taken when first active

    void OnWearing() override;
    void OnReleaseFromWearing() override;

protected:
    void Start() override;

private:
    void TakeHandPose();
    // The right hand's pose, as the scene gave it.
    bool poseTaken = false;
    platform::Vector3 rightHandPosition{0.0f};
    platform::Vector3 rightHandRotation{0.0f};
};
