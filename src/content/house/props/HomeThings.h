// Everyday things of the living room and the hall: books, cushions, footwear, the remote.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeBook(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakeCushion(RoomParts& room, const Vector3& position);
Interactable* MakeSlippers(RoomParts& room, const Vector3& position);
Interactable* MakeShoes(RoomParts& room, const Vector3& position);
Interactable* MakeRemote(RoomParts& room, const Vector3& position);

}  // namespace content
