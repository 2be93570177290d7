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

// Builds the dock for the built house and its family (after BuildFamily). The drawer starts
// out of sight; the game flow slides it in when play begins.
void BuildDock(HouseLayout& house);

}  // namespace content
