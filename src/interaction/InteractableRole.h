// InteractableRole: the base of every component that gives an interactable a role (the drag
// itself, and later pile members, storables, wearables, food and drink, serving vessels,
// characters). A role finds its Interactable when it wakes, points the entity's role property
// for its kind at itself and joins the entity's roles, so the entity never needs to know which
// roles exist. The drag asks every role, in component order, whether the object may be carried
// now, and tells each of them when a carry starts, is let go and ends.
#pragma once

#include "platform/scene/Component.h"

class Interactable;

class InteractableRole : public platform::Component {
public:
    // The entity this role belongs to (null before it wakes, or when none was found).
    ::Interactable* Owner() const { return owner; }

    // False refuses the carry for now: the begin, the moves and the release of a drag are
    // all ignored (a stored thing behind a closed door).
    virtual bool CanBeDragged() const { return true; }
    // True while something other than the room answers for where the object is: the finger
    // carrying it, a wearer, a shelf, a pile, and later a captor or the dock. An object out of
    // its room is not lost then, and is left alone. Worn, stored and piled things and captured
    // or docked characters answer through their own roles.
    virtual bool IsHeldElsewhere() const { return false; }
    // A carry began: the object is lifted onto the top layer and posed; the carry box is not
    // yet set (a character switches off its own touch areas, a stored thing leaves its shelf).
    virtual void OnCarryStarted() {}
    // The finger let go: the object is back on its own layers and receivers are not yet asked.
    virtual void OnCarryReleased() {}
    // The release is over; `captured` tells whether a receiver took the object.
    virtual void OnCarryEnded(bool captured) { (void)captured; }
    // Nobody took the object and it is about to jump home (a serving vessel stops pouring).
    virtual void OnSentHome() {}
    // The jump home has landed: the object is free again, with the gravity it started with (a
    // thing that floated until struck floats again).
    virtual void OnBackHome() {}
    // A respawn has ended: the object grew back at its starting place and is free again (a
    // pile member returns to its pile, a thing kept on a shelf goes back onto it).
    virtual void OnRespawned() {}

protected:
    // Derived roles that wake too call this first.
    void Awake() override;
    // The entity on the same object; a role that lives elsewhere names its owner instead.
    virtual ::Interactable* FindOwner();
    // Points the entity's property for this role at this component.
    virtual void FillRoleProperty(::Interactable& entity) = 0;

private:
    ::Interactable* owner = nullptr;
};
