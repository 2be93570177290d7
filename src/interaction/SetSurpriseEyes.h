// SetSurpriseEyes: a surprising thing (a toy frog, a jack-in-the-box). Held before a character
// that is up and about, it makes the character's eyes go wide; taken away, they are normal
// again. The cat is not impressed, and nothing is taken on release.
#pragma once

#include "interaction/InteractableWithCharacter.h"

class SetSurpriseEyes : public InteractableWithCharacter {
public:
    void OnDraggingOverCharacter(Character* character) override;
    void OnDraggingExitCharacter(Character* character) override;
};
