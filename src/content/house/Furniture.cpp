/*
 * Builds the house's furniture out of simple blocks and round shapes. The look of a piece goes
 * under the room's view, with its parts placed relative to the piece, while the surfaces that hold
 * things up are added separately under the room's solids. Those solids are not children of the
 * piece, so they repeat its position and must be changed together with the look. Tables, chairs,
 * shelves, bookcases and beds get solids; lamps, rugs, curtains and pictures get none here.
 * Throughout, +z points to the back wall and -z into the room.
 */
#include "content/house/Furniture.h"

#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using namespace furniture;

constexpr float kLeg = 0.08f;
const Color kBulbColor{1.0f, 0.95f, 0.75f, 1.0f};
const Color kLampLight{1.0f, 0.85f, 0.6f, 1.0f};
// Base values for the lamps: the floor lamp takes them as they are, the table lamp uses 3.5 and
// 0.36, and the wall lamp reaches 6 at the same intensity.
constexpr float kLampRange = 5.0f;
constexpr float kLampIntensity = 0.45f;

// Scales the three colour channels and keeps alpha, so a see-through colour stays as see-through
// as it was.
Color Darker(const Color& c, float share = 0.8f) { return Color(c.r * share, c.g * share, c.b * share, c.a); }

}  // namespace

platform::GameObject* MakeTable(RoomParts& room, std::string name, const Vector3& position, Vector2 top, float height,
                                const Color& color) {
    platform::GameObject* table = Group(room.view, name, position);
    platform::Transform* t = table->transform();
    // The centre lies half the slab's thickness below the height, which puts the upper face
    // exactly at the height asked for. The solid further down uses the same numbers.
    Block(t, "Top", Vector3(top.x, kBoardThickness * 1.6f, top.y), Paint(color), Vector3(0.0f, height - kBoardThickness * 0.8f, 0.0f), 0.04f);
    const MaterialPtr legs = Paint(Darker(color));
    const float lx = top.x * 0.5f - kLeg;
    const float lz = top.y * 0.5f - kLeg;
    // The lowest bit of i picks the x side and i < 2 picks the z side, so 0 and 1 are the back
    // legs, 2 and 3 the front ones. The legs reach a little into the slab, which leaves no gap at
    // the joint.
    for (int i = 0; i < 4; ++i)
        Block(t, "Leg" + std::to_string(i), Vector3(kLeg, height - kBoardThickness, kLeg), legs,
              Vector3(i % 2 ? lx : -lx, (height - kBoardThickness) * 0.5f, i < 2 ? lz : -lz), 0.02f);
    // Only the slab is solid, so the space between the legs stays open.
    Solid(room.solids, name + "Solid", position + Vector3(0.0f, height - kBoardThickness * 0.8f, 0.0f),
          Vector3(top.x, kBoardThickness * 1.6f, top.y));
    return table;
}

platform::GameObject* MakeChair(RoomParts& room, std::string name, const Vector3& position, float yaw, const Color& color) {
    constexpr float kSeat = 0.45f;
    constexpr float kSeatSide = 0.45f;
    platform::GameObject* chair = Group(room.view, name, position, Vector3(0.0f, yaw, 0.0f));
    platform::Transform* t = chair->transform();
    Block(t, "Seat", Vector3(kSeatSide, 0.06f, kSeatSide), Paint(color), Vector3(0.0f, kSeat, 0.0f), 0.03f);
    // The back spans 0.48 to 0.98, starting on the seat's upper face, and its rear is flush with
    // the seat's edge. It stands on the +z side, so at yaw 0 a sitter looks into the room.
    Block(t, "Back", Vector3(kSeatSide, 0.5f, 0.06f), Paint(color), Vector3(0.0f, kSeat + 0.28f, kSeatSide * 0.5f - 0.03f), 0.03f);
    const MaterialPtr legs = Paint(Darker(color));
    const float l = kSeatSide * 0.5f - 0.04f;
    for (int i = 0; i < 4; ++i)
        Block(t, "Leg" + std::to_string(i), Vector3(0.05f, kSeat, 0.05f), legs,
              Vector3(i % 2 ? l : -l, kSeat * 0.5f, i < 2 ? l : -l), 0.015f);
    // The solid takes no yaw. The seat is square and centred on the chair, so at quarter turns
    // both cover the same area.
    Solid(room.solids, name + "Solid", position + Vector3(0.0f, kSeat, 0.0f), Vector3(kSeatSide, 0.06f, kSeatSide));
    return chair;
}

