// Things kept in the fridge: yoghurt pots and a juice box. Used up, they grow back where they
// were kept.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeYoghurt(RoomParts& room, std::string name, const Vector3& position, const Color& lid);
Interactable* MakeJuiceBox(RoomParts& room, const Vector3& position);

}  // namespace content
