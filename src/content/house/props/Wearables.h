// Wearables: things the family holds and wears. A wearable is an ordinary draggable with the
// wearable role added (AddWearable): where it may go and how it sits there. The makers are in
// the files named for what they are: Hats.cpp (hats and the crown), Balloons.cpp,
// BodyWear.cpp (the backpack and the bib) and Toys.cpp (the plush, the rattle, the guitar).
// PlaceWearables (Wearables.cpp) puts them into the rooms.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;
class InteractableWearable;

namespace content {

// Where an item may be worn and how it sits there. Positions are of the item's root on the
// body part's pivot, Euler angles in degrees and scales of its look; only what differs from
// the defaults is given:
//   {.head = true, .hand = false, .onHead = {.position = {0.0f, 0.05f, 0.0f}}}
struct WearPose {
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
    Vector3 scale{1.0f};
};

struct WearableDesign {
    bool head = false;
    bool hand = true;
    bool body = false;
    bool baby = false;      // the baby may hold it; a body item with it fits the baby only
    bool hideHair = false;  // on the head it asks the wearer to hide its top hair
    WearPose inHand{.scale = Vector3(0.6f)};
    WearPose onHead{};
    WearPose onBody{};
};

// Adds the wearable role to a built draggable.
InteractableWearable* AddWearable(Interactable* item, const WearableDesign& design);

// Hats.cpp: head wear, a little larger than an adult's head so it reads on everyone.
Interactable* MakeCap(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakeSunHat(RoomParts& room, const Vector3& position);
Interactable* MakePartyHat(RoomParts& room, const Vector3& position);
Interactable* MakeCrown(RoomParts& room, const Vector3& position);

// Balloons.cpp: a balloon on its string, held in a hand and floating above it.
Interactable* MakeBalloon(RoomParts& room, std::string name, const Vector3& position, const Color& color);

// BodyWear.cpp: the backpack (everyone but the baby) and the bib (the baby's only).
Interactable* MakeBackpack(RoomParts& room, const Vector3& position);
Interactable* MakeBib(RoomParts& room, const Vector3& position);

}  // namespace content
