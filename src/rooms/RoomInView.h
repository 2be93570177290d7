// RoomInView: which touch areas the main camera's pointer raycaster lets a finger reach. Only
// the things of the room in view take touches (with whatever belongs to no room: the dock,
// the interface); a room out of view keeps its things awake for physics, so without this a
// ray that slipped past a wall could still pick them up.
#pragma once

namespace platform {
class TouchArea;
}

// True when the area belongs to no room, or to a room whose look is shown.
bool TouchableInRoomInView(const platform::TouchArea& area);
