// The kitchen: fridge, stove with oven, sink, dishwasher and two cupboards along the back wall
// under one counter, shelves with jars, and a table with chairs in the middle. Things are kept
// in the fridge, the oven, on the hob and the low shelf; plates and cups stand in the cupboard
// behind its door; the rubbish bin slides out of the last cupboard when its door opens. The
// oven has its light, the sink its turning tap handle and water, the dishwasher its tray; what
// they do, and the cookware and ingredients, come with the cooking (Cooking.cpp).
#include "content/house/Furniture.h"
#include "content/house/Holders.h"
#include "content/house/Openables.h"
#include "content/house/Rooms.h"
#include "content/house/props/Cookware.h"
#include "content/house/props/Food.h"
#include "content/house/props/Groceries.h"
#include "content/house/props/Kitchenware.h"
#include "content/house/props/Rubbish.h"
#include "core/Door.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/KitchenTrash.h"
#include "interaction/KitchenTrash_DoorDelegate.h"
#include "interaction/ReceiverStorable.h"
#include "platform/physics/BoxCollider.h"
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
const Vector3 kCupboard{0.65f, 0.0f, 2.7f};       // plates and cups behind its door
const Vector3 kTrashCupboard{1.7f, 0.0f, 2.7f};  // the rubbish bin behind its door
constexpr float kCabinetDepth = 0.8f;
constexpr float kPanel = 0.05f;  // walls and boards of the open cabinets
// Inside the fridge: two shelf boards (their tops) split it into three compartments.
constexpr float kFridgeFloor = 0.1f;
constexpr float kFridgeShelves[2] = {0.8f, 1.5f};
constexpr float kFridgeCeiling = 2.1f;
// Inside the oven, and the hob on top.
constexpr float kOvenFloor = 0.14f;
constexpr float kOvenCeiling = 0.72f;
// Inside the cupboard: the floor board and the middle board (their tops).
constexpr float kCupboardFloor = 0.08f;
constexpr float kCupboardBoard = 0.48f;
// Kept things stand this deep, inside the carry box's reach (it ends at z 2.65).
constexpr float kKeptZ = 2.55f;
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
const Vector3 kPear{-0.1f, kCounterHeight, 2.5f};
const Vector3 kMilk{-1.15f, kCounterHeight, 2.5f};
const Vector3 kBananaPeel{-1.3f, 0.0f, 0.8f};
const Vector3 kAppleCore{-3.0f, 0.0f, -0.4f};
const Vector3 kBakingTray{0.87f, kCounterHeight, kKeptZ};  // on the cupboard's worktop
// The hob's left burners keep the pot, its right ones the frying pan (Cooking.cpp).
const Vector3 kCookingPot{-2.95f, kCounterHeight, 2.6f};
// On the table, at either end of its back row.
const Vector3 kSaltShaker{0.95f, kTableHeight, -0.15f};
const Vector3 kPepperShaker{2.45f, kTableHeight, -0.1f};
const Vector3 kFryingPan{-2.42f, kCounterHeight, 2.6f};
constexpr float kHobHalf = 0.53f;  // width of each half of the hob's space
// In the fridge: yoghurts on the middle shelf, the juice box at the bottom.
const float kFridgeSmallX[3] = {-4.25f, -3.95f, -3.65f};
const float kFridgeMediumX[2] = {-4.15f, -3.75f};
// The cupboard's plate stack (bottom) and cup row (on the middle board).
const Vector3 kPlateStack{0.4f, kCupboardFloor, kKeptZ};
const Vector3 kCupRow{0.32f, kCupboardBoard, kKeptZ};
const float kLowShelfSmallX[3] = {3.05f, 3.45f, 3.85f};
const float kLowShelfMediumX[2] = {3.2f, 3.7f};

const Color kWhiteGoods{0.97f, 0.98f, 1.0f, 1.0f};
const Color kCabinet{0.55f, 0.8f, 0.75f, 1.0f};
const Color kWorktop{1.0f, 0.93f, 0.8f, 1.0f};
const Color kSteel{0.78f, 0.8f, 0.84f, 1.0f};
const Color kTableWood{0.95f, 0.72f, 0.48f, 1.0f};
const Color kPropPlate{0.98f, 0.98f, 1.0f, 1.0f};

