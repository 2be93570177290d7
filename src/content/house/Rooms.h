// Rooms: one builder per room of the house, each in its own file with its positions at the
// top. A builder makes the room's shell, furniture, doors and movable objects inside `room`.
#pragma once

#include "content/house/Toolkit.h"

class FrontDoor_OpenClose;

namespace content {

void BuildKitchen(RoomParts& room);         // room 0
void BuildLivingRoom(RoomParts& room);      // room 1, where play starts
void BuildPlayRoom(RoomParts& room);        // room 2
void BuildParentsBedroom(RoomParts& room);  // room 3
void BuildChildrensBedroom(RoomParts& room);  // room 4
void BuildBathroom(RoomParts& room);        // room 5, with the laundry corner
void BuildLaundryCorner(RoomParts& room);   // the washing machine and basket in room 5 (LaundryCorner.cpp)
// Room 6; returns the garden gate.
FrontDoor_OpenClose* BuildBackyard(RoomParts& room);

}  // namespace content
