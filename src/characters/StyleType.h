// StyleType: what a grooming tool changes on a character: its haircut (scissors), its hair
// colour (hair dryer) or its beard (shaver).
#pragma once

#include <cstdint>

enum class StyleType : std::int32_t {
    Haircut = 0,
    HairColor = 1,
    Beard = 2,
};
