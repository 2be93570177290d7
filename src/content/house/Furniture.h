// Furniture: the pieces several rooms share (tables, chairs, shelves, beds, lamps, rugs,
// curtains). Each prefab builds its look under the room's View and its static colliders under
// the room's Solids, so things dropped on it rest there even while the room is out of view.
// `position` is the point on the floor under the piece's centre, room-local; pieces face the
// open front (-Z) unless turned.
#pragma once

#include <string>

#include "content/house/RoomShell.h"
#include "content/house/Toolkit.h"

namespace platform {
class GameObject;
}

namespace content {

namespace furniture {
constexpr float kTableHeight = 0.8f;
constexpr float kCounterHeight = 0.95f;
constexpr float kBedHeight = 0.6f;        // top of the mattress
constexpr float kSideTableHeight = 0.7f;
constexpr float kBoardThickness = 0.05f;  // shelf boards and table tops
// The tag of a lamp's light: lamps come on at night, other lights (the oven's) follow their own
// furniture.
inline constexpr const char* kLampLightTag = "LampLight";
}  // namespace furniture

platform::GameObject* MakeTable(RoomParts& room, std::string name, const Vector3& position, Vector2 top, float height,
                                const Color& color);
platform::GameObject* MakeChair(RoomParts& room, std::string name, const Vector3& position, float yaw, const Color& color);
// A board on the back wall with two brackets; `position` is the middle of the board's top.
platform::GameObject* MakeWallShelf(RoomParts& room, std::string name, const Vector3& position, float width, const Color& color);
// An open bookcase standing on the floor with `shelves` boards evenly spaced up to `height`.
platform::GameObject* MakeBookcase(RoomParts& room, std::string name, const Vector3& position, Vector3 size, int shelves,
                                   const Color& color);
// The height of the top of board `index` (0 = lowest) of such a bookcase.
float BookcaseShelfTop(float height, int shelves, int index);
platform::GameObject* MakeBed(RoomParts& room, std::string name, const Vector3& position, Vector2 size, MaterialPtr blanket,
                              const Color& frame);
platform::GameObject* MakeFloorLamp(RoomParts& room, std::string name, const Vector3& position, const Color& shade);
// A small lamp standing on furniture at `position` (its foot).
platform::GameObject* MakeTableLamp(RoomParts& room, std::string name, const Vector3& position, const Color& shade);
// A lamp on an arm out of the back wall; `onWall` is where it is fixed (x across, y up).
platform::GameObject* MakeWallLamp(RoomParts& room, std::string name, const Vector2& onWall, const Color& shade);
// An oval rug lying on the floor.
platform::GameObject* MakeRug(RoomParts& room, std::string name, const Vector3& position, Vector2 size, MaterialPtr material);
// Two curtains gathered at the sides of a window, on a rod.
platform::GameObject* MakeCurtains(RoomParts& room, std::string name, const Opening& window, MaterialPtr fabric);
// A framed picture on the back wall, centred at `position`.
platform::GameObject* MakePicture(RoomParts& room, std::string name, const Vector3& position, Vector2 size, MaterialPtr art);

}  // namespace content
