// RoomShell: the box a room is made of: floor slab, back wall with window and door holes,
// the room's two halves of the inner walls, skirting boards and windows. The camera looks in
// from above the walls, so a room has no ceiling or roof to hide it, only an unseen lid that
// keeps tossed things inside. Each room gets its own wallpaper so the rooms differ at a glance.
#pragma once

#include <vector>

#include "content/house/Toolkit.h"
#include "platform/render/Texture.h"

namespace content {

// A hole in the back wall: room-local x from left to right, heights from the floor.
struct Opening {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
};

struct WallLook {
    platform::TexturePtr wallpaper;
    Vector2 tile{1.0f, 1.0f};  // scene units covered by one repeat of the wallpaper
    Color edge{0.98f, 0.95f, 0.9f, 1.0f};  // the wall's cut face at the open front
};

struct ShellLook {
    WallLook wall;
    MaterialPtr floor;          // tiled top of the floor
    Color slab{0.85f, 0.68f, 0.5f, 1.0f};
    Color skirting{1.0f, 1.0f, 1.0f, 1.0f};
    Color windowFrame{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Opening> windows;
    std::vector<Opening> doorways;  // filled by the room (the front door's leaf)
};

void MakeRoomShell(RoomParts& room, const ShellLook& look);

// The pieces, for rooms that are not plain boxes (the backyard).
void MakeFloor(RoomParts& room, MaterialPtr top, const Color& slab);
void MakeBackWall(RoomParts& room, const WallLook& look, std::vector<Opening> openings);
void MakeSideWall(RoomParts& room, const WallLook& look, bool left);
// The layer of the unseen lids: the camera looks down through them, so they hide no touch area.
constexpr int kLidLayer = 14;
// An unseen collider over the room at wall height, so nothing tossed leaves it upwards.
void MakeLid(RoomParts& room);
void MakeWindow(platform::Transform* parent, const Opening& hole, const Color& frame, int index);
// A static wall collider along a side; `left` picks the side.
void MakeSideSolid(RoomParts& room, bool left);

}  // namespace content
