// RoomInView: which touch areas the main camera's pointer raycaster lets a finger reach. Only
// the things of the room in view take touches (with whatever belongs to no room: the dock,
// the interface); a room out of view keeps its things awake for physics, so without this a
// ray that slipped past a wall could still pick them up.
#pragma once

namespace platform {
class GameObject;
class TouchArea;
}  // namespace platform

// True when the object belongs to no room, or to a room whose look is shown.
bool InRoomInView(const platform::GameObject& object);
// True when the area's object is in the room in view (or in none).
bool TouchableInRoomInView(const platform::TouchArea& area);
