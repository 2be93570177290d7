// Dock: builds the character dock in front of the main camera: a drawer at the bottom of the
// screen with a handle at its right, a tray, and one button per member of the family (the
// member's colour on its rim, the character itself inside while it waits there). Object names
// are listed in docs/scene-seats.md.
#pragma once

#include "content/characters/CharacterRig.h"

class Character;

namespace content {

struct HouseLayout;

// The member of the family of that name in the built house's rooms, or none.
Character* FindMember(const HouseLayout& house, FamilyMember member);
// How far a character's feet (its look's origin) hang below its root, in scene units.
float FeetBelowRoot(const Character* character);
// The same for each kind of the built house's family, for captors that pose by kind (the two
// adults and the two kids differ by a few centimetres; each pair shares the middle).
struct FamilyFeet {
    float adult = 0.0f, kid = 0.0f, baby = 0.0f, cat = 0.0f;
};
FamilyFeet FeetOf(const HouseLayout& house);

// Builds the dock for the built house and its family (after BuildFamily). The drawer starts
// out of sight; the game flow slides it in when play begins.
void BuildDock(HouseLayout& house);

}  // namespace content
