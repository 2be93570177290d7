// Laundry: clothes for the washing machine and the detergent.
#pragma once

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeShirt(RoomParts& room, const Vector3& position);
Interactable* MakeDetergent(RoomParts& room, const Vector3& position);

}  // namespace content