// An open box of panels (back, sides, floor, top) with its solids, so that what is kept
// inside is seen and rests on something; `top` is the height of the lid's underside.
void MakeCabinetShell(RoomParts& room, platform::Transform* t, const Vector3& position, const Vector3& size, float floor,
                      float top, const MaterialPtr& outside, const MaterialPtr& inside, const std::string& name) {
    const Vector3 back(size.x, size.y, kPanel);
    const Vector3 backAt(0.0f, size.y * 0.5f, size.z * 0.5f - kPanel * 0.5f);
    const Vector3 side(kPanel, size.y, size.z);
    const Vector3 floorSize(size.x, floor, size.z);
    const Vector3 topSize(size.x, size.y - top, size.z);
    Block(t, "Back", back, inside, backAt, 0.01f);
    Block(t, "Floor", floorSize, outside, Vector3(0.0f, floor * 0.5f, 0.0f), 0.01f);
    Block(t, "Top", topSize, outside, Vector3(0.0f, top + topSize.y * 0.5f, 0.0f), 0.02f);
    Solid(room.solids, name + "BackSolid", position + backAt, back);
    Solid(room.solids, name + "FloorSolid", position + Vector3(0.0f, floor * 0.5f, 0.0f), floorSize);
    Solid(room.solids, name + "TopSolid", position + Vector3(0.0f, top + topSize.y * 0.5f, 0.0f), topSize);
    for (float s : {-1.0f, 1.0f}) {
        const Vector3 at(s * (size.x - kPanel) * 0.5f, size.y * 0.5f, 0.0f);
        Block(t, s < 0 ? "SideLeft" : "SideRight", side, outside, at, 0.01f);
        Solid(room.solids, name + (s < 0 ? "SideLeftSolid" : "SideRightSolid"), position + at, side);
    }
}

// A board across a cabinet whose top is at `top`, with its solid.
void MakeCabinetBoard(RoomParts& room, platform::Transform* t, const Vector3& position, const Vector3& size, float top,
                      const MaterialPtr& material, const std::string& name) {
    const Vector3 board(size.x - kPanel * 2.0f, kPanel * 0.6f, size.z - kPanel);
    const Vector3 at(0.0f, top - board.y * 0.5f, -kPanel * 0.5f);
    Block(t, name, board, material, at, 0.01f);
    Solid(room.solids, name + "Solid", position + at, board);
}

Door* MakeFridge(RoomParts& room, const Vector3& position) {
    const Vector3 size{1.0f, 2.2f, kCabinetDepth};
    platform::GameObject* fridge = Group(room.view, "Fridge", position);
    platform::Transform* t = fridge->transform();
    MakeCabinetShell(room, t, position, size, kFridgeFloor, kFridgeCeiling, Paint(kWhiteGoods), Paint(Color(0.8f, 0.92f, 1.0f, 1.0f)),
                     "Fridge");
    for (int i = 0; i < 2; ++i)
        MakeCabinetBoard(room, t, position, size, kFridgeShelves[i], Glass(Color(0.85f, 0.95f, 1.0f, 0.8f)),
                         "FridgeShelf" + std::to_string(i));
    const Vector3 leaf{size.x - 0.04f, size.y - 0.1f, 0.08f};
    return MakeSwingDoor(room, t, {"FridgeDoor", Vector3(0.0f, size.y * 0.5f, -size.z * 0.5f - leaf.z * 0.5f), leaf, Hinge::Left,
                                   Paint(Color(0.75f, 0.9f, 1.0f, 1.0f)), Color(1.0f, 0.55f, 0.45f, 1.0f)});
}

