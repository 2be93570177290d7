// CharacterType: the kind of a family member as one bit, and the masks that receivers,
// furniture and items test against it. A character matches a mask when their AND is non-zero.
#pragma once

#include <cstdint>

enum class CharacterType : std::int32_t {
    None = 0,
    Adult_Male = 1,     // father
    Adult_Female = 2,   // mother
    Kid_Male = 4,       // son
    Kid_Female = 8,     // daughter
    Baby = 16,
    Cat = 32,
    Any_Adult = 3,      // father or mother
    Any_Kid = 12,       // son or daughter
    Any_GrownUp = 15,   // every human but the baby
    Cat_Or_Baby = 48,
    Any = 63,
};

constexpr CharacterType operator&(CharacterType a, CharacterType b) {
    return static_cast<CharacterType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr CharacterType operator|(CharacterType a, CharacterType b) {
    return static_cast<CharacterType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// Whether `kind` has any bit of `mask`.
constexpr bool Matches(CharacterType kind, CharacterType mask) { return (kind & mask) != CharacterType::None; }

// The kind's name as the game spells it ("Adult_Male"); "None" for anything not in the table.
const char* CharacterTypeName(CharacterType type);
