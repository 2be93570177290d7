// Sandwiches: the kitchen's pool of sandwiches and what makes a plate take food. A sandwich is
// a carried thing of kind SANDWICH, eaten by the family, whose layers are prepared slice looks
// (SliceLook) hidden until an ingredient dropped on its plate shows one. The pool keeps them
// inactive until a plate starts one.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class CookedDishPool;
class Interactable;
class SandwichPool;
class SandwichReceiver;

namespace content {

struct SandwichPoolDesign {
    std::string name = "SandwichPool";
    int sandwiches = 8;        // enough for every plate and a few lying about
    int slicesPerKind = 2;     // prepared layers of each kind in one sandwich
    int breadSlices = 3;       // bread goes at the bottom, the top and in between
};

// The pool under the room's interactables at `position` (room-local), with its sandwiches
// ("Sandwich0", ...) inside it.
SandwichPool* MakeSandwichPool(RoomParts& room, const SandwichPoolDesign& design, const Vector3& position);

// Makes `plate` (a plate made by MakePlate) take food: its content slot, its own holder with
// the touch area that pulls its content off, and its receiver box. Either pool may be none.
SandwichReceiver* MakePlateTakeFood(Interactable* plate, SandwichPool* sandwiches, CookedDishPool* dishes);

// Lets a food with no pile of its own (a fruit, a cake slice) lie in a plate's holder: it gets
// a pile member role, and still grows back where it started when used up.
void LetLieOnPlates(Interactable* food);

}  // namespace content
