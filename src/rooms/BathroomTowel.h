// BathroomTowel: the bath towel dries whoever's head it is held over.
#pragma once

#include "interaction/InteractableWithCharacter.h"

class BathroomTowel : public InteractableWithCharacter {
public:
    void OnDraggingOverCharacter(Character* character) override;
    void OnDraggingExitCharacter(Character*) override {}
};
