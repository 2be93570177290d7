// Bedtime things: pillows, the sleeping hat and the alarm clock.
// Each maker builds one prop by the draggable recipe (Draggables.h) and gives it its look;
// `position` is where it stands, room-local.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakePillow(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakeSleepHat(RoomParts& room, const Vector3& position);
Interactable* MakeAlarmClock(RoomParts& room, const Vector3& position);

}  // namespace content
