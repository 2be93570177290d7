// KidAnimations: the animation requests of the son and the daughter, mapped to their animator states.
#pragma once

#include "characters/CharacterAnimationsBase.h"

class KidAnimations : public CharacterAnimationsBase {
public:
    void ShowAnimation(CharacterAnimation animation) override;
};
