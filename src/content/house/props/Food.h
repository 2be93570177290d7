// Things to eat and drink: fruit, vegetables, bread, cheese, cake and biscuits that the family
// eats; the milk and juice jugs that pour into cups and glasses; the baby's bottle.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeApple(RoomParts& room, const Vector3& position);
Interactable* MakeBanana(RoomParts& room, const Vector3& position);
Interactable* MakePear(RoomParts& room, const Vector3& position);
Interactable* MakeCarrot(RoomParts& room, const Vector3& position);
Interactable* MakeBread(RoomParts& room, const Vector3& position);
Interactable* MakeCheese(RoomParts& room, const Vector3& position);
Interactable* MakeCakeSlice(RoomParts& room, const Vector3& position);
Interactable* MakeBiscuit(RoomParts& room, std::string name, const Vector3& position);
// The milk jug ("Milk") and the juice jug ("JuiceJug"): three glasses each.
Interactable* MakeMilk(RoomParts& room, const Vector3& position);
Interactable* MakeJuiceJug(RoomParts& room, const Vector3& position);
Interactable* MakeBabyBottle(RoomParts& room, const Vector3& position);

}  // namespace content
