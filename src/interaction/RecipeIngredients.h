// RecipeIngredients: the kind of food an ingredient is, for the pan, the pot and sandwiches.
#pragma once

#include <cstdint>

enum class RecipeIngredients : std::int32_t {
    TOMATO = 0,
    ONION = 1,
    LETTUCE = 2,
    BREAD = 3,
    EGG = 4,
    MUSHROOM = 5,
    PASTA = 6,
    TOFU = 7,
    ORANGE = 8,
    APPLE = 9,
    STRAWBERRY = 10,
    BANANA = 11,
    PEAR = 12,
};

const char* RecipeIngredientsName(RecipeIngredients ingredient);
