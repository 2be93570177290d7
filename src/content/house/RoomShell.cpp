/*
 * Builds the fixed parts of a room from a description of its look. What is seen goes under a
 * single "Shell" group in the room's view, which the first piece to need it creates and later ones
 * find again; what is only bumped into goes under the room's solids, often thicker than the part
 * it stands for. MakeRoomShell runs the whole sequence, but the pieces can also be called one by
 * one. The back wall is cut into rectangles around its openings, and the window frames and glass
 * are then set into the holes.
 */
#include "content/house/RoomShell.h"

#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;

constexpr float kSkirtingHeight = 0.14f;
constexpr float kSkirtingDepth = 0.04f;
constexpr float kPaperGap = 0.006f;      // wallpaper sits just in front of its wall
constexpr float kSolidDepth = 1.0f;      // floor, ground and back wall colliders, outwards from their faces
constexpr float kFrontGround = 12.0f;    // the lawn collider reaches this far in front of the house
// Thickness of the lid, measured upwards from the ceiling height.
constexpr float kLidHeight = 0.5f;
// Frame bars are centred on the hole's edges, so half of this laps over the wall and half reaches
// into the hole.
constexpr float kFrameBar = 0.08f;
constexpr float kFrameDepth = 0.3f;
constexpr float kSillDepth = 0.22f;
const Color kGlassColor{0.72f, 0.9f, 1.0f, 0.5f};  // tinted like sky: the window looks down on the ground behind

// Finds or creates the group, so the pieces can be built in any order and still share one parent.
// It sits at the room's origin, which lets the pieces use room coordinates directly.
platform::Transform* ShellOf(RoomParts& room) {
    if (platform::Transform* shell = room.view->Find("Shell")) return shell;
    return Group(room.view, "Shell", Vector3(0.0f))->transform();
}

// One solid stretch of the back wall between x0..x1 and y0..y1, with its wallpaper.
void WallPiece(platform::Transform* shell, const WallLook& look, float x0, float x1, float y0, float y1, int index) {
    const float width = x1 - x0;
    const float height = y1 - y0;
    // Empty stretches are normal: a doorway whose bottom is 0 has no wall beneath it. Negative
    // sizes end here too.
    if (width <= 0.001f || height <= 0.001f) return;
    const Vector3 centre((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, room::kBackWall + room::kBackWallDepth * 0.5f);
    const std::string suffix = std::to_string(index);
    Block(shell, "BackWall" + suffix, Vector3(width, height, room::kBackWallDepth), Paint(look.edge), centre, 0.0f);
    const Vector2 tiling(width / look.tile.x, height / look.tile.y);
    // Starts the pattern where it would be had the paper run unbroken from the room's left border
    // and the floor, so no seams show between pieces. With a tile of 1.1, a piece above a window
    // that ends at 2.7 starts about 2.45 repeats up. Both tile sizes must be non-zero.
    const Vector2 offset((x0 + room::kHalfWidth) / look.tile.x, y0 / look.tile.y);
    Shape(shell, "Wallpaper" + suffix, ProceduralMesh::Quad(width, height), Pattern(look.wallpaper, tiling, offset),
          Vector3(centre.x, centre.y, room::kBackWall - kPaperGap));
}

// Lays boards along the back wall between the doorways, then one along each side wall. The
// doorways are not sorted here, so they must come ordered from left to right.
void Skirting(platform::Transform* shell, const ShellLook& look, const std::vector<Opening>& doorways) {
    float cursor = room::kInnerLeft;
    int index = 0;
    // Skips slivers, such as the one left when a doorway begins right at the side wall. The index
    // grows only for boards that are built.
    auto board = [&](float x0, float x1) {
        if (x1 - x0 < 0.01f) return;
        Block(shell, "Skirting" + std::to_string(index++), Vector3(x1 - x0, kSkirtingHeight, kSkirtingDepth),
              Paint(look.skirting), Vector3((x0 + x1) * 0.5f, kSkirtingHeight * 0.5f, room::kBackWall - kSkirtingDepth * 0.5f),
              0.01f);
    };
    // A doorway from 1 to 2 gives a board up to 1, and the next starts at 2. Without doorways the
    // loop does nothing and the call after it covers the whole wall.
    for (const Opening& door : doorways) {
        board(cursor, door.left);
        cursor = door.right;
    }
    board(cursor, room::kInnerRight);
    const float length = room::kBackWall - room::kFront;
    const float z = (room::kBackWall + room::kFront) * 0.5f;
    // Both sides are placed from kInnerRight, which relies on the room being symmetric about x 0.
    for (float side : {-1.0f, 1.0f})
        Block(shell, side < 0 ? "SkirtingLeft" : "SkirtingRight", Vector3(kSkirtingDepth, kSkirtingHeight, length),
              Paint(look.skirting), Vector3(side * (room::kInnerRight - kSkirtingDepth * 0.5f), kSkirtingHeight * 0.5f, z),
              0.01f);
}

}  // namespace