Door* MakeStove(RoomParts& room, const Vector3& position) {
    const Vector3 size{1.1f, kCounterHeight, kCabinetDepth};
    platform::GameObject* stove = Group(room.view, "Stove", position);
    platform::Transform* t = stove->transform();
    MakeCabinetShell(room, t, position, Vector3(size.x, size.y - 0.05f, size.z), kOvenFloor, kOvenCeiling, Paint(kWhiteGoods),
                     Paint(Color(0.3f, 0.22f, 0.2f, 1.0f)), "Stove");
    Block(t, "Hob", Vector3(size.x, 0.05f, size.z), Paint(Color(0.3f, 0.3f, 0.35f, 1.0f)), Vector3(0.0f, size.y - 0.025f, 0.0f), 0.02f);
    Solid(room.solids, "HobSolid", position + Vector3(0.0f, size.y - 0.025f, 0.0f), Vector3(size.x, 0.05f, size.z));
    for (int i = 0; i < 4; ++i)
        Shape(t, "Burner" + std::to_string(i), ProceduralMesh::Torus(0.13f, 0.025f, 20, 8), Paint(Color(1.0f, 0.5f, 0.35f, 1.0f)),
              Vector3(i % 2 ? 0.25f : -0.25f, size.y + 0.01f, i < 2 ? -0.18f : 0.18f));
    for (int i = 0; i < 3; ++i)
        Shape(t, "Knob" + std::to_string(i), ProceduralMesh::Cylinder(0.04f, 0.04f, 12), Paint(Color(0.35f, 0.35f, 0.4f, 1.0f)),
              Vector3((static_cast<float>(i) - 1.0f) * 0.3f, size.y - 0.12f, -size.z * 0.5f - 0.02f), Vector3(90.0f, 0.0f, 0.0f));
    Block(t, "OvenInside", Vector3(size.x - 0.2f, kOvenCeiling - kOvenFloor, 0.02f), Paint(Color(0.3f, 0.22f, 0.2f, 1.0f)),
          Vector3(0.0f, (kOvenFloor + kOvenCeiling) * 0.5f, size.z * 0.5f - kPanel - 0.01f), 0.01f);
    // Lit while the oven works: a warm glow at the back and a light over what is inside.
    platform::GameObject* light = Group(t, "OvenLight", Vector3(0.0f, kOvenCeiling - 0.06f, 0.0f));
    Block(light->transform(), "OvenLamp", Vector3(0.3f, 0.05f, 0.05f), Glow(Color(1.0f, 0.75f, 0.35f, 1.0f)),
          Vector3(0.0f, 0.0f, size.z * 0.5f - kPanel - 0.04f), 0.02f);
    LampLight(light->transform(), "OvenGlow", Vector3(0.0f, -0.1f, 0.0f), Color(1.0f, 0.65f, 0.3f, 1.0f), 1.2f, 1.6f);
    light->SetActive(false);
    const Vector3 leaf{size.x - 0.16f, 0.6f, 0.06f};
    return MakeSwingDoor(room, t, {"OvenDoor", Vector3(0.0f, 0.42f, -size.z * 0.5f - leaf.z * 0.5f), leaf, Hinge::Bottom,
                                   Paint(Color(0.35f, 0.3f, 0.32f, 1.0f)), kSteel});
}

// A counter cupboard with a worktop and one door; returns the door.
Door* MakeCupboard(RoomParts& room, const std::string& name, const Vector3& position, float width, Hinge hinge, bool middleBoard) {
    const Vector3 size{width, kCounterHeight - 0.05f, kCabinetDepth};
    platform::GameObject* cupboard = Group(room.view, name, position);
    platform::Transform* t = cupboard->transform();
    MakeCabinetShell(room, t, position, size, kCupboardFloor, size.y - kPanel, Paint(kCabinet), Paint(Color(0.96f, 0.92f, 0.84f, 1.0f)),
                     name);
    if (middleBoard) MakeCabinetBoard(room, t, position, size, kCupboardBoard, Paint(kCabinet), name + "Board");
    Block(t, "Worktop", Vector3(width, 0.05f, size.z), Paint(kWorktop), Vector3(0.0f, kCounterHeight - 0.025f, 0.0f), 0.02f);
    Solid(room.solids, name + "WorktopSolid", position + Vector3(0.0f, kCounterHeight - 0.025f, 0.0f), Vector3(width, 0.05f, size.z));
    const Vector3 leaf{width - 0.04f, size.y - 0.06f, 0.05f};
    return MakeSwingDoor(room, t, {name + "Door", Vector3(0.0f, size.y * 0.5f, -size.z * 0.5f - leaf.z * 0.5f), leaf, hinge,
                                   Paint(Color(0.62f, 0.86f, 0.8f, 1.0f)), Color(1.0f, 0.85f, 0.4f, 1.0f)});
}

