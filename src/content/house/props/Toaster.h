// The kitchen toaster: a rounded body with two slots on top, a lever on its side and a knob,
// standing turned a little towards the child. Its receiver box takes a slice of bread; its
// holder keeps the toast in the left slot; its touch area pulls the toast out.
#pragma once

#include "content/house/Toolkit.h"

class Toaster;

namespace content {

// Builds the toaster under the room's interactables (so that a toast in it stays with the
// things of the room); `position` is the middle of its underside, room-local.
Toaster* MakeToaster(RoomParts& room, const Vector3& position);

}  // namespace content
