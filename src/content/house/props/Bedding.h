// Bedtime things: pillows, the sleeping hat and the alarm clock.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakePillow(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakeSleepHat(RoomParts& room, const Vector3& position);
Interactable* MakeAlarmClock(RoomParts& room, const Vector3& position);

}  // namespace content
