// The living room, where play starts: the front door to the street, a sofa with cushions, the
// television on its stand, a radio, a coffee table on a round rug, a floor lamp and the cat's
// bed. (The seats on the sofa and the bed are added with the other seats, in Seats.cpp.)
#include "content/house/Furniture.h"
#include "content/house/Openables.h"
#include "content/house/Rooms.h"
#include "content/house/props/HomeThings.h"
#include "content/house/props/Kitchenware.h"
#include "core/Door.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;

// Both the hole LivingShell asks for in the wall and the frame and leaf MakeFrontDoor builds come
// from this one opening, so they move and resize together. It is 1.2 wide and 2.35 high, with its
// middle at x = -3.15.
const Opening kFrontDoorway{-3.75f, -2.55f, 0.0f, 2.35f};
const Opening kWindow{2.2f, 3.8f, 1.45f, 2.75f};
// The z here is the front face of the set, since the case is built backwards from it towards the
// wall.
const Vector3 kTelevision{0.0f, 1.4f, 3.0f};      // the screen's centre, on the wall
const Vector3 kTvStand{0.0f, 0.0f, 2.75f};
// The cabinet, its solid, the television's neck and the remote all take their height from this
// value.
constexpr float kTvStandHeight = 0.62f;
const Vector3 kSofa{3.0f, 0.0f, 2.05f};
// Height of the top of the seats, which the seat solid and the carried cushion share. A cushion at
// x = 2.55 lies 0.45 left of the sofa's middle, the centre of the left seat.
constexpr float kSofaSeat = 0.5f;
const Vector3 kSideTable{-1.75f, 0.0f, 2.6f};
// Same x and z as the side table, so the two must be moved together.
const Vector3 kRadio{-1.75f, furniture::kSideTableHeight, 2.6f};
const Vector3 kCoffeeTable{0.6f, 0.0f, -0.5f};
// The books and the cup start at this height. Their x and z are room positions, not offsets from
// the table, so moving the table means moving them too.
constexpr float kCoffeeHeight = 0.45f;
const Vector3 kRug{0.6f, 0.0f, -0.4f};
const Vector3 kLamp{-4.1f, 0.0f, 0.5f};
const Vector3 kPicture{0.0f, 2.65f, room::kBackWall};
const Vector3 kCatBed{3.55f, 0.0f, -0.95f};
constexpr float kCatBedCushion = 0.09f;  // top of the cushion the cat lies on
// Things to carry.
const Vector3 kCushion{2.55f, kSofaSeat, 2.15f};
const Vector3 kBlueBook{0.25f, kCoffeeHeight, -0.55f};
const Vector3 kGreenBook{0.95f, kCoffeeHeight, -0.4f};
const Vector3 kRemote{-0.55f, kTvStandHeight, 2.6f};
const Vector3 kSlippers{-2.4f, 0.0f, -1.2f};
const Vector3 kLivingCup{0.75f, kCoffeeHeight, -0.75f};

const Color kDoorColor{0.98f, 0.55f, 0.35f, 1.0f};
const Color kWood{0.85f, 0.62f, 0.42f, 1.0f};

