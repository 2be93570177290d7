// StorableSize: how much room a thing takes on a shelf. A storage place holds several small
// or several medium things, or one big or extra-large one (which use the big destinations).
#pragma once

#include <cstdint>

enum class StorableSize : std::int32_t { NULL_SIZE = 0, SMALL = 1, MEDIUM = 2, BIG = 3, EXTRA_LARGE = 4 };

inline const char* StorableSizeName(StorableSize size) {
    switch (size) {
        case StorableSize::NULL_SIZE: return "NULL";
        case StorableSize::SMALL: return "SMALL";
        case StorableSize::MEDIUM: return "MEDIUM";
        case StorableSize::BIG: return "BIG";
        case StorableSize::EXTRA_LARGE: return "EXTRA_LARGE";
    }
    return "NULL";
}

inline bool IsBigSize(StorableSize size) { return size == StorableSize::BIG || size == StorableSize::EXTRA_LARGE; }
