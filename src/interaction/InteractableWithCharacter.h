// InteractableWithCharacter: the base of every role that acts on the character it is held
// against: food, drink, garments, grooming tools and the things that surprise. The character's
// head receiver calls it every frame while the item hovers over the head, once when it leaves,
// and at a drop on the head takes its answer as whether the item was taken.
#pragma once

#include "interaction/InteractableRole.h"

class Character;

class InteractableWithCharacter : public InteractableRole {
public:
    // Every frame while the item is over the character's head.
    virtual void OnDraggingOverCharacter(Character* character) = 0;
    // The item left the head, or is being let go over it.
    virtual void OnDraggingExitCharacter(Character* character) = 0;
    // The item was let go over the head; true when it was taken.
    virtual bool OnReleasedOnCharacter(Character* character);

protected:
    // Derived roles that fill a property of their own call this too.
    void FillRoleProperty(::Interactable& entity) override;
};
