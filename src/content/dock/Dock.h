// Dock: builds the character dock in front of the main camera: a drawer at the bottom of the
// screen with a handle at its right, a tray, and one button per member of the family (the
// member's colour on its rim, the character itself inside while it waits there). Object names
// are listed in docs/scene-seats.md.
#pragma once

namespace content {

struct HouseLayout;

// Builds the dock for the built house and its family (after BuildFamily). The drawer starts
// out of sight; the game flow slides it in when play begins.
void BuildDock(HouseLayout& house);

}  // namespace content
