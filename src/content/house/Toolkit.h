// Toolkit: the small vocabulary the room files are written in: a room's parts (its look, its
// static colliders, its movable objects), materials from colours and patterns, and one-line
// helpers that place a shape, a group, a solid or a lamp light in a parent's local space.
#pragma once

#include <string>

#include "platform/core/MathUtil.h"
#include "platform/render/Material.h"
#include "platform/render/ProceduralMesh.h"

namespace platform {
class BoxCollider;
class GameObject;
class Light;
class Transform;
}  // namespace platform

namespace content {

struct HouseLayout;

using platform::Color;
using platform::MaterialPtr;
using platform::MeshPtr;
using platform::Vector2;
using platform::Vector3;

// One room under construction. All positions handed to prefabs are in the room's local
// space: x across the room (-4.75 .. 4.75), y up from the floor, z from the open front (-3)
// to the back wall (3.1).
struct RoomParts {
    int number = 0;
    platform::Transform* root = nullptr;           // "RoomN", at (n x 9.5, 0, 0)
    platform::Transform* view = nullptr;           // walls and furniture, hidden while away
    platform::Transform* solids = nullptr;         // static colliders, always live
    platform::Transform* interactables = nullptr;  // the objects a finger can carry
    HouseLayout* layout = nullptr;                 // doors and draggables are listed here
};

// The parts of built room `number` of `layout` (after BuildHouse's rooms exist), for code that
// adds things to a room from outside its room file. Draggables made with them are listed in
// the layout like the room's own.
RoomParts PartsOfRoom(HouseLayout& layout, int number);

// Room geometry shared by the shell and the furniture.
namespace room {
constexpr float kSpacing = 9.5f;        // room centres apart along X
constexpr float kHalfWidth = 4.75f;     // from the centre to the middle of an inner wall
constexpr float kSideWall = 0.15f;      // each room's own half of an inner wall
constexpr float kInnerLeft = -kHalfWidth + kSideWall;
constexpr float kInnerRight = kHalfWidth - kSideWall;
constexpr float kCeiling = 3.6f;
// Inner face of the back wall. The rooms are as deep as the box a carried thing is kept in
// (5.5 units, see House.cpp's camera), so every resting place from the front edge to the
// furniture on the back wall can be reached with the thing still under the finger.
constexpr float kBackWall = 3.1f;
constexpr float kBackWallDepth = 0.25f;
constexpr float kFront = -3.0f;         // the open, cut-away front
constexpr float kFloorDepth = 0.35f;    // the slab under the floor, seen at the front edge
}  // namespace room

MaterialPtr Paint(const Color& color);
// A textured material; `tiling` repeats the pattern, `offset` shifts it (both in pattern units).
MaterialPtr Pattern(platform::TexturePtr texture, Vector2 tiling = Vector2(1.0f), Vector2 offset = Vector2(0.0f));
// A material that ignores lights (screens, the sky's sun, glowing bulbs).
MaterialPtr Glow(const Color& color);
MaterialPtr Glass(const Color& color);

// An empty object at `position` (local to parent) turned by Euler angles in degrees.
platform::GameObject* Group(platform::Transform* parent, std::string name, Vector3 position, Vector3 euler = Vector3(0.0f));
// A visible shape.
platform::GameObject* Shape(platform::Transform* parent, std::string name, MeshPtr mesh, MaterialPtr material,
                            Vector3 position, Vector3 euler = Vector3(0.0f));
// A rounded box, the most common piece: `size` full edges, corners rounded by `radius`.
platform::GameObject* Block(platform::Transform* parent, std::string name, Vector3 size, MaterialPtr material,
                            Vector3 position, float radius = 0.04f, Vector3 euler = Vector3(0.0f));
// A static box collider (no body): things dropped on it rest there.
platform::BoxCollider* Solid(platform::Transform* parent, std::string name, Vector3 centre, Vector3 size);
// A trigger box on the receiver layer, `size` across, centred at `centre` under `parent`: where
// a drop (or a carried thing held over it) is offered to the receiver on the box's object.
platform::GameObject* ReceiverBox(platform::Transform* parent, std::string name, const Vector3& centre, const Vector3& size);
// A warm lamp light; `range` in scene units.
platform::Light* LampLight(platform::Transform* parent, std::string name, Vector3 position, Color color, float range,
                           float intensity);

// The name of a room's part with a room-unique prefix ("Room3Floor").
std::string Named(const RoomParts& room, const char* part);

}  // namespace content
