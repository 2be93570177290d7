// Laundry: the detergent for the washing machine, and the washing that goes between the
// laundry basket and the clothes line (a dress, socks, a T-shirt), with the look each garment
// has hanging on the line.
#pragma once

#include "content/house/Toolkit.h"
#include "rooms/LaundryClothes.h"

class Interactable;

namespace content {

Interactable* MakeDetergent(RoomParts& room, const Vector3& position);
// A folded piece of washing of `type`, a pile member (its home is the pile that first takes it).
Interactable* MakeLaundryClothes(RoomParts& room, LaundryClothesType type, const Vector3& position);
// The garment of `type` hanging from two pegs, the pegs' grip at the origin of `parent`.
void HangingGarmentLook(platform::Transform* parent, LaundryClothesType type);

}  // namespace content
