// RoomBounds: the inside of every room of the house, in room-local units, as the invariants
// the monkey checks need it: from wall to wall, floor to ceiling, open front to back wall.
#pragma once

#include "content/house/Toolkit.h"
#include "core/HouseInvariants.h"

namespace content {

// Things resting on a sill or poking through a wall a little still count as in the room.
inline constexpr float kRoomBoxMargin = 0.5f;

inline HouseBounds RoomBounds() {
    return HouseBounds{.left = room::kInnerLeft,
                       .right = room::kInnerRight,
                       .floor = 0.0f,
                       .ceiling = room::kCeiling,
                       .front = room::kFront,
                       .back = room::kBackWall,
                       .margin = kRoomBoxMargin};
}

}  // namespace content
