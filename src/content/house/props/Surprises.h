// Surprises: toys that make a character's eyes go wide when held before its face: a toy frog
// and a jack-in-the-box.
#pragma once

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeToyFrog(RoomParts& room, const Vector3& position);
Interactable* MakeJackInTheBox(RoomParts& room, const Vector3& position);

}  // namespace content
