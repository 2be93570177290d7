// Cups, glasses and plates. Cups start full of tea; glasses start empty, for a jug to fill.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeCup(RoomParts& room, std::string name, const Vector3& position, const Color& color);
// A glass for milk and juice, or for milk only.
Interactable* MakeGlass(RoomParts& room, std::string name, const Vector3& position, bool waterOnly = false);
Interactable* MakePlate(RoomParts& room, std::string name, const Vector3& position, const Color& color);

}  // namespace content
