// Plushes: cuddly toys for the bedrooms, soft and held in the hands like the teddy (the baby's
// too): a bunny with long ears and a round elephant.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeBunny(RoomParts& room, std::string name, const Vector3& position, const Color& fur);
Interactable* MakeElephant(RoomParts& room, std::string name, const Vector3& position, const Color& skin);

}  // namespace content
