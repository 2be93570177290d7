// The kitchen: fridge, stove with oven, sink and dishwasher along the back wall under one
// counter, shelves with jars, and a table with chairs in the middle.
#include "content/house/Furniture.h"
#include "content/house/Openables.h"
#include "content/house/Rooms.h"
#include "content/house/props/Food.h"
#include "content/house/props/Kitchenware.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;
using furniture::kCounterHeight;
using furniture::kTableHeight;

// Along the back wall, left to right.
const Vector3 kFridge{-3.95f, 0.0f, 2.65f};
const Vector3 kStove{-2.7f, 0.0f, 2.7f};
const Vector3 kSink{-1.55f, 0.0f, 2.7f};
const Vector3 kDishwasher{-0.4f, 0.0f, 2.7f};
constexpr float kCabinetDepth = 0.8f;
const Opening kWindowLeft{-2.25f, -0.85f, 1.5f, 2.7f};
const Opening kWindowRight{0.9f, 2.1f, 1.5f, 2.7f};
const Vector3 kShelfLow{3.45f, 1.45f, 2.94f};
const Vector3 kShelfHigh{3.45f, 2.15f, 2.94f};
constexpr float kShelfWidth = 1.7f;
// The table in the middle.
const Vector2 kLamp{0.0f, 2.45f};  // on the wall between the windows
const Vector3 kTable{1.6f, 0.0f, -0.4f};
const Vector2 kTableTop{2.1f, 1.1f};
const Vector3 kChairLeft{0.2f, 0.0f, -0.4f};
const Vector3 kChairRight{3.0f, 0.0f, -0.4f};
const Vector3 kChairBack{1.6f, 0.0f, 0.45f};
// Things to carry.
const Vector3 kApple{1.05f, kTableHeight, -0.55f};
const Vector3 kBanana{1.55f, kTableHeight, -0.75f};
const Vector3 kPlate{2.2f, kTableHeight, -0.4f};
const Vector3 kRedCup{0.95f, kTableHeight, -0.15f};
const Vector3 kPear{-0.1f, kCounterHeight, 2.5f};
const Vector3 kMilk{-1.15f, kCounterHeight, 2.5f};
const Vector3 kYellowCup{2.45f, kTableHeight, -0.1f};

const Color kWhiteGoods{0.97f, 0.98f, 1.0f, 1.0f};
const Color kCabinet{0.55f, 0.8f, 0.75f, 1.0f};
const Color kWorktop{1.0f, 0.93f, 0.8f, 1.0f};
const Color kSteel{0.78f, 0.8f, 0.84f, 1.0f};
const Color kTableWood{0.95f, 0.72f, 0.48f, 1.0f};

platform::GameObject* MakeFridge(RoomParts& room, const Vector3& position) {
    const Vector3 size{1.0f, 2.2f, kCabinetDepth};
    platform::GameObject* fridge = Group(room.view, "Fridge", position);
    platform::Transform* t = fridge->transform();
    Block(t, "Body", size, Paint(kWhiteGoods), Vector3(0.0f, size.y * 0.5f, 0.0f), 0.08f);
    Block(t, "Inside", Vector3(size.x - 0.12f, size.y - 0.2f, 0.05f), Paint(Color(0.8f, 0.92f, 1.0f, 1.0f)),
          Vector3(0.0f, size.y * 0.5f, -size.z * 0.5f + 0.02f), 0.02f);
    const Vector3 leaf{size.x - 0.04f, size.y - 0.1f, 0.08f};
    MakeSwingDoor(room, t, {"FridgeDoor", Vector3(0.0f, size.y * 0.5f, -size.z * 0.5f - leaf.z * 0.5f), leaf, Hinge::Left,
                            Paint(Color(0.75f, 0.9f, 1.0f, 1.0f)), Color(1.0f, 0.55f, 0.45f, 1.0f)});
    Solid(room.solids, "FridgeSolid", position + Vector3(0.0f, size.y * 0.5f, 0.0f), size);
    return fridge;
}