// The rubbish bin in its cupboard: it slides out on a rail when the door opens, and its
// receiver box (TrashDetector) rides with it.
void MakeKitchenBin(RoomParts& room, Door* door) {
    platform::Transform* cupboard = room.view->Find("TrashCupboard");
    platform::GameObject* rail = Group(cupboard, "KitchenBinRail", Vector3(0.0f, kCupboardFloor, 0.05f));
    platform::GameObject* bin = Group(rail->transform(), "KitchenBin", Vector3(0.0f));
    platform::Transform* t = bin->transform();
    const MaterialPtr body = Paint(Color(0.55f, 0.75f, 0.95f, 1.0f));
    Shape(t, "BinBody", ProceduralMesh::Cylinder(0.24f, 0.55f, 24), body, Vector3(0.0f, 0.275f, 0.0f));
    Shape(t, "BinRim", ProceduralMesh::Torus(0.24f, 0.025f, 24, 8), Paint(Color(0.4f, 0.55f, 0.8f, 1.0f)), Vector3(0.0f, 0.55f, 0.0f));
    Shape(t, "BinBag", ProceduralMesh::Cylinder(0.22f, 0.02f, 24), Paint(Color(0.25f, 0.25f, 0.3f, 1.0f)), Vector3(0.0f, 0.54f, 0.0f));
    Block(t, "BinPedal", Vector3(0.14f, 0.03f, 0.08f), Paint(kSteel), Vector3(0.0f, 0.03f, -0.26f), 0.01f);

    // Reached by the ray through anything carried over the open cupboard.
    platform::GameObject* detector = Group(t, "TrashDetector", Vector3(0.0f, 0.55f, 0.0f));
    detector->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    auto* box = detector->AddComponent<platform::BoxCollider>();
    box->SetSize(Vector3(0.85f, 1.5f, 1.0f));
    box->SetCenter(Vector3(0.0f, 0.45f, 0.0f));
    box->SetIsTrigger(true);
    detector->AddComponent<KitchenTrash>();

    auto* slide = door->gameObject()->AddComponent<KitchenTrash_DoorDelegate>();
    slide->KitchenTrash = bin;
    slide->TrashDetector = detector;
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
    // The handle on the front of the tap: a wheel with a red knob, turned half round to open.
    platform::GameObject* handle = Group(t, "TapHandle", Vector3(-0.1f, size.y + 0.22f, 0.26f));
    Shape(handle->transform(), "TapWheel", ProceduralMesh::Cylinder(0.06f, 0.025f, 16), Paint(kSteel), Vector3(0.0f),
          Vector3(90.0f, 0.0f, 0.0f));
    Shape(handle->transform(), "TapKnob", ProceduralMesh::Sphere(0.025f, 10, 8), Paint(Color(1.0f, 0.35f, 0.3f, 1.0f)),
          Vector3(0.04f, 0.0f, -0.02f));
    // The running water, from the spout's mouth into the basin; shown while the tap is open.
    platform::GameObject* water = Group(t, "Water", Vector3(-0.1f, size.y, 0.08f));
    Shape(water->transform(), "Stream", ProceduralMesh::Cylinder(0.022f, 0.31f, 12), Glass(Color(0.55f, 0.8f, 1.0f, 0.7f)),
          Vector3(0.0f, 0.17f, 0.0f));
    Shape(water->transform(), "Splash", ProceduralMesh::Cylinder(0.07f, 0.01f, 16), Glass(Color(0.7f, 0.9f, 1.0f, 0.6f)),
          Vector3(0.0f, 0.025f, 0.0f));
    water->SetActive(false);
    Solid(room.solids, "SinkSolid", position + Vector3(0.0f, size.y * 0.5f, 0.0f), size);
    return sink;
}

