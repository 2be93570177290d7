// IReceiverStorableEvents: the owner of a storage place (an oven that cooks, a steaming pot
// on the stove) hears each thing stored there and each thing taken out.
#pragma once

class Interactable;

class IReceiverStorableEvents {
public:
    virtual ~IReceiverStorableEvents() = default;
    virtual void OnStoredInteractable(Interactable* interactable) = 0;
    virtual void OnReleasedInteractable(Interactable* interactable) = 0;
};
