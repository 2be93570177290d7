/*
 * Turns an item kind into its enumerator's name, through a table indexed by the enum value.
 */
#include "interaction/InteractableType.h"

const char* InteractableTypeName(InteractableType type) {
    // The order must match the enum, which runs from 0 to 34 without gaps; a new kind needs its
    // name at the same index.
    static constexpr const char* kNames[] = {
        "GENERIC", "CHARACTER", "BUCKET", "BEDPILLOW", "BOWL", "BOWL_REFILLER", "COOKINGPAN",
        "COOKING_INGREDIENT", "TEAPOT", "TEACUP", "JUG", "GLASS", "GLASSFILLER", "FORK", "SPOON",
        "HAT_SLEEP", "FRUIT", "BLENDER", "PLUSH", "BATH_TOY", "BALLOON", "LETTER", "CAT_FOOD",
        "WASHINGMACHINE_CLOTHES", "WASHINGMACHINE_DETERGENT", "BATHROOM_MOP", "PAPER_ROLL", "SHOVEL",
        "WATERING_CAN", "BACKYARD_SEEDS", "BACKYARD_VEGGIES", "LAUNDRY_CLOTHES", "SANDWICH",
        "COOKINGPOT", "CAKE",
    };
    const auto i = static_cast<std::int32_t>(type);
    // A value outside the table, such as -1 or 35, gives UNKNOWN instead of reading past the ends.
    return i >= 0 && i < static_cast<std::int32_t>(std::size(kNames)) ? kNames[i] : "UNKNOWN";
}
