// Things kept in the fridge: yoghurt pots and a juice box, used up and growing back where they
// were kept; and the salt and pepper shakers, which shake and sprinkle while carried.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeYoghurt(RoomParts& room, std::string name, const Vector3& position, const Color& lid);
Interactable* MakeJuiceBox(RoomParts& room, const Vector3& position);
// "SaltShaker" (white) and "PepperShaker" (black), `cap` the colour of the holed top.
Interactable* MakeShaker(RoomParts& room, std::string name, const Vector3& position, const Color& body, const Color& cap);

}  // namespace content
