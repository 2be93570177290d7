// DrinkTypes: what a cup or glass holds and what a jug pours.
#pragma once

#include <cstdint>

enum class DrinkTypes : std::int32_t {
    NONE = 0,
    WATER = 1,
    JUICE = 2,
    TEA = 3,
};

const char* DrinkTypesName(DrinkTypes drink);