platform::GameObject* MakeStove(RoomParts& room, const Vector3& position) {
    const Vector3 size{1.1f, kCounterHeight, kCabinetDepth};
    platform::GameObject* stove = Group(room.view, "Stove", position);
    platform::Transform* t = stove->transform();
    Block(t, "Body", Vector3(size.x, size.y - 0.05f, size.z), Paint(kWhiteGoods), Vector3(0.0f, (size.y - 0.05f) * 0.5f, 0.0f), 0.04f);
    Block(t, "Hob", Vector3(size.x, 0.05f, size.z), Paint(Color(0.3f, 0.3f, 0.35f, 1.0f)), Vector3(0.0f, size.y - 0.025f, 0.0f), 0.02f);
    for (int i = 0; i < 4; ++i)
        Shape(t, "Burner" + std::to_string(i), ProceduralMesh::Torus(0.13f, 0.025f, 20, 8), Paint(Color(1.0f, 0.5f, 0.35f, 1.0f)),
              Vector3(i % 2 ? 0.25f : -0.25f, size.y + 0.01f, i < 2 ? -0.18f : 0.18f));
    for (int i = 0; i < 3; ++i)
        Shape(t, "Knob" + std::to_string(i), ProceduralMesh::Cylinder(0.04f, 0.04f, 12), Paint(Color(0.35f, 0.35f, 0.4f, 1.0f)),
              Vector3((static_cast<float>(i) - 1.0f) * 0.3f, size.y - 0.12f, -size.z * 0.5f - 0.02f), Vector3(90.0f, 0.0f, 0.0f));
    Block(t, "OvenInside", Vector3(size.x - 0.2f, 0.5f, 0.04f), Paint(Color(0.3f, 0.22f, 0.2f, 1.0f)),
          Vector3(0.0f, 0.42f, -size.z * 0.5f + 0.02f), 0.02f);
    const Vector3 leaf{size.x - 0.16f, 0.6f, 0.06f};
    MakeSwingDoor(room, t, {"OvenDoor", Vector3(0.0f, 0.42f, -size.z * 0.5f - leaf.z * 0.5f), leaf, Hinge::Bottom,
                            Paint(Color(0.35f, 0.3f, 0.32f, 1.0f)), kSteel});
    Solid(room.solids, "StoveSolid", position + Vector3(0.0f, size.y * 0.5f, 0.0f), size);
    return stove;
}

platform::GameObject* MakeSink(RoomParts& room, const Vector3& position) {
    const Vector3 size{1.2f, kCounterHeight, kCabinetDepth};
    platform::GameObject* sink = Group(room.view, "Sink", position);
    platform::Transform* t = sink->transform();
    Block(t, "Cabinet", Vector3(size.x, size.y - 0.05f, size.z), Paint(kCabinet), Vector3(0.0f, (size.y - 0.05f) * 0.5f, 0.0f), 0.04f);
    Block(t, "Worktop", Vector3(size.x, 0.05f, size.z), Paint(kWorktop), Vector3(0.0f, size.y - 0.025f, 0.0f), 0.02f);
    Block(t, "Basin", Vector3(0.7f, 0.03f, 0.45f), Paint(kSteel), Vector3(-0.1f, size.y + 0.005f, 0.0f), 0.08f);
    Shape(t, "Tap", ProceduralMesh::Cylinder(0.03f, 0.35f, 10), Paint(kSteel), Vector3(-0.1f, size.y + 0.17f, 0.3f));
    Shape(t, "Spout", ProceduralMesh::Capsule(0.025f, 0.25f, 10, 4), Paint(kSteel), Vector3(-0.1f, size.y + 0.34f, 0.2f),
          Vector3(90.0f, 0.0f, 0.0f));
    Solid(room.solids, "SinkSolid", position + Vector3(0.0f, size.y * 0.5f, 0.0f), size);
    return sink;
}

platform::GameObject* MakeDishwasher(RoomParts& room, const Vector3& position) {
    const Vector3 size{1.0f, kCounterHeight, kCabinetDepth};
    platform::GameObject* dishwasher = Group(room.view, "Dishwasher", position);
    platform::Transform* t = dishwasher->transform();
    Block(t, "Body", Vector3(size.x, size.y - 0.05f, size.z), Paint(kSteel), Vector3(0.0f, (size.y - 0.05f) * 0.5f, 0.0f), 0.04f);
    Block(t, "Worktop", Vector3(size.x, 0.05f, size.z), Paint(kWorktop), Vector3(0.0f, size.y - 0.025f, 0.0f), 0.02f);
    Block(t, "Rack", Vector3(size.x - 0.2f, 0.05f, size.z - 0.2f), Paint(Color(0.6f, 0.85f, 1.0f, 1.0f)), Vector3(0.0f, 0.35f, 0.0f), 0.02f);
    const Vector3 leaf{size.x - 0.06f, size.y - 0.2f, 0.06f};
    MakeSwingDoor(room, t, {"DishwasherDoor", Vector3(0.0f, 0.06f + leaf.y * 0.5f, -size.z * 0.5f - leaf.z * 0.5f), leaf, Hinge::Bottom,
                            Paint(Color(0.88f, 0.9f, 0.95f, 1.0f)), Color(0.4f, 0.6f, 1.0f, 1.0f)});
    Solid(room.solids, "DishwasherSolid", position + Vector3(0.0f, size.y * 0.5f, 0.0f), size);
    return dishwasher;
}

