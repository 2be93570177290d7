// CharacterBodyPart: the four places of a character where an item can be held or worn.
#pragma once

#include <cstdint>

enum class CharacterBodyPart : std::int32_t {
    NONE = 0,
    LEFTARM = 1,
    RIGHTARM = 2,
    HEAD = 3,
    BODY = 4,
};

const char* CharacterBodyPartName(CharacterBodyPart part);
