// Family: puts the six members into the house with their game components: the character
// itself, its animation component, a receiver on each body part's box and a wearable release
// on each body part's touch area, all filled from the rig. Until the dock and the
// introduction exist they wait in their rooms: father, mother and the cat in the living room
// (1), son and daughter in the play room (2), the baby in the children's bedroom (4).
#pragma once

#include <array>

#include "content/characters/CharacterRig.h"

class Character;

namespace content {

struct HouseLayout;

struct FamilyLayout {
    std::array<Character*, kFamilySize> members{};  // by FamilyMember
};

// Builds the family into the built house's rooms and lists each in its room's characters.
FamilyLayout BuildFamily(HouseLayout& house);

// The game components on a built rig, for a rig put anywhere (the family's rooms, tests).
Character* AttachCharacter(const CharacterRig& rig);

}  // namespace content
