// CatAnimations: the animation requests of the cat, mapped to their animator states.
#pragma once

#include "characters/CharacterAnimationsBase.h"

class CatAnimations : public CharacterAnimationsBase {
public:
    void ShowAnimation(CharacterAnimation animation) override;
};
