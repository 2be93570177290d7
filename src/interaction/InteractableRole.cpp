#include "interaction/InteractableRole.h"

#include "interaction/Interactable.h"

void InteractableRole::Awake() {
    owner = FindOwner();
    if (!owner) return;
    FillRoleProperty(*owner);
    owner->roles.emplace_back(this);  // roles wake in component order, so the list keeps it
}

Interactable* InteractableRole::FindOwner() { return GetComponent<Interactable>(); }
