// IClusterEvents: the owner of a pile (a pan, a diaper stack, a mailbox) hears each member its
// holder takes in and each one it hands to a finger. Found as the first implementer on the
// holder's object.
#pragma once

class Interactable;

class IClusterEvents {
public:
    virtual ~IClusterEvents() = default;
    virtual void OnInteractableCollected(Interactable* interactable) = 0;
    virtual void OnInteractableReleased(Interactable* interactable) = 0;
};