platform::GameObject* MakeWallShelf(RoomParts& room, std::string name, const Vector3& position, float width, const Color& color) {
    constexpr float kDepth = 0.32f;
    platform::GameObject* shelf = Group(room.view, name, position);
    platform::Transform* t = shelf->transform();
    // The board hangs below the group's origin, so the position given is the surface things stand
    // on, in the middle of the depth.
    Block(t, "Board", Vector3(width, kBoardThickness, kDepth), Paint(color), Vector3(0.0f, -kBoardThickness * 0.5f, 0.0f), 0.015f);
    // The brackets sit 0.15 in from the ends, so the shelf has to be wider than 0.3 to keep left
    // and right apart. Their rear faces line up with the board's rear edge, 0.16 behind the
    // centre.
    for (float side : {-1.0f, 1.0f})
        Block(t, side < 0 ? "BracketLeft" : "BracketRight", Vector3(0.04f, 0.18f, kDepth * 0.7f), Paint(Darker(color)),
              Vector3(side * (width * 0.5f - 0.15f), -0.12f, kDepth * 0.15f), 0.01f);
    Solid(room.solids, name + "Solid", position + Vector3(0.0f, -kBoardThickness * 0.5f, 0.0f), Vector3(width, kBoardThickness, kDepth));
    return shelf;
}

// Height of a board's upper face above the bookcase's base; index 0 is the bottom board, lying on
// the floor. With height 1.8 and 3 shelves, index 1 gives 0.6 plus one board thickness. The number
// of shelves must not be zero.
float BookcaseShelfTop(float height, int shelves, int index) {
    return height * static_cast<float>(index) / static_cast<float>(shelves) + kBoardThickness;
}

platform::GameObject* MakeBookcase(RoomParts& room, std::string name, const Vector3& position, Vector3 size, int shelves,
                                   const Color& color) {
    platform::GameObject* bookcase = Group(room.view, name, position);
    platform::Transform* t = bookcase->transform();
    const MaterialPtr wood = Paint(color);
    for (float side : {-1.0f, 1.0f})
        Block(t, side < 0 ? "SideLeft" : "SideRight", Vector3(kBoardThickness, size.y, size.z), wood,
              Vector3(side * (size.x - kBoardThickness) * 0.5f, size.y * 0.5f, 0.0f), 0.015f);
    Block(t, "Back", Vector3(size.x, size.y, 0.03f), Paint(Darker(color, 0.9f)), Vector3(0.0f, size.y * 0.5f, size.z * 0.5f - 0.015f), 0.0f);
    // There is one board more than there are shelves. The last is set to the full height, because
    // BookcaseShelfTop would put it one thickness above the sides; things on top of the bookcase
    // therefore stand at size.y.
    for (int i = 0; i <= shelves; ++i) {
        const float top = i == shelves ? size.y : BookcaseShelfTop(size.y, shelves, i);
        const Vector3 centre(0.0f, top - kBoardThickness * 0.5f, 0.0f);
        Block(t, "Board" + std::to_string(i), Vector3(size.x, kBoardThickness, size.z), wood, centre, 0.015f);
        Solid(room.solids, name + "Board" + std::to_string(i), position + centre, Vector3(size.x, kBoardThickness, size.z));
    }
    return bookcase;
}

platform::GameObject* MakeBed(RoomParts& room, std::string name, const Vector3& position, Vector2 size, MaterialPtr blanket,
                              const Color& frame) {
    constexpr float kMattress = 0.22f;
    constexpr float kHeadboard = 1.15f;
    platform::GameObject* bed = Group(room.view, name, position);
    platform::Transform* t = bed->transform();
    // Heights are worked out downwards from the top of the mattress, which ends at kBedHeight. The
    // frame starts 0.1 above the floor, so kBedHeight has to stay above 0.32 for it to have any
    // height.
    const float frameTop = kBedHeight - kMattress;
    Block(t, "Frame", Vector3(size.x, frameTop - 0.1f, size.y), Paint(frame), Vector3(0.0f, 0.1f + (frameTop - 0.1f) * 0.5f, 0.0f), 0.05f);
    Block(t, "Mattress", Vector3(size.x - 0.08f, kMattress, size.y - 0.08f), Paint(Color(1.0f, 1.0f, 0.97f, 1.0f)),
          Vector3(0.0f, frameTop + kMattress * 0.5f, 0.0f), 0.08f);
    // Covers the foot end and leaves the rest bare towards the headboard: on a bed 2 long it runs
    // from -1.0 to 0.24. It rises 0.02 above the mattress and is wider by 0.03 on each side, so
    // their faces do not coincide.
    Block(t, "Blanket", Vector3(size.x - 0.02f, 0.08f, size.y * 0.62f), std::move(blanket),
          Vector3(0.0f, kBedHeight - 0.02f, -size.y * 0.19f), 0.05f);
    Block(t, "Headboard", Vector3(size.x + 0.1f, kHeadboard, 0.1f), Paint(frame), Vector3(0.0f, kHeadboard * 0.5f, size.y * 0.5f), 0.08f);
    Block(t, "Footboard", Vector3(size.x + 0.1f, kBedHeight + 0.1f, 0.08f), Paint(frame),
          Vector3(0.0f, (kBedHeight + 0.1f) * 0.5f, -size.y * 0.5f), 0.06f);
    // Unlike the table's, this solid fills everything from the floor to the mattress top. The
    // headboard and footboard are not part of it.
    Solid(room.solids, name + "Solid", position + Vector3(0.0f, kBedHeight * 0.5f, 0.0f), Vector3(size.x, kBedHeight, size.y));
    return bed;
}

