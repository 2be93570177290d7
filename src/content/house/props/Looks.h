// Looks: the outfit component of a built family member, filled from the look variants its rig
// made (found by their names under its View), with its starting look; and the colours of each
// of its outfits, for the garments that show them.
#pragma once

#include <array>

#include "characters/OutfitType.h"
#include "content/house/Toolkit.h"

class Character;
class CharacterOutfit;

namespace content {

// Adds CharacterOutfit and StartingLook to a human member (`startOutfit` for the four older
// ones, the first diaper for the baby); null for the cat.
CharacterOutfit* AttachOutfit(Character& character, OutfitType startOutfit = OutfitType::DRESS1);

// One outfit as a folded garment shows it: the cloth of its top and of its bottom.
struct OutfitCloth {
    MaterialPtr top;
    MaterialPtr bottom;
};
// The member's six outfits in OutfitType order; empty cloths for the baby and the cat.
std::array<OutfitCloth, 6> OutfitClothsOf(const Character& character);

}  // namespace content
