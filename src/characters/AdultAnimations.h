// AdultAnimations: the animation requests of the father and the mother, mapped to their animator states.
#pragma once

#include "characters/CharacterAnimationsBase.h"

class AdultAnimations : public CharacterAnimationsBase {
public:
    void ShowAnimation(CharacterAnimation animation) override;
};