// Everything is placed from the middle of the doorway at floor level on the back wall's plane,
// with negative z pointing into the room.
platform::GameObject* MakeFrontDoor(RoomParts& room) {
    const float width = kFrontDoorway.right - kFrontDoorway.left;
    const float height = kFrontDoorway.top;
    const Vector3 centre((kFrontDoorway.left + kFrontDoorway.right) * 0.5f, 0.0f, room::kBackWall);
    platform::GameObject* frame = Group(room.view, "FrontDoorFrame", centre);
    platform::Transform* t = frame->transform();
    const MaterialPtr trim = Paint(Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The extra 0.2 of width covers the tops of both jambs, each 0.1 wide. At 0.32 deep and
    // centred on 0.12, the trim stands 0.04 out into the room.
    Block(t, "Lintel", Vector3(width + 0.2f, 0.12f, 0.32f), trim, Vector3(0.0f, height + 0.06f, 0.12f), 0.02f);
    // The jambs stand just outside the opening: for a width of 1.2 their centres are at 0.65
    // either side and their inner faces at 0.6, leaving the doorway clear.
    for (float side : {-1.0f, 1.0f})
        Block(t, side < 0 ? "JambLeft" : "JambRight", Vector3(0.1f, height, 0.32f), trim, Vector3(side * (width * 0.5f + 0.05f), height * 0.5f, 0.12f), 0.02f);
    Block(t, "Doormat", Vector3(width, 0.02f, 0.6f), Paint(Color(0.8f, 0.55f, 0.35f, 1.0f)), Vector3(0.0f, 0.01f, -0.4f), 0.01f);
    // The leaf is 0.04 smaller than the opening each way, so centred in it there is a gap of 0.02
    // on every side.
    const Vector3 leaf{width - 0.04f, height - 0.04f, 0.08f};
    Door* door = MakeSwingDoor(room, t, {"FrontDoor", Vector3(0.0f, height * 0.5f, 0.08f), leaf, Hinge::Right, Paint(kDoorColor),
                                         Color(1.0f, 0.85f, 0.3f, 1.0f)});
    // A round window in the leaf, so the door reads as the way out.
    platform::Transform* panel = door->DoorTransform->GetChild(0);
    // Parented to the door's moving part, the window swings with it. Its length of 0.09 against a
    // leaf 0.08 thick lets it show on both faces, and the quarter turn about x points its round
    // ends along z.
    Shape(panel, "FrontDoorWindow", ProceduralMesh::Cylinder(0.2f, 0.09f, 24), Paint(Color(0.7f, 0.9f, 1.0f, 1.0f)),
          Vector3(0.0f, 0.55f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    return frame;
}

platform::GameObject* MakeTelevision(RoomParts& room) {
    platform::GameObject* stand = Group(room.view, "TvStand", kTvStand);
    Block(stand->transform(), "Cabinet", Vector3(2.0f, kTvStandHeight, 0.55f), Paint(kWood), Vector3(0.0f, kTvStandHeight * 0.5f, 0.0f), 0.05f);
    for (float side : {-1.0f, 1.0f})
        Block(stand->transform(), side < 0 ? "DrawerLeft" : "DrawerRight", Vector3(0.85f, 0.4f, 0.03f), Paint(Color(0.95f, 0.78f, 0.6f, 1.0f)),
              Vector3(side * 0.48f, kTvStandHeight * 0.5f, -0.28f), 0.02f);
    // Solids hang under room.solids rather than under the furniture's own group, so their centres
    // are room positions: the stand's place plus half its height.
    Solid(room.solids, "TvStandSolid", kTvStand + Vector3(0.0f, kTvStandHeight * 0.5f, 0.0f), Vector3(2.0f, kTvStandHeight, 0.55f));

    platform::GameObject* tv = Group(room.view, "Television", kTelevision);
    platform::Transform* t = tv->transform();
    Block(t, "Case", Vector3(1.6f, 0.98f, 0.1f), Paint(Color(0.25f, 0.25f, 0.3f, 1.0f)), Vector3(0.0f, 0.0f, 0.05f), 0.05f);
    // The case's front face is at z = 0, and the screen sits 0.002 before it so the two surfaces
    // don't flicker through each other.
    Shape(t, "Screen", ProceduralMesh::Quad(1.45f, 0.83f),
          Pattern(ProceduralTexture::Stripes(Color(0.45f, 0.75f, 1.0f, 1.0f), Color(0.55f, 0.85f, 1.0f, 1.0f), 3, false)),
          Vector3(0.0f, 0.0f, -0.002f));
    // Bridges the gap between stand and case: the case's underside is at 1.4 - 0.49 = 0.91 and the
    // stand's top at 0.62, so the neck is 0.29 high with its centre at 0.765, or -0.635 from the
    // screen's centre.
    Block(t, "Neck", Vector3(0.14f, kTelevision.y - 0.49f - kTvStandHeight, 0.08f), Paint(Color(0.3f, 0.3f, 0.35f, 1.0f)),
          Vector3(0.0f, -(kTelevision.y - kTvStandHeight) * 0.5f - 0.245f, 0.02f), 0.02f);
    return tv;
}

platform::GameObject* MakeSofa(RoomParts& room) {
    const Vector3 size{2.3f, 0.95f, 0.95f};
    const Color fabric{0.45f, 0.7f, 0.95f, 1.0f};
    platform::GameObject* sofa = Group(room.view, "Sofa", kSofa);
    platform::Transform* t = sofa->transform();
    Block(t, "Base", Vector3(size.x, 0.3f, size.z), Paint(Color(0.38f, 0.6f, 0.85f, 1.0f)), Vector3(0.0f, 0.2f, 0.0f), 0.08f);
    // Two seats fill the space between the arms exactly: each is 0.9 wide and centred 0.45 from
    // the middle, so they meet at 0 and end at 0.9, where the arms begin.
    for (int i = 0; i < 2; ++i)
        Block(t, "Seat" + std::to_string(i), Vector3(size.x * 0.5f - 0.25f, 0.16f, size.z - 0.25f), Paint(fabric),
              Vector3((i ? 1.0f : -1.0f) * (size.x * 0.25f - 0.125f), kSofaSeat - 0.08f, -0.08f), 0.07f);
    Block(t, "Back", Vector3(size.x, 0.6f, 0.25f), Paint(fabric), Vector3(0.0f, 0.65f, size.z * 0.5f - 0.125f), 0.1f);
    for (float side : {-1.0f, 1.0f})
        Block(t, side < 0 ? "ArmLeft" : "ArmRight", Vector3(0.25f, 0.65f, size.z), Paint(fabric),
              Vector3(side * (size.x * 0.5f - 0.125f), 0.37f, 0.0f), 0.1f);
    // Two boxes follow the sofa's stepped profile. A single box of full height would leave no room
    // for things to rest on the seat.
    Solid(room.solids, "SofaSeatSolid", kSofa + Vector3(0.0f, kSofaSeat * 0.5f, 0.0f), Vector3(size.x, kSofaSeat, size.z));
    Solid(room.solids, "SofaBackSolid", kSofa + Vector3(0.0f, 0.65f, size.z * 0.5f - 0.125f), Vector3(size.x, 0.6f, 0.25f));
    return sofa;
}

platform::GameObject* MakeRadio(RoomParts& room) {
    platform::GameObject* radio = Group(room.view, "Radio", kRadio);
    platform::Transform* t = radio->transform();
    Block(t, "Box", Vector3(0.6f, 0.36f, 0.24f), Paint(Color(1.0f, 0.5f, 0.45f, 1.0f)), Vector3(0.0f, 0.18f, 0.0f), 0.06f);
    Shape(t, "Speaker", ProceduralMesh::Cylinder(0.12f, 0.03f, 24),
          Pattern(ProceduralTexture::Dots(Color(0.35f, 0.3f, 0.35f, 1.0f), Color(0.55f, 0.5f, 0.55f, 1.0f), 4, 0.3f)),
          Vector3(-0.13f, 0.18f, -0.12f), Vector3(90.0f, 0.0f, 0.0f));
    Shape(t, "Dial", ProceduralMesh::Cylinder(0.05f, 0.04f, 16), Paint(Color(1.0f, 0.9f, 0.5f, 1.0f)), Vector3(0.17f, 0.2f, -0.12f),
          Vector3(90.0f, 0.0f, 0.0f));
    // Tilted 25 degrees, its lower end comes down to about y = 0.32, inside the box whose top is
    // at 0.36, so no gap shows at the foot.
    Shape(t, "Antenna", ProceduralMesh::Cylinder(0.01f, 0.4f, 6), Paint(Color(0.75f, 0.75f, 0.8f, 1.0f)), Vector3(0.2f, 0.5f, 0.05f),
          Vector3(0.0f, 0.0f, -25.0f));
    return radio;
}

// A round basket with a soft cushion, low enough for the cat to step in.
platform::GameObject* MakeCatBed(RoomParts& room) {
    const Color basket{0.95f, 0.6f, 0.35f, 1.0f};
    platform::GameObject* bed = Group(room.view, "CatBed", kCatBed);
    platform::Transform* t = bed->transform();
    Shape(t, "Basket", ProceduralMesh::Cylinder(0.42f, 0.05f, 32), Paint(basket), Vector3(0.0f, 0.025f, 0.0f));
    Shape(t, "Rim", ProceduralMesh::Torus(0.38f, 0.07f, 32, 12), Paint(Color(1.0f, 0.72f, 0.45f, 1.0f)), Vector3(0.0f, 0.1f, 0.0f));
    // Centred half its thickness below kCatBedCushion, so its top is exactly at that height, 0.09.
    Shape(t, "Pillow", ProceduralMesh::Cylinder(0.33f, 0.05f, 32),
          Pattern(ProceduralTexture::Dots(Color(0.7f, 0.85f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 4, 0.25f)),
          Vector3(0.0f, kCatBedCushion - 0.025f, 0.0f));
    // The solid stops at the cushion's top and leaves out the raised rim.
    Solid(room.solids, "CatBedSolid", kCatBed + Vector3(0.0f, kCatBedCushion * 0.5f, 0.0f), Vector3(0.8f, kCatBedCushion, 0.8f));
    return bed;
}

ShellLook LivingShell() {
    ShellLook look;
    look.wall.wallpaper = ProceduralTexture::Stripes(Color(0.8f, 0.93f, 0.75f, 1.0f), Color(0.9f, 0.98f, 0.86f, 1.0f), 4);
    look.wall.tile = Vector2(1.6f, 1.6f);
    look.floor = Pattern(ProceduralTexture::Stripes(Color(0.93f, 0.74f, 0.52f, 1.0f), Color(0.88f, 0.68f, 0.47f, 1.0f), 4, false),
                         Vector2(4.0f, 4.0f));
    look.windows = {kWindow};
    look.doorways = {kFrontDoorway};
    return look;
}

}  // namespace

// The objects returned by the helpers aren't kept here; each piece is attached to the room as it
// is made. The carried things come last, at heights taken from the furniture under them.
void BuildLivingRoom(RoomParts& room) {
    MakeRoomShell(room, LivingShell());
    MakeFrontDoor(room);
    MakeTelevision(room);
    MakeSofa(room);
    MakeTable(room, "SideTable", kSideTable, Vector2(0.7f, 0.5f), furniture::kSideTableHeight, kWood);
    MakeRadio(room);
    MakeRug(room, "Rug", kRug, Vector2(3.6f, 2.2f),
            Pattern(ProceduralTexture::Stripes(Color(1.0f, 0.7f, 0.6f, 1.0f), Color(1.0f, 0.9f, 0.7f, 1.0f), 5), Vector2(1.0f, 1.0f)));
    MakeTable(room, "CoffeeTable", kCoffeeTable, Vector2(1.4f, 0.8f), kCoffeeHeight, Color(1.0f, 0.85f, 0.6f, 1.0f));
    MakeFloorLamp(room, "Lamp", kLamp, Color(1.0f, 0.85f, 0.45f, 1.0f));
    MakePicture(room, "Picture", kPicture, Vector2(1.1f, 0.6f),
                Pattern(ProceduralTexture::Stars(Color(0.55f, 0.8f, 1.0f, 1.0f), Color(1.0f, 0.95f, 0.5f, 1.0f), 5)));

    MakeCatBed(room);

    MakeCushion(room, kCushion);
    MakeBook(room, "BlueBook", kBlueBook, Color(0.4f, 0.55f, 1.0f, 1.0f));
    MakeBook(room, "GreenBook", kGreenBook, Color(0.45f, 0.8f, 0.45f, 1.0f));
    MakeRemote(room, kRemote);
    MakeSlippers(room, kSlippers);
    MakeCup(room, "OrangeCup", kLivingCup, Color(1.0f, 0.6f, 0.3f, 1.0f));
}

}  // namespace content
