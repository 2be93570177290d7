// Laundry: clothes for the washing machine and the detergent.
// Each maker builds one prop by the draggable recipe (Draggables.h) and gives it its look;
// `position` is where it stands, room-local.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeShirt(RoomParts& room, const Vector3& position);
Interactable* MakeDetergent(RoomParts& room, const Vector3& position);

}  // namespace content
