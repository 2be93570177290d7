// CharacterAnimation: the logical animation requests a character's animation component turns
// into states of its animator.
#pragma once

#include <cstdint>

enum class CharacterAnimation : std::int32_t {
    IDLE = 0,
    EATING = 1,
    SURPRISE = 2,
    WALK = 3,
    SIT_DOWN = 4,
    ON_TRICYCLE = 5,
    SLEEP = 6,
    DRESS = 7,
};

const char* CharacterAnimationName(CharacterAnimation animation);
