// InteractableType: the kind of a movable object, tested by the receivers that accept only
// some kinds (a pan takes ingredients, a bin takes rubbish).
#pragma once

#include <cstdint>
#include <iterator>

enum class InteractableType : std::int32_t {
    GENERIC = 0,
    CHARACTER = 1,
    BUCKET = 2,
    BEDPILLOW = 3,
    BOWL = 4,
    BOWL_REFILLER = 5,
    COOKINGPAN = 6,
    COOKING_INGREDIENT = 7,
    TEAPOT = 8,
    TEACUP = 9,
    JUG = 10,
    GLASS = 11,
    GLASSFILLER = 12,
    FORK = 13,
    SPOON = 14,
    HAT_SLEEP = 15,
    FRUIT = 16,
    BLENDER = 17,
    PLUSH = 18,
    BATH_TOY = 19,
    BALLOON = 20,
    LETTER = 21,
    CAT_FOOD = 22,
    WASHINGMACHINE_CLOTHES = 23,
    WASHINGMACHINE_DETERGENT = 24,
    BATHROOM_MOP = 25,
    PAPER_ROLL = 26,
    SHOVEL = 27,
    WATERING_CAN = 28,
    BACKYARD_SEEDS = 29,
    BACKYARD_VEGGIES = 30,
    LAUNDRY_CLOTHES = 31,
    SANDWICH = 32,
    COOKINGPOT = 33,
    CAKE = 34,
};

const char* InteractableTypeName(InteractableType type);