platform::GameObject* MakeFloorLamp(RoomParts& room, std::string name, const Vector3& position, const Color& shade) {
    constexpr float kHeight = 1.7f;
    platform::GameObject* lamp = Group(room.view, name, position);
    platform::Transform* t = lamp->transform();
    Shape(t, "Foot", ProceduralMesh::Cylinder(0.22f, 0.05f), Paint(Color(0.5f, 0.45f, 0.45f, 1.0f)), Vector3(0.0f, 0.025f, 0.0f));
    Shape(t, "Pole", ProceduralMesh::Cylinder(0.03f, kHeight, 10), Paint(Color(0.6f, 0.55f, 0.55f, 1.0f)), Vector3(0.0f, kHeight * 0.5f, 0.0f));
    Shape(t, "Shade", ProceduralMesh::Cone(0.34f, 0.4f), Paint(shade), Vector3(0.0f, kHeight + 0.05f, 0.0f));
    Shape(t, "Bulb", ProceduralMesh::Sphere(0.09f), Glow(kBulbColor), Vector3(0.0f, kHeight - 0.1f, 0.0f));
    // The light hangs just below the bulb and 0.3 in front of the pole. The tag goes on the
    // light's own object, so a search by tag gives the light and not the lamp's root.
    platform::Light* light = LampLight(t, name + "Light", Vector3(0.0f, kHeight - 0.2f, -0.3f), kLampLight, kLampRange, kLampIntensity);
    light->gameObject()->tag = kLampLightTag;
    return lamp;
}

// The foot's ball rests on the given position, so pass the height of the surface below. The stem
// starts at 0.18, slightly inside the ball, whose top is at 0.2.
platform::GameObject* MakeTableLamp(RoomParts& room, std::string name, const Vector3& position, const Color& shade) {
    platform::GameObject* lamp = Group(room.view, name, position);
    platform::Transform* t = lamp->transform();
    Shape(t, "Foot", ProceduralMesh::Sphere(0.1f, 16, 10), Paint(Color(1.0f, 0.95f, 0.88f, 1.0f)), Vector3(0.0f, 0.1f, 0.0f));
    Shape(t, "Stem", ProceduralMesh::Cylinder(0.02f, 0.2f, 8), Paint(Color(0.7f, 0.65f, 0.6f, 1.0f)), Vector3(0.0f, 0.28f, 0.0f));
    Shape(t, "Shade", ProceduralMesh::Cone(0.2f, 0.24f), Paint(shade), Vector3(0.0f, 0.44f, 0.0f));
    Shape(t, "Bulb", ProceduralMesh::Sphere(0.05f, 12, 8), Glow(kBulbColor), Vector3(0.0f, 0.36f, 0.0f));
    platform::Light* light = LampLight(t, name + "Light", Vector3(0.0f, 0.4f, -0.3f), kLampLight, kLampRange * 0.7f, kLampIntensity * 0.8f);
    light->gameObject()->tag = kLampLightTag;
    return lamp;
}

