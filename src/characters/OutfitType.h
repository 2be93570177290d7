// OutfitType: the outfits a human wears; the first six for the four older humans, the diapers
// for the baby.
#pragma once

#include <cstdint>

enum class OutfitType : std::int32_t {
    DRESS1 = 0,
    DRESS2 = 1,
    PIJAMA1 = 2,
    PIJAMA2 = 3,
    SHIRT1 = 4,
    SHIRT2 = 5,
    DIAPER1 = 6,
    DIAPER2 = 7,
    DIAPER3 = 8,
};
