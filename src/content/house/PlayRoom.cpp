// The play room: a toy box, shelves with toys, a rocking horse and a star mat on the floor.
#include <cmath>
#include <vector>

#include "content/house/Furniture.h"
#include "content/house/Rooms.h"
#include "content/house/props/Toys.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;

// Left, right, bottom and top of the hole. Both windows share one height, and the gap from -1.2 to
// 0.6 has its middle at -0.3, which is where kLamp hangs.
const Opening kWindowLeft{-2.6f, -1.2f, 1.4f, 2.7f};
const Opening kWindowRight{0.6f, 2.0f, 1.4f, 2.7f};
const Vector3 kToyBox{-3.3f, 0.0f, 2.4f};
constexpr float kToyBoxHeight = 0.7f;
// Storage.cpp puts its free places on these shelves at fixed x values from 2.95 to 4.05 and at z
// 2.5, so moving or narrowing the shelves means changing those numbers too.
const Vector3 kShelves{3.5f, 0.0f, 2.65f};
const Vector3 kShelvesSize{1.9f, 2.1f, 0.8f};
constexpr int kShelfCount = 3;
const Vector3 kRockingHorse{-0.3f, 0.0f, 1.8f};
const Vector3 kMat{0.3f, 0.0f, -0.5f};
const Vector2 kLamp{-0.3f, 2.45f};  // on the wall between the windows
// Things to carry.
const Vector3 kBall{-1.6f, 0.0f, -1.2f};
// The heights come from the bookcase's own measurements, so a toy stays on its board when the
// shelves' height or count changes. x and z are plain room positions: the shelves cover x 2.55 to
// 4.45.
const Vector3 kRedBlock{3.0f, BookcaseShelfTop(kShelvesSize.y, kShelfCount, 1), 2.5f};
const Vector3 kGreenBlock{3.35f, BookcaseShelfTop(kShelvesSize.y, kShelfCount, 1), 2.5f};
const Vector3 kToyCar{4.0f, BookcaseShelfTop(kShelvesSize.y, kShelfCount, 1), 2.5f};
// Same x and z as kToyBox, at the height where the box's collider ends, so the teddy starts on top
// of it.
const Vector3 kTeddy{-3.3f, kToyBoxHeight, 2.4f};
const Vector3 kDrum{3.5f, BookcaseShelfTop(kShelvesSize.y, kShelfCount, 2), 2.5f};
const Vector3 kKidsTable{2.4f, 0.0f, -0.6f};
const Vector2 kKidsTableTop{1.1f, 0.7f};
constexpr float kKidsTableHeight = 0.5f;
const Vector3 kKidsChair{2.4f, 0.0f, 0.05f};
const Vector3 kYellowBlock{2.2f, kKidsTableHeight, -0.7f};

// The visible parts hang under a group at `position` and are placed relative to it, with y 0 on
// the floor. Nothing opens: the lid is a fixed block.
platform::GameObject* MakeToyBox(RoomParts& room, const Vector3& position) {
    const Vector3 size{1.3f, kToyBoxHeight, 0.8f};
    platform::GameObject* box = Group(room.view, "ToyBox", position);
    platform::Transform* t = box->transform();
    Block(t, "Chest", size, Pattern(ProceduralTexture::Stars(Color(1.0f, 0.6f, 0.3f, 1.0f), Color(1.0f, 0.95f, 0.6f, 1.0f), 5)),
          Vector3(0.0f, size.y * 0.5f, 0.0f), 0.06f);
    // 0.06 more than the chest in width and depth, so the lid juts out 0.03 on each side.
    Block(t, "Lid", Vector3(size.x + 0.06f, 0.08f, size.z + 0.06f), Paint(Color(0.95f, 0.45f, 0.35f, 1.0f)),
          Vector3(0.0f, size.y - 0.02f, 0.0f), 0.04f);
    // On the front, the -z side: half the depth plus 0.02 puts the ring at z -0.42, just clear of
    // the chest's face at -0.4.
    Shape(t, "Ring", ProceduralMesh::Torus(0.08f, 0.02f, 16, 8), Paint(Color(1.0f, 0.85f, 0.3f, 1.0f)),
          Vector3(0.0f, size.y - 0.2f, -size.z * 0.5f - 0.02f), Vector3(90.0f, 0.0f, 0.0f));
    // The collider goes under room.solids, not under the group, so `position` has to be added
    // here. Moving the group alone would leave the collider behind.
    Solid(room.solids, "ToyBoxSolid", position + Vector3(0.0f, size.y * 0.5f, 0.0f), size);
    return box;
}

