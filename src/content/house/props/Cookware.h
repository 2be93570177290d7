// The big things that go in the oven or on the hob: a cooking pot and a baking tray.
#pragma once

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeCookingPot(RoomParts& room, const Vector3& position);
Interactable* MakeBakingTray(RoomParts& room, const Vector3& position);

}  // namespace content
