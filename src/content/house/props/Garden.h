// Garden things: the watering can, the shovel, seeds and the letter in the mailbox.
#pragma once

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeWateringCan(RoomParts& room, const Vector3& position);
Interactable* MakeShovel(RoomParts& room, const Vector3& position);
Interactable* MakeSeedBag(RoomParts& room, const Vector3& position);
Interactable* MakeLetter(RoomParts& room, const Vector3& position);

}  // namespace content