// The horse is built facing -x, from blocks that sink into each other so that no gaps show at the
// joints.
platform::GameObject* MakeRockingHorse(RoomParts& room, const Vector3& position) {
    const Color body{1.0f, 0.82f, 0.55f, 1.0f};
    const Color mane{0.85f, 0.4f, 0.3f, 1.0f};
    platform::GameObject* horse = Group(room.view, "RockingHorse", position);
    platform::Transform* t = horse->transform();
    // Two curved rockers: thin crescents cut from a big circle.
    constexpr float kRadius = 1.4f;
    constexpr float kSpread = 0.45f;  // radians either side of the bottom
    // Outline of one rocker. The outer arc has its centre at height kRadius, so its lowest point
    // (i = 6, angle 0) is exactly (0, 0) on the floor, and its ends rise to about 0.14 at x 0.61
    // either way.
    std::vector<Vector2> crescent;
    for (int i = 0; i <= 12; ++i) {
        const float a = -kSpread + 2.0f * kSpread * static_cast<float>(i) / 12.0f;
        crescent.emplace_back(kRadius * std::sin(a), kRadius - kRadius * std::cos(a));
    }
    // The inner arc has the same centre and a radius 0.07 smaller. It runs backwards so that the
    // 26 points form one loop; in forward order the outline would cross itself.
    for (int i = 12; i >= 0; --i) {
        const float a = -kSpread + 2.0f * kSpread * static_cast<float>(i) / 12.0f;
        crescent.emplace_back((kRadius - 0.07f) * std::sin(a), kRadius - (kRadius - 0.07f) * std::cos(a));
    }
    for (float side : {-1.0f, 1.0f})
        Shape(t, side < 0 ? "RockerNear" : "RockerFar", ProceduralMesh::Extrude(crescent, 0.05f), Paint(Color(0.8f, 0.45f, 0.35f, 1.0f)),
              Vector3(0.0f, 0.0f, side * 0.14f));
    // The rockers' upper edge has climbed to about 0.117 at x 0.35, so the step's ends, with their
    // underside at 0.115, just meet it.
    Block(t, "Step", Vector3(0.7f, 0.05f, 0.32f), Paint(Color(0.8f, 0.45f, 0.35f, 1.0f)), Vector3(0.0f, 0.14f, 0.0f), 0.02f);
    Block(t, "Body", Vector3(0.9f, 0.35f, 0.3f), Paint(body), Vector3(0.0f, 0.62f, 0.0f), 0.15f);
    Block(t, "Neck", Vector3(0.2f, 0.45f, 0.2f), Paint(body), Vector3(-0.38f, 0.9f, 0.0f), 0.08f, Vector3(0.0f, 0.0f, -20.0f));
    Block(t, "Head", Vector3(0.38f, 0.22f, 0.22f), Paint(body), Vector3(-0.55f, 1.15f, 0.0f), 0.09f);
    Block(t, "Mane", Vector3(0.08f, 0.45f, 0.1f), Paint(mane), Vector3(-0.28f, 0.95f, 0.0f), 0.04f, Vector3(0.0f, 0.0f, -20.0f));
    Block(t, "Saddle", Vector3(0.35f, 0.06f, 0.32f), Paint(Color(0.4f, 0.6f, 1.0f, 1.0f)), Vector3(0.05f, 0.81f, 0.0f), 0.03f);
    Shape(t, "Tail", ProceduralMesh::Cone(0.08f, 0.35f, 12), Paint(mane), Vector3(0.5f, 0.65f, 0.0f), Vector3(0.0f, 0.0f, -120.0f));
    for (float side : {-1.0f, 1.0f})
        Shape(t, side < 0 ? "EyeNear" : "EyeFar", ProceduralMesh::Sphere(0.025f, 8, 6), Paint(Color(0.15f, 0.1f, 0.1f, 1.0f)),
              Vector3(-0.62f, 1.2f, side * 0.11f));
    // The first two legs stand at the head end, and odd ones on the far side: leg 1 is at (-0.3,
    // 0.12), leg 2 at (0.3, -0.12). They span heights 0.12 to 0.52, ending inside the step and the
    // body.
    for (int leg = 0; leg < 4; ++leg)
        Block(t, "Leg" + std::to_string(leg), Vector3(0.08f, 0.4f, 0.08f), Paint(body),
              Vector3(leg < 2 ? -0.3f : 0.3f, 0.32f, leg % 2 ? 0.12f : -0.12f), 0.03f);
    // One plain box from the floor to height 1.0 stands in for all the parts, again in room
    // coordinates.
    Solid(room.solids, "RockingHorseSolid", position + Vector3(0.0f, 0.5f, 0.0f), Vector3(1.1f, 1.0f, 0.45f));
    return horse;
}