void MakeFloor(RoomParts& room, MaterialPtr top, const Color& slab) {
    platform::Transform* shell = ShellOf(room);
    // Reaches to the outer face of the back wall, so that the wall stands on the slab.
    const float depth = room::kBackWall + room::kBackWallDepth - room::kFront;
    const float z = room::kFront + depth * 0.5f;
    Block(shell, "FloorSlab", Vector3(room::kSpacing, room::kFloorDepth, depth), Paint(slab),
          Vector3(0.0f, -room::kFloorDepth * 0.5f, z), 0.0f);
    // Lifted 0.002 above the slab's top face: at the same height the two surfaces would flicker.
    Shape(shell, "Floor", ProceduralMesh::Plane(room::kSpacing, depth), std::move(top), Vector3(0.0f, 0.002f, z));
    // Its top is at y 0, level with the slab, and the extra thickness goes downwards.
    Solid(room.solids, "FloorSolid", Vector3(0.0f, -kSolidDepth * 0.5f, z), Vector3(room::kSpacing, kSolidDepth, depth));
    // The lawn in front of the room, level with the bottom of the slab: what rolls off the
    // front edge lands there (and is sent home) instead of falling for ever.
    Solid(room.solids, "FrontGroundSolid", Vector3(0.0f, -room::kFloorDepth - kSolidDepth * 0.5f, room::kFront - kFrontGround * 0.5f),
          Vector3(room::kSpacing, kSolidDepth, kFrontGround));
}

// Builds the visible wall in pieces, but one collider across the full width: an opening is a hole
// to the eye only. Openings must not overlap in x, even one above the other, because the pieces
// above and below one would fill the other. The list is taken by value so that sorting leaves the
// caller's order alone.
void MakeBackWall(RoomParts& room, const WallLook& look, std::vector<Opening> openings) {
    platform::Transform* shell = ShellOf(room);
    std::sort(openings.begin(), openings.end(), [](const Opening& a, const Opening& b) { return a.left < b.left; });
    float cursor = -room::kHalfWidth;
    int index = 0;
    // Each hole adds the full-height stretch before it, then the parts below and above it. The
    // play room's two windows give seven pieces, counting the last stretch after the loop. The
    // index also advances for pieces that are skipped, so the names can have gaps.
    for (const Opening& hole : openings) {
        WallPiece(shell, look, cursor, hole.left, 0.0f, room::kCeiling, index++);
        WallPiece(shell, look, hole.left, hole.right, 0.0f, hole.bottom, index++);
        WallPiece(shell, look, hole.left, hole.right, hole.top, room::kCeiling, index++);
        cursor = hole.right;
    }
    WallPiece(shell, look, cursor, room::kHalfWidth, 0.0f, room::kCeiling, index);
    // Thicker than it looks, outwards, where nothing goes: a thin wall is easier to slip through.
    Solid(room.solids, "BackWallSolid", Vector3(0.0f, room::kCeiling * 0.5f, room::kBackWall + kSolidDepth * 0.5f),
          Vector3(room::kSpacing, room::kCeiling, kSolidDepth));
}

// Draws this room's half of the wall, its outer face on the border at kHalfWidth, and adds the
// collider through MakeSideSolid.
void MakeSideWall(RoomParts& room, const WallLook& look, bool left) {
    platform::Transform* shell = ShellOf(room);
    const float side = left ? -1.0f : 1.0f;
    const float length = room::kBackWall + room::kBackWallDepth - room::kFront;
    const float z = room::kFront + length * 0.5f;
    const float x = side * (room::kHalfWidth - room::kSideWall * 0.5f);
    Block(shell, left ? "LeftWall" : "RightWall", Vector3(room::kSideWall, room::kCeiling, length), Paint(look.edge),
          Vector3(x, room::kCeiling * 0.5f, z), 0.0f);
    // Shorter than the wall block, because the paper ends at the back wall's face. The quad is
    // turned 90 degrees about y below, so its width runs along z.
    const float paperLength = room::kBackWall - room::kFront;
    const Vector2 tiling(paperLength / look.tile.x, room::kCeiling / look.tile.y);
    Shape(shell, left ? "LeftWallpaper" : "RightWallpaper", ProceduralMesh::Quad(paperLength, room::kCeiling),
          Pattern(look.wallpaper, tiling), Vector3(side * (room::kInnerRight - kPaperGap), room::kCeiling * 0.5f,
                                                   (room::kBackWall + room::kFront) * 0.5f),
          Vector3(0.0f, left ? -90.0f : 90.0f, 0.0f));
    MakeSideSolid(room, left);
}

