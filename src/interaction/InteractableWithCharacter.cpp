/*
 * Base defaults: a drop counts as not taken unless a derived role overrides it.
 */
#include "interaction/InteractableWithCharacter.h"

#include "interaction/Interactable.h"

bool InteractableWithCharacter::OnReleasedOnCharacter(Character*) { return false; }

void InteractableWithCharacter::FillRoleProperty(::Interactable& entity) { entity.InteractableWithCharacter = this; }