// Only what differs from the ShellLook defaults is set. No doorways are given, so the back wall's
// skirting runs unbroken.
ShellLook PlayShell() {
    ShellLook look;
    look.wall.wallpaper = ProceduralTexture::Dots(Color(1.0f, 0.85f, 0.9f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 3, 0.22f);
    look.wall.tile = Vector2(1.1f, 1.1f);
    look.floor = Pattern(ProceduralTexture::Stripes(Color(0.95f, 0.8f, 0.6f, 1.0f), Color(0.9f, 0.75f, 0.55f, 1.0f), 4, false),
                         Vector2(4.0f, 4.0f));
    look.windows = {kWindowLeft, kWindowRight};
    look.skirting = Color(0.6f, 0.8f, 1.0f, 1.0f);
    return look;
}

}  // namespace

void BuildPlayRoom(RoomParts& room) {
    MakeRoomShell(room, PlayShell());
    MakeToyBox(room, kToyBox);
    MakeBookcase(room, "PlayShelves", kShelves, kShelvesSize, kShelfCount, Color(0.6f, 0.85f, 1.0f, 1.0f));
    MakeRockingHorse(room, kRockingHorse);
    // The mat covers x -1.8 to 2.4 and z -1.7 to 0.7. Tiling 2 by 1.2 makes a repeat about 2.1 by
    // 2.0 units, which keeps the stars nearly unstretched.
    MakeRug(room, "PlayMat", kMat, Vector2(4.2f, 2.4f),
            Pattern(ProceduralTexture::Stars(Color(0.55f, 0.85f, 0.6f, 1.0f), Color(1.0f, 1.0f, 0.7f, 1.0f), 6), Vector2(2.0f, 1.2f)));
    MakeTable(room, "KidsTable", kKidsTable, kKidsTableTop, kKidsTableHeight, Color(1.0f, 0.85f, 0.4f, 1.0f));
    MakeChair(room, "KidsChair", kKidsChair, 0.0f, Color(0.55f, 0.8f, 1.0f, 1.0f));
    MakeWallLamp(room, "PlayLamp", kLamp, Color(0.6f, 0.85f, 1.0f, 1.0f));

    MakeBall(room, kBall);
    MakeToyBlock(room, "RedBlock", kRedBlock, Color(1.0f, 0.4f, 0.4f, 1.0f));
    MakeToyBlock(room, "GreenBlock", kGreenBlock, Color(0.4f, 0.8f, 0.45f, 1.0f));
    MakeToyBlock(room, "YellowBlock", kYellowBlock, Color(1.0f, 0.8f, 0.3f, 1.0f));
    MakeToyCar(room, kToyCar);
    MakeTeddy(room, "Teddy", kTeddy, Color(0.85f, 0.6f, 0.4f, 1.0f));
    MakeDrum(room, kDrum);
}

}  // namespace content
