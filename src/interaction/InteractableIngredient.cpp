/*
 * Gives ingredient kinds readable names and reports a component's kind by that name.
 */
#include "interaction/InteractableIngredient.h"

#include "platform/scene/FieldReport.h"

const char* RecipeIngredientsName(RecipeIngredients ingredient) {
    // Indexed by the enum's value, so the order must match RecipeIngredients; index 13 and beyond
    // reads TOMATO.
    static constexpr const char* kNames[] = {"TOMATO", "ONION",  "LETTUCE",    "BREAD",  "EGG",
                                             "MUSHROOM", "PASTA", "TOFU",     "ORANGE", "APPLE",
                                             "STRAWBERRY", "BANANA", "PEAR"};
    const auto i = static_cast<std::size_t>(ingredient);
    return i < std::size(kNames) ? kNames[i] : "TOMATO";
}

void InteractableIngredient::Inspect(platform::FieldReport& out) const {
    out.Field("IngredientType", RecipeIngredientsName(IngredientType));
}
