// Things to eat and drink: fruit, vegetables, milk and the baby's bottle.
#pragma once

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeApple(RoomParts& room, const Vector3& position);
Interactable* MakeBanana(RoomParts& room, const Vector3& position);
Interactable* MakePear(RoomParts& room, const Vector3& position);
Interactable* MakeCarrot(RoomParts& room, const Vector3& position);
Interactable* MakeMilk(RoomParts& room, const Vector3& position);
Interactable* MakeBabyBottle(RoomParts& room, const Vector3& position);

}  // namespace content