platform::GameObject* MakeJar(RoomParts& room, std::string name, const Vector3& position, const Color& lid) {
    platform::GameObject* jar = Group(room.view, std::move(name), position);
    Shape(jar->transform(), "Glass", ProceduralMesh::Cylinder(0.1f, 0.24f), Paint(Color(0.9f, 0.97f, 1.0f, 1.0f)), Vector3(0.0f, 0.12f, 0.0f));
    Shape(jar->transform(), "Lid", ProceduralMesh::Cylinder(0.105f, 0.05f), Paint(lid), Vector3(0.0f, 0.26f, 0.0f));
    return jar;
}

ShellLook KitchenShell() {
    ShellLook look;
    look.wall.wallpaper = ProceduralTexture::Checks(Color(1.0f, 0.95f, 0.7f, 1.0f), Color(1.0f, 0.99f, 0.9f, 1.0f), 4);
    look.wall.tile = Vector2(1.2f, 1.2f);
    look.floor = Pattern(ProceduralTexture::Checks(Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.55f, 0.75f, 0.95f, 1.0f), 2), Vector2(9.5f, 7.25f));
    look.windows = {kWindowLeft, kWindowRight};
    look.skirting = Color(0.55f, 0.8f, 0.75f, 1.0f);
    return look;
}

}  // namespace

void BuildKitchen(RoomParts& room) {
    MakeRoomShell(room, KitchenShell());
    MakeFridge(room, kFridge);
    MakeStove(room, kStove);
    MakeSink(room, kSink);
    MakeDishwasher(room, kDishwasher);
    MakeWallShelf(room, "KitchenShelfLow", kShelfLow, kShelfWidth, kTableWood);
    MakeWallShelf(room, "KitchenShelfHigh", kShelfHigh, kShelfWidth, kTableWood);
    MakeJar(room, "JarRed", kShelfLow + Vector3(0.6f, 0.0f, 0.0f), Color(1.0f, 0.4f, 0.4f, 1.0f));
    MakeJar(room, "JarYellow", kShelfLow + Vector3(-0.4f, 0.0f, 0.0f), Color(1.0f, 0.85f, 0.3f, 1.0f));
    MakeJar(room, "JarGreen", kShelfHigh + Vector3(-0.6f, 0.0f, 0.0f), Color(0.4f, 0.85f, 0.45f, 1.0f));
    MakeJar(room, "JarBlue", kShelfHigh + Vector3(-0.2f, 0.0f, 0.0f), Color(0.4f, 0.6f, 1.0f, 1.0f));
    MakeTable(room, "KitchenTable", kTable, kTableTop, kTableHeight, kTableWood);
    MakeChair(room, "KitchenChairLeft", kChairLeft, -90.0f, Color(1.0f, 0.55f, 0.5f, 1.0f));
    MakeChair(room, "KitchenChairRight", kChairRight, 90.0f, Color(1.0f, 0.55f, 0.5f, 1.0f));
    MakeChair(room, "KitchenChairBack", kChairBack, 0.0f, Color(1.0f, 0.55f, 0.5f, 1.0f));
    MakeWallLamp(room, "KitchenLamp", kLamp, Color(1.0f, 0.8f, 0.4f, 1.0f));

    MakeApple(room, kApple);
    MakeBanana(room, kBanana);
    MakePlate(room, "BluePlate", kPlate, Color(0.5f, 0.7f, 1.0f, 1.0f));
    MakeCup(room, "RedCup", kRedCup, Color(1.0f, 0.4f, 0.4f, 1.0f));
    MakePear(room, kPear);
    MakeMilk(room, kMilk);
    MakeCup(room, "YellowCup", kYellowCup, Color(1.0f, 0.85f, 0.3f, 1.0f));
}

}  // namespace content
