// BabyAnimations: the animation requests of the baby, mapped to their animator states.
#pragma once

#include "characters/CharacterAnimationsBase.h"

class BabyAnimations : public CharacterAnimationsBase {
public:
    void ShowAnimation(CharacterAnimation animation) override;
};
