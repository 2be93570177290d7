// Cups and plates.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeCup(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakePlate(RoomParts& room, std::string name, const Vector3& position, const Color& color);

}  // namespace content