platform::GameObject* MakeWallLamp(RoomParts& room, std::string name, const Vector2& onWall, const Color& shade) {
    constexpr float kArm = 0.3f;
    // The origin lies on the back wall itself, so negative z offsets come out into the room: the
    // arm ends at -0.3, where shade and bulb sit, and the light is 1.1 out.
    platform::GameObject* lamp = Group(room.view, name, Vector3(onWall.x, onWall.y, room::kBackWall));
    platform::Transform* t = lamp->transform();
    Block(t, "Plate", Vector3(0.16f, 0.22f, 0.04f), Paint(Color(0.9f, 0.9f, 0.9f, 1.0f)), Vector3(0.0f, 0.0f, -0.02f), 0.02f);
    Shape(t, "Arm", ProceduralMesh::Cylinder(0.015f, kArm, 6), Paint(Color(0.75f, 0.72f, 0.7f, 1.0f)), Vector3(0.0f, 0.0f, -kArm * 0.5f),
          Vector3(90.0f, 0.0f, 0.0f));
    Shape(t, "Shade", ProceduralMesh::Cone(0.22f, 0.26f), Paint(shade), Vector3(0.0f, 0.05f, -kArm));
    Shape(t, "Bulb", ProceduralMesh::Sphere(0.08f), Glow(kBulbColor), Vector3(0.0f, -0.04f, -kArm));
    platform::Light* light = LampLight(t, name + "Light", Vector3(0.0f, -0.3f, -kArm - 0.8f), kLampLight, kLampRange * 1.2f, kLampIntensity);
    light->gameObject()->tag = kLampLightTag;
    return lamp;
}

platform::GameObject* MakeRug(RoomParts& room, std::string name, const Vector3& position, Vector2 size, MaterialPtr material) {
    // The mesh is 1 across, so the scale below is directly the rug's size in metres, an ellipse
    // when the sides differ. Its underside is 0.002 above the position, which keeps it from
    // flickering against the floor.
    platform::GameObject* rug = Shape(room.view, std::move(name), ProceduralMesh::Cylinder(0.5f, 0.02f, 40), std::move(material),
                                      position + Vector3(0.0f, 0.012f, 0.0f));
    rug->transform()->SetLocalScale(Vector3(size.x, 1.0f, size.y));
    return rug;
}

platform::GameObject* MakeCurtains(RoomParts& room, std::string name, const Opening& window, MaterialPtr fabric) {
    constexpr float kPanel = 0.45f;
    constexpr float kAbove = 0.2f;
    const float width = window.right - window.left;
    const float height = window.top - window.bottom + 0.5f;
    const float z = room::kBackWall - 0.12f;
    // Centred on the window in x but left at height 0, so the window's own heights can be used
    // unchanged for the parts.
    platform::GameObject* curtains = Group(room.view, name, Vector3((window.left + window.right) * 0.5f, 0.0f, 0.0f));
    platform::Transform* t = curtains->transform();
    Shape(t, "Rod", ProceduralMesh::Cylinder(0.025f, width + kPanel * 2.0f + 0.2f, 10), Paint(Color(0.75f, 0.6f, 0.45f, 1.0f)),
          Vector3(0.0f, window.top + kAbove, z), Vector3(0.0f, 0.0f, 90.0f));
    for (float side : {-1.0f, 1.0f}) {
        // A window from 1.0 to 2.2 gets panels 1.7 long, hanging from 2.4 down to 0.7. Each panel
        // covers only 0.045 of the opening. The fabric is not moved, since the folds and the other
        // panel use it again.
        platform::GameObject* panel = Block(t, side < 0 ? "CurtainLeft" : "CurtainRight", Vector3(kPanel, height, 0.08f), fabric,
                                            Vector3(side * (width * 0.5f + kPanel * 0.4f), window.top + kAbove - height * 0.5f, z), 0.04f);
        // Gathered folds, as soft bumps along the panel.
        for (int fold = 0; fold < 3; ++fold)
            Shape(panel->transform(), "Fold" + std::to_string(fold), ProceduralMesh::Capsule(0.05f, height, 10, 4), fabric,
                  Vector3((static_cast<float>(fold) - 1.0f) * kPanel * 0.33f, 0.0f, -0.04f));
    }
    return curtains;
}

platform::GameObject* MakePicture(RoomParts& room, std::string name, const Vector3& position, Vector2 size, MaterialPtr art) {
    platform::GameObject* picture = Group(room.view, std::move(name), position);
    platform::Transform* t = picture->transform();
    // Subtracting position.z cancels the group's own depth, so the picture hangs at the back wall
    // whatever z is passed. The frame's front is 0.055 from the wall and the art 0.06, just ahead
    // of it; otherwise the frame would hide the art.
    Block(t, "Frame", Vector3(size.x + 0.12f, size.y + 0.12f, 0.05f), Paint(Color(0.9f, 0.7f, 0.45f, 1.0f)),
          Vector3(0.0f, 0.0f, room::kBackWall - position.z - 0.03f), 0.02f);
    Shape(t, "Art", ProceduralMesh::Quad(size.x, size.y), std::move(art), Vector3(0.0f, 0.0f, room::kBackWall - position.z - 0.06f));
    return picture;
}

}  // namespace content