platform::GameObject* MakeDishwasher(RoomParts& room, const Vector3& position) {
    const Vector3 size{1.0f, kCounterHeight, kCabinetDepth};
    platform::GameObject* dishwasher = Group(room.view, "Dishwasher", position);
    platform::Transform* t = dishwasher->transform();
    Block(t, "Body", Vector3(size.x, size.y - 0.05f, size.z), Paint(kSteel), Vector3(0.0f, (size.y - 0.05f) * 0.5f, 0.0f), 0.04f);
    Block(t, "Worktop", Vector3(size.x, 0.05f, size.z), Paint(kWorktop), Vector3(0.0f, size.y - 0.025f, 0.0f), 0.02f);
    // The tray rides out on its rails when the door opens (Dishwasher_OpenClose).
    platform::GameObject* tray = Group(t, "DishwasherTray", Vector3(0.0f, 0.35f, -0.22f));
    Block(tray->transform(), "Rack", Vector3(size.x - 0.2f, 0.05f, size.z - 0.2f), Paint(Color(0.6f, 0.85f, 1.0f, 1.0f)),
          Vector3(0.0f, 0.0f, 0.22f), 0.02f);
    for (int i = 0; i < 3; ++i)
        Shape(tray->transform(), "RackPlate" + std::to_string(i), ProceduralMesh::Cylinder(0.13f, 0.02f, 20), Paint(kPropPlate),
              Vector3((static_cast<float>(i) - 1.0f) * 0.22f, 0.14f, 0.22f), Vector3(90.0f, 0.0f, 0.0f));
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

// The fridge's three compartments, the lower two for several small or several medium things,
// the top one for a small thing beside the egg and the tofu, reachable while its door is open.
// The juice box and two yoghurts are kept there from the start.
void FillFridge(RoomParts& room, Door* door) {
    const float bottoms[3] = {kFridgeFloor, kFridgeShelves[0], kFridgeShelves[1]};
    const float tops[3] = {kFridgeShelves[0], kFridgeShelves[1], kFridgeCeiling};
    const char* names[3] = {"FridgeBottom", "FridgeMiddle", "FridgeTop"};
    ReceiverStorable* places[3] = {};
    for (int i = 0; i < 3; ++i) {
        PlaceDesign d{.name = names[i],
                      .boxCentre = Vector3(kFridge.x, (bottoms[i] + tops[i]) * 0.5f, kFridge.z - 0.05f),
                      .boxSize = Vector3(0.9f, tops[i] - bottoms[i] - 0.04f, 0.7f),
                      .door = door};
        if (i == 2) {
            // The egg box and the tofu dish stand at either side of the top compartment
            // (Cooking.cpp); one small thing fits between them.
            d.small.emplace_back(kFridgeSmallX[1], bottoms[i], kKeptZ);
        } else {
            for (float x : kFridgeSmallX) d.small.emplace_back(x, bottoms[i], kKeptZ);
            for (float x : kFridgeMediumX) d.medium.emplace_back(x, bottoms[i], kKeptZ);
        }
        places[i] = MakeStoragePlace(room, d);
    }
    KeepOnStart(places[0], MakeStorable(MakeJuiceBox(room, Vector3(kFridgeMediumX[0], kFridgeFloor, kKeptZ)), StorableSize::MEDIUM));
    KeepOnStart(places[1], MakeStorable(MakeYoghurt(room, "Yoghurt", Vector3(kFridgeSmallX[0], kFridgeShelves[0], kKeptZ),
                                                    Color(1.0f, 0.55f, 0.7f, 1.0f)),
                                        StorableSize::SMALL));
    KeepOnStart(places[1], MakeStorable(MakeYoghurt(room, "PeachYoghurt", Vector3(kFridgeSmallX[1], kFridgeShelves[0], kKeptZ),
                                                    Color(1.0f, 0.7f, 0.35f, 1.0f)),
                                        StorableSize::SMALL));
}

// The oven takes one big thing behind its door; the hob one on top; they share the space, so
// a pot in the oven keeps the tray off the hob. The pot is on the hob from the start.
void MakeOvenAndHob(RoomParts& room, Door* ovenDoor) {
    ReceiverStorable* oven = MakeStoragePlace(room, {.name = "OvenSpace",
                                                     .boxCentre = Vector3(kStove.x, (kOvenFloor + kOvenCeiling) * 0.5f, kStove.z - 0.05f),
                                                     .boxSize = Vector3(0.9f, kOvenCeiling - kOvenFloor - 0.04f, 0.7f),
                                                     .big = {Vector3(kStove.x, kOvenFloor, kKeptZ)},
                                                     .door = ovenDoor});
    ReceiverStorable* hob = MakeStoragePlace(room, {.name = "HobSpace",
                                                    .boxCentre = Vector3(kCookingPot.x, kCounterHeight + 0.5f, kStove.z - 0.05f),
                                                    .boxSize = Vector3(kHobHalf, 1.0f, 0.8f),
                                                    .big = {kCookingPot}});
    oven->sharedSpaceReceiver = hob;
    hob->sharedSpaceReceiver = oven;
    KeepOnStart(hob, MakeStorable(MakeCookingPot(room, kCookingPot), StorableSize::BIG));
    // The pan's burners: one medium thing, the pan from the start.
    ReceiverStorable* panSpace = MakeStoragePlace(room, {.name = "PanSpace",
                                                         .boxCentre = Vector3(kFryingPan.x, kCounterHeight + 0.5f, kStove.z - 0.05f),
                                                         .boxSize = Vector3(kHobHalf, 1.0f, 0.8f),
                                                         .medium = {kFryingPan}});
    KeepOnStart(panSpace, MakeStorable(MakeFryingPan(room, kFryingPan), StorableSize::MEDIUM));
    MakeStorable(MakeBakingTray(room, kBakingTray), StorableSize::BIG);
}

// Behind the cupboard door: a stack of plates on the floor board and a row of cups on the
// middle board, each given one at a time to a finger and taking back only its own.
void FillCupboard(RoomParts& room, Door* door) {
    const PileDesign plates{.name = "PlateStack",
                            .base = kPlateStack,
                            .memberHalfHeight = 0.025f,
                            .separation = Vector2(0.0f, 0.055f),
                            .maxMembers = 4,
                            .boxCentre = Vector3(kCupboard.x, (kCupboardFloor + kCupboardBoard) * 0.5f, kCupboard.z - 0.05f),
                            .boxSize = Vector3(1.0f, kCupboardBoard - kCupboardFloor - 0.04f, 0.7f),
                            .touchCentre = Vector3(kPlateStack.x, kCupboardFloor + 0.12f, kCupboard.z - kCabinetDepth * 0.5f + 0.02f),
                            .touchSize = Vector2(0.55f, 0.3f),
                            .door = door};
    Pile plateStack = MakePile(room, plates);
    const Color plateColors[3] = {{1.0f, 0.6f, 0.65f, 1.0f}, {0.55f, 0.85f, 0.55f, 1.0f}, {1.0f, 0.85f, 0.4f, 1.0f}};
    const char* plateNames[3] = {"PinkPlate", "GreenPlate", "YellowPlate"};
    for (int k = 0; k < 3; ++k) {
        Interactable* plate = MakePlate(plateStack.members, plateNames[k], PileSlot(plates, k), plateColors[k]);
        plate->gameObject()->AddComponent<InteractableCluster>();
    }

    const PileDesign cups{.name = "CupRow",
                          .base = kCupRow,
                          .memberHalfHeight = 0.1f,
                          .separation = Vector2(0.3f, 0.0f),
                          .maxMembers = 3,
                          .boxCentre = Vector3(kCupboard.x, (kCupboardBoard + kCounterHeight - 0.1f) * 0.5f, kCupboard.z - 0.05f),
                          .boxSize = Vector3(1.0f, kCounterHeight - 0.1f - kCupboardBoard - 0.02f, 0.7f),
                          .touchCentre = Vector3(kCupboard.x, kCupboardBoard + 0.14f, kCupboard.z - kCabinetDepth * 0.5f + 0.02f),
                          .touchSize = Vector2(0.95f, 0.32f),
                          .door = door};
    Pile cupRow = MakePile(room, cups);
    const Color cupColors[3] = {{0.45f, 0.65f, 1.0f, 1.0f}, {0.5f, 0.85f, 0.6f, 1.0f}, {1.0f, 0.6f, 0.8f, 1.0f}};
    const char* cupNames[3] = {"BlueCup", "GreenCup", "PinkCup"};
    for (int k = 0; k < 3; ++k) {
        Interactable* cup = MakeCup(cupRow.members, cupNames[k], PileSlot(cups, k), cupColors[k]);
        cup->gameObject()->AddComponent<InteractableCluster>();
        MakeStorable(cup, StorableSize::SMALL);
    }
}

// The low wall shelf keeps small or medium things between its jars.
void MakeLowShelfSpace(RoomParts& room) {
    PlaceDesign d{.name = "KitchenShelfSpace",
                  .boxCentre = kShelfLow + Vector3(0.0f, 0.3f, -0.05f),
                  .boxSize = Vector3(kShelfWidth, 0.6f, 0.45f)};
    for (float x : kLowShelfSmallX) d.small.emplace_back(x, kShelfLow.y, kShelfLow.z);
    for (float x : kLowShelfMediumX) d.medium.emplace_back(x, kShelfLow.y, kShelfLow.z);
    MakeStoragePlace(room, d);
}

}  // namespace

