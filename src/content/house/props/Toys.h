// Toys: balls, blocks, cars, plush animals, music makers and bath toys. The plush, the rattle
// and the guitar are also held in the hands (see Wearables.h); the guitar takes both.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeBall(RoomParts& room, const Vector3& position);
Interactable* MakeToyBlock(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakeToyCar(RoomParts& room, const Vector3& position);
Interactable* MakeTeddy(RoomParts& room, std::string name, const Vector3& position, const Color& fur);
Interactable* MakeDrum(RoomParts& room, const Vector3& position);
Interactable* MakeRattle(RoomParts& room, const Vector3& position);
Interactable* MakeGuitar(RoomParts& room, const Vector3& position);
Interactable* MakeRubberDuck(RoomParts& room, const Vector3& position);

}  // namespace content
