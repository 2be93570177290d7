// Bathroom things: towel, soap and toilet paper.
// Each maker builds one prop by the draggable recipe (Draggables.h) and gives it its look;
// `position` is where it stands, room-local.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeTowel(RoomParts& room, const Vector3& position);
Interactable* MakeSoap(RoomParts& room, const Vector3& position);
Interactable* MakeToiletPaper(RoomParts& room, const Vector3& position);

}  // namespace content