void BuildKitchen(RoomParts& room) {
    MakeRoomShell(room, KitchenShell());
    Door* fridgeDoor = MakeFridge(room, kFridge);
    Door* ovenDoor = MakeStove(room, kStove);
    MakeSink(room, kSink);
    MakeDishwasher(room, kDishwasher);
    Door* cupboardDoor = MakeCupboard(room, "KitchenCupboard", kCupboard, 1.1f, Hinge::Left, true);
    Door* trashDoor = MakeCupboard(room, "TrashCupboard", kTrashCupboard, 1.0f, Hinge::Right, false);
    MakeKitchenBin(room, trashDoor);
    MakeWallShelf(room, "KitchenShelfLow", kShelfLow, kShelfWidth, kTableWood);
    MakeWallShelf(room, "KitchenShelfHigh", kShelfHigh, kShelfWidth, kTableWood);
    MakeJar(room, "JarRed", kShelfLow + Vector3(0.7f, 0.0f, 0.0f), Color(1.0f, 0.4f, 0.4f, 1.0f));
    MakeJar(room, "JarYellow", kShelfLow + Vector3(-0.7f, 0.0f, 0.0f), Color(1.0f, 0.85f, 0.3f, 1.0f));
    MakeJar(room, "JarGreen", kShelfHigh + Vector3(-0.6f, 0.0f, 0.0f), Color(0.4f, 0.85f, 0.45f, 1.0f));
    MakeJar(room, "JarBlue", kShelfHigh + Vector3(-0.2f, 0.0f, 0.0f), Color(0.4f, 0.6f, 1.0f, 1.0f));
    MakeTable(room, "KitchenTable", kTable, kTableTop, kTableHeight, kTableWood);
    MakeChair(room, "KitchenChairLeft", kChairLeft, -90.0f, Color(1.0f, 0.55f, 0.5f, 1.0f));
    MakeChair(room, "KitchenChairRight", kChairRight, 90.0f, Color(1.0f, 0.55f, 0.5f, 1.0f));
    MakeChair(room, "KitchenChairBack", kChairBack, 0.0f, Color(1.0f, 0.55f, 0.5f, 1.0f));
    MakeWallLamp(room, "KitchenLamp", kLamp, Color(1.0f, 0.8f, 0.4f, 1.0f));

    // Fruit is used up and grows back; it fits the fridge and the shelves as a small thing.
    for (Interactable* fruit : {MakeApple(room, kApple), MakeBanana(room, kBanana), MakePear(room, kPear)}) {
        MakeDisposable(fruit);
        MakeStorable(fruit, StorableSize::SMALL);
    }
    MakePlate(room, "BluePlate", kPlate, Color(0.5f, 0.7f, 1.0f, 1.0f));
    MakeStorable(MakeMilk(room, kMilk), StorableSize::MEDIUM);

    for (Interactable* shaker : {MakeShaker(room, "SaltShaker", kSaltShaker, kPropPlate, Color(0.75f, 0.8f, 0.9f, 1.0f)),
                                 MakeShaker(room, "PepperShaker", kPepperShaker, Color(0.3f, 0.28f, 0.3f, 1.0f),
                                            Color(0.95f, 0.55f, 0.3f, 1.0f))})
        MakeStorable(shaker, StorableSize::SMALL);
    FillFridge(room, fridgeDoor);
    MakeOvenAndHob(room, ovenDoor);
    FillCupboard(room, cupboardDoor);
    MakeLowShelfSpace(room);
    MakeBananaPeel(room, kBananaPeel);
    MakeAppleCore(room, kAppleCore);
}

}  // namespace content
