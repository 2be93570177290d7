// Bathroom things: towel, soap and toilet paper.
#pragma once

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeTowel(RoomParts& room, const Vector3& position);
Interactable* MakeSoap(RoomParts& room, const Vector3& position);
Interactable* MakeToiletPaper(RoomParts& room, const Vector3& position);

}  // namespace content
