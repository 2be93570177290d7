// CookerSteam: the stove's owner of what stands on it. The pot and the pan on the stove cook
// (steam and sizzle) when they have food in them, and stop when they leave it.
#pragma once

#include "interaction/IReceiverStorableEvents.h"
#include "platform/scene/Component.h"

class PanCluster;
class PotReceiver;
class ReceiverStorable;

class CookerSteam : public platform::Component, public IReceiverStorableEvents {
public:
    // Scene settings.
    PotReceiver* potReceiver = nullptr;
    PanCluster* panCluster = nullptr;

    void OnStoredInteractable(Interactable* interactable) override;
    void OnReleasedInteractable(Interactable* interactable) override;

protected:
    void Start() override;
};