void MakeSideSolid(RoomParts& room, bool left) {
    const float side = left ? -1.0f : 1.0f;
    const float length = room::kBackWall + room::kBackWallDepth - room::kFront;
    // The whole wall between two rooms, both halves (the neighbour's solid overlaps it): the
    // thickest it can be without reaching into the next room.
    Solid(room.solids, left ? "LeftWallSolid" : "RightWallSolid",
          Vector3(side * room::kHalfWidth, room::kCeiling * 0.5f, room::kFront + length * 0.5f),
          Vector3(room::kSideWall * 2.0f, room::kCeiling, length));
}

// The underside lies exactly at the ceiling height, so the lid takes nothing from the room's inner
// space.
void MakeLid(RoomParts& room) {
    const float depth = room::kBackWall + room::kBackWallDepth - room::kFront;
    platform::BoxCollider* lid = Solid(room.solids, "CeilingSolid",
                                       Vector3(0.0f, room::kCeiling + kLidHeight * 0.5f, room::kFront + depth * 0.5f),
                                       Vector3(room::kSpacing, kLidHeight, depth));
    lid->gameObject()->SetLayer(kLidLayer);
}

// Purely visual, with no collider. The group stays at the parent's origin, so the hole's room
// coordinates are used unchanged and `parent` must sit at the room's origin.
void MakeWindow(platform::Transform* parent, const Opening& hole, const Color& frame, int index) {
    platform::GameObject* window = Group(parent, "Window" + std::to_string(index), Vector3(0.0f));
    platform::Transform* t = window->transform();
    const float width = hole.right - hole.left;
    const float height = hole.top - hole.bottom;
    const float cx = (hole.left + hole.right) * 0.5f;
    const float cy = (hole.bottom + hole.top) * 0.5f;
    const float z = room::kBackWall + room::kBackWallDepth * 0.5f;
    const MaterialPtr paint = Paint(frame);
    // Wider than the hole by one bar at each end, enough to cover the tops of the side bars: 1.56
    // for a hole of 1.4.
    Block(t, "FrameTop", Vector3(width + kFrameBar * 2, kFrameBar, kFrameDepth), paint, Vector3(cx, hole.top, z), 0.02f);
    Block(t, "FrameLeft", Vector3(kFrameBar, height, kFrameDepth), paint, Vector3(hole.left, cy, z), 0.02f);
    Block(t, "FrameRight", Vector3(kFrameBar, height, kFrameDepth), paint, Vector3(hole.right, cy, z), 0.02f);
    Block(t, "MullionV", Vector3(kFrameBar * 0.6f, height, kFrameBar), paint, Vector3(cx, cy, z), 0.02f);
    Block(t, "MullionH", Vector3(width, kFrameBar * 0.6f, kFrameBar), paint, Vector3(cx, cy, z), 0.02f);
    // Moved forward by half of its extra depth, so its back stays flush with the frame's while its
    // front comes 0.22 further into the room.
    Block(t, "Sill", Vector3(width + 0.3f, kFrameBar, kFrameDepth + kSillDepth), paint,
          Vector3(cx, hole.bottom, z - kSillDepth * 0.5f), 0.03f);
    // The glass lies 0.05 behind the middle, just clear of the crossbars, which reach back 0.04.
    Shape(t, "Glass", ProceduralMesh::Quad(width, height), Glass(kGlassColor), Vector3(cx, cy, z + 0.05f));
}

void MakeRoomShell(RoomParts& room, const ShellLook& look) {
    MakeFloor(room, look.floor, look.slab);
    // The wall needs windows and doorways as one list of holes. They stay apart in `look` because
    // only doorways interrupt the skirting and only windows get a frame and glass.
    std::vector<Opening> holes = look.windows;
    holes.insert(holes.end(), look.doorways.begin(), look.doorways.end());
    MakeBackWall(room, look.wall, holes);
    MakeSideWall(room, look.wall, true);
    MakeSideWall(room, look.wall, false);
    MakeLid(room);
    platform::Transform* shell = ShellOf(room);
    Skirting(shell, look, look.doorways);
    for (std::size_t i = 0; i < look.windows.size(); ++i)
        MakeWindow(shell, look.windows[i], look.windowFrame, static_cast<int>(i));
}

}  // namespace content
