// Bathroom things: towel, soap, toilet paper, and the grooming tools that restyle the family
// (scissors: the haircut; hair dryer: the hair colour; shaver: the father's beard).
#pragma once

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeTowel(RoomParts& room, const Vector3& position);
Interactable* MakeSoap(RoomParts& room, const Vector3& position);
Interactable* MakeToiletPaper(RoomParts& room, const Vector3& position);
Interactable* MakeScissors(RoomParts& room, const Vector3& position);
Interactable* MakeHairDryer(RoomParts& room, const Vector3& position);
Interactable* MakeShaver(RoomParts& room, const Vector3& position);

}  // namespace content
