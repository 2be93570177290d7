// BathroomBrush: a hair brush; held over a head it throws little sparkles. It is never taken
// by the head: let go, it is the drag's to send home.
#pragma once

#include "interaction/InteractableWithCharacter.h"

namespace platform {
class GameObject;
}

class BathroomBrush : public InteractableWithCharacter {
public:
    platform::GameObject* BrushEmitter = nullptr;  // scene setting: carries the particle system

    void OnDraggingOverCharacter(Character* character) override;
    void OnDraggingExitCharacter(Character* character) override;
};
