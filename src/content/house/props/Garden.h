// Garden things: the watering can, the shovel, seeds and the letter in the mailbox.
// Each maker builds one prop by the draggable recipe (Draggables.h) and gives it its look;
// `position` is where it stands, room-local.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeWateringCan(RoomParts& room, const Vector3& position);
Interactable* MakeShovel(RoomParts& room, const Vector3& position);
Interactable* MakeSeedBag(RoomParts& room, const Vector3& position);
Interactable* MakeLetter(RoomParts& room, const Vector3& position);

}  // namespace content
