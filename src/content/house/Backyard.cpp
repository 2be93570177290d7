// The backyard: grass inside a picket fence with the two-winged garden gate to the street, the
// vegetable bed at the front, a tree, a fountain, a bird house, the mailbox, a handcart, a
// bench and the garden bin with its lid.
#include "content/house/Furniture.h"
#include "content/house/Openables.h"
#include "content/house/Rooms.h"
#include "content/house/props/Food.h"
#include "content/house/props/Garden.h"
#include "content/house/props/Rubbish.h"
#include "interaction/Bin.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;

// The fence runs along the back and the right side; the gate is in the back fence.
constexpr float kFenceHeight = 1.1f;
// Shared by the back fence, the gate and the far end of the side fence, so that they meet in one
// line.
constexpr float kFenceZ = room::kBackWall + 0.1f;
// The middle of the gate at ground level; with kGateWidth the opening runs from x 1.8 to 3.4.
const Vector3 kGate{2.6f, 0.0f, kFenceZ};
constexpr float kGateWidth = 1.6f;
// The vegetable bed and its plots at the front of the yard.
constexpr float kPlotsLeft = -1.15f;
// Left, right, front and back bound the soil only, 2.7 by 1.15; the plank frame is added outside
// them. Smaller z is nearer the viewer.
constexpr float kPlotsRight = 1.55f;
constexpr float kPlotsFront = -2.85f;
constexpr float kPlotsBack = -1.7f;
// The soil is divided evenly, so three plots are 0.9 wide each.
constexpr int kPlotCount = 3;
constexpr float kBedFrameHeight = 0.25f;
const Vector3 kTree{-3.4f, 0.0f, 1.9f};
const Vector3 kFountain{0.3f, 0.0f, 1.5f};
const Vector3 kBirdHouse{-1.5f, 0.0f, 2.7f};
const Vector3 kMailbox{4.1f, 0.0f, 2.6f};
const Vector3 kHandcart{3.0f, 0.0f, 0.0f};
// Height of the tray's upper face. The shovel and the letter take it as their y, so they lie on
// the cart.
constexpr float kCartBed = 0.6f;
const Vector3 kBench{-2.6f, 0.0f, 0.2f};
// Height of the seat's upper face, and so the y of the seed bag and the carrot.
constexpr float kBenchSeat = 0.45f;
// Things to carry.
const Vector3 kWateringCan{-1.9f, 0.0f, -0.8f};
// Only the height follows the cart. The x and z are plain room positions inside the tray's area (x
// 2.45 to 3.55, z -0.35 to 0.35), so moving kHandcart means moving the shovel and the letter too.
const Vector3 kShovel{3.05f, kCartBed, 0.15f};
const Vector3 kLetter{2.75f, kCartBed, -0.15f};
// On the bench, which covers x -3.35 to -1.85; if kBench moves, the bag and the carrot have to be
// moved by hand.
const Vector3 kSeedBag{-3.0f, kBenchSeat, 0.2f};
const Vector3 kCarrot{-2.3f, kBenchSeat, 0.15f};
const Vector3 kCrumpledPaper{0.9f, 0.0f, -0.9f};
// The garden bin between the fountain and the gate, its lid hinged at the back.
const Vector3 kGardenBin{1.5f, 0.0f, 2.45f};
constexpr float kBinRadius = 0.3f;
constexpr float kBinHeight = 0.85f;
const Vector3 kBinLidOpen{70.0f, 0.0f, 0.0f};  // Euler degrees: the front edge lifts
// Raises the hinge a little when the lid is open, on top of the turn.
constexpr float kBinLidLift = 0.03f;

const Color kPicket{1.0f, 0.98f, 0.93f, 1.0f};
const Color kSoil{0.6f, 0.42f, 0.3f, 1.0f};
const Color kPlank{0.9f, 0.66f, 0.45f, 1.0f};
const Color kLeaves{0.45f, 0.8f, 0.4f, 1.0f};

// Sets pickets between from and to along the fence group's x or z axis, then joins them with two
// rails. Both ends are measured in the group's own frame.
void MakePickets(platform::Transform* fence, const char* prefix, float from, float to, bool alongX) {
    constexpr float kGap = 0.3f;
    const MaterialPtr white = Paint(kPicket);
    // Starts again at 0 in each call, so calls under the same group need different prefixes to
    // keep the names apart.
    int index = 0;
    // Starts half a gap in and stops before to: a run from 0 to 1 gets pickets at 0.15, 0.45 and
    // 0.75. What is left over stays at the far end.
    for (float s = from + kGap * 0.5f; s < to; s += kGap) {
        const Vector3 at = alongX ? Vector3(s, kFenceHeight * 0.5f, 0.0f) : Vector3(0.0f, kFenceHeight * 0.5f, s);
        platform::GameObject* picket = Block(fence, prefix + std::to_string(index++), Vector3(0.12f, kFenceHeight, 0.12f), white, at, 0.04f);
        // The four-sided point is turned 45 degrees so that its sides line up with the picket's. A
        // radius of 0.085 gives sides of 0.085 * 1.414 = 0.12, the picket's width.
        Shape(picket->transform(), "Point", ProceduralMesh::Cone(0.085f, 0.15f, 4), white, Vector3(0.0f, kFenceHeight * 0.5f + 0.07f, 0.0f),
              Vector3(0.0f, 45.0f, 0.0f));
    }
    const float length = to - from;
    const float middle = (from + to) * 0.5f;
    // The height in hundredths goes into the name, as in PicketARail35 and PicketARail80. Rails
    // lie beside the pickets' centre line: behind them on the back fence, on the yard's side of
    // them on the side fence.
    for (float h : {0.35f, 0.8f})
        Block(fence, std::string(prefix) + "Rail" + std::to_string(static_cast<int>(h * 100)),
              alongX ? Vector3(length, 0.08f, 0.05f) : Vector3(0.05f, 0.08f, length), white,
              alongX ? Vector3(middle, h, 0.08f) : Vector3(-0.08f, h, middle), 0.02f);
}

// Builds the back fence in two runs with the gate's opening between them, and the side fence in
// one. It returns the back group only.
platform::GameObject* MakeFence(RoomParts& room) {
    platform::GameObject* back = Group(room.view, "BackFence", Vector3(0.0f, 0.0f, kFenceZ));
    // The run stops 0.1 short of the opening: 2.6 - 0.8 - 0.1 = 1.7. The other run starts at 3.5,
    // which leaves room for the gate's posts or hinges.
    const float gateLeft = kGate.x - kGateWidth * 0.5f - 0.1f;
    const float gateRight = kGate.x + kGateWidth * 0.5f + 0.1f;
    MakePickets(back->transform(), "PicketA", -room::kHalfWidth, gateLeft, true);
    MakePickets(back->transform(), "PicketB", gateRight, room::kHalfWidth, true);
    // This group stands at z 0, so the run's ends can be given as room z values.
    platform::GameObject* side = Group(room.view, "SideFence", Vector3(room::kInnerRight, 0.0f, 0.0f));
    MakePickets(side->transform(), "PicketC", room::kFront, kFenceZ, false);
    // One box across the whole back, the gate's opening included, and as high as the room rather
    // than the fence. Its centre is half its depth behind the fence, so its front face falls on
    // kFenceZ.
    Solid(room.solids, "BackFenceSolid", Vector3(0.0f, room::kCeiling * 0.5f, kFenceZ + 0.1f), Vector3(room::kSpacing, room::kCeiling, 0.2f));
    MakeSideSolid(room, false);
    return back;
}

// Works from the bed's centre, (0.2, 0, -2.275), so planks and plots can be placed symmetrically
// around 0.
platform::GameObject* MakeVegetableBed(RoomParts& room) {
    constexpr float kFrame = 0.1f;
    const Vector3 centre((kPlotsLeft + kPlotsRight) * 0.5f, 0.0f, (kPlotsFront + kPlotsBack) * 0.5f);
    const Vector2 inner(kPlotsRight - kPlotsLeft, kPlotsBack - kPlotsFront);
    platform::GameObject* bed = Group(room.view, "VegetableBed", centre);
    platform::Transform* t = bed->transform();
    const MaterialPtr plank = Paint(kPlank);
    // The front and back planks are longer by two frame widths and cover the corners; the side
    // planks fit between them without overlapping. Adding kFrame before halving puts each plank's
    // inner face on the edge of the soil: 0.625 - 0.05 = 0.575, half of 1.15.
    for (float side : {-1.0f, 1.0f}) {
        Block(t, side < 0 ? "PlankFront" : "PlankBack", Vector3(inner.x + kFrame * 2.0f, kBedFrameHeight, kFrame), plank,
              Vector3(0.0f, kBedFrameHeight * 0.5f, side * (inner.y + kFrame) * 0.5f), 0.03f);
        Block(t, side < 0 ? "PlankLeft" : "PlankRight", Vector3(kFrame, kBedFrameHeight, inner.y), plank,
              Vector3(side * (inner.x + kFrame) * 0.5f, kBedFrameHeight * 0.5f, 0.0f), 0.03f);
    }
    const float plotWidth = inner.x / static_cast<float>(kPlotCount);
    for (int i = 0; i < kPlotCount; ++i) {
        // The middle of plot i, counted from the left edge: -1.35 + 0.9 * 0.5 = -0.9 for the
        // first, then 0 and 0.9.
        const float x = -inner.x * 0.5f + plotWidth * (static_cast<float>(i) + 0.5f);
        // Each plot is 0.06 narrower than its share, which leaves a furrow between neighbours, and
        // its top is 0.05 below the frame's.
        platform::GameObject* plot = Block(t, "Plot" + std::to_string(i), Vector3(plotWidth - 0.06f, kBedFrameHeight - 0.05f, inner.y - 0.06f),
                                           Paint(kSoil), Vector3(x, (kBedFrameHeight - 0.05f) * 0.5f, 0.0f), 0.08f);
        // The sprouts are children of the plot, whose origin is its middle, 0.1 above the ground.
        // Their centres come to 0.225 with the soil's top at 0.2, so they are partly buried, about
        // 0.2 to either side.
        for (int sprout = 0; sprout < 2; ++sprout)
            Shape(plot->transform(), "Sprout" + std::to_string(sprout), ProceduralMesh::Sphere(0.08f, 12, 8), Paint(kLeaves),
                  Vector3((static_cast<float>(sprout) - 0.5f) * plotWidth * 0.45f, kBedFrameHeight * 0.5f, 0.1f));
    }
    // One box for bed and frame together, 2.9 by 0.25 by 1.35. Solids take room positions, so the
    // centre is added here, unlike for the pieces inside the group.
    Solid(room.solids, "VegetableBedSolid", centre + Vector3(0.0f, kBedFrameHeight * 0.5f, 0.0f),
          Vector3(inner.x + kFrame * 2.0f, kBedFrameHeight, inner.y + kFrame * 2.0f));
    return bed;
}

platform::GameObject* MakeTree(RoomParts& room, const Vector3& position) {
    platform::GameObject* tree = Group(room.view, "Tree", position);
    platform::Transform* t = tree->transform();
    Shape(t, "Trunk", ProceduralMesh::Cylinder(0.2f, 2.0f, 16), Paint(Color(0.65f, 0.45f, 0.3f, 1.0f)), Vector3(0.0f, 1.0f, 0.0f));
    const Vector3 crowns[4] = {{0.0f, 2.5f, 0.0f}, {-0.55f, 2.1f, 0.1f}, {0.55f, 2.15f, -0.1f}, {0.1f, 2.05f, -0.45f}};
    const float radii[4] = {0.85f, 0.6f, 0.6f, 0.55f};
    // Crown centres and radii are paired by index, so a crown added to one array needs its partner
    // in the other and a higher loop limit.
    for (int i = 0; i < 4; ++i)
        Shape(t, "Crown" + std::to_string(i), ProceduralMesh::Sphere(radii[i]), Paint(kLeaves), crowns[i]);
    const Vector3 apples[3] = {{-0.4f, 2.0f, -0.45f}, {0.45f, 2.3f, -0.6f}, {0.05f, 2.7f, -0.8f}};
    for (int i = 0; i < 3; ++i)
        Shape(t, "TreeApple" + std::to_string(i), ProceduralMesh::Sphere(0.09f, 12, 8), Paint(Color(1.0f, 0.3f, 0.3f, 1.0f)), apples[i]);
    // Only the trunk is solid, as a box 0.4 wide around a cylinder of radius 0.2; the crowns have
    // no collider.
    Solid(room.solids, "TreeSolid", position + Vector3(0.0f, 1.0f, 0.0f), Vector3(0.4f, 2.0f, 0.4f));
    return tree;
}

platform::GameObject* MakeFountain(RoomParts& room, const Vector3& position) {
    const Color stone{0.85f, 0.85f, 0.9f, 1.0f};
    platform::GameObject* fountain = Group(room.view, "Fountain", position);
    platform::Transform* t = fountain->transform();
    Shape(t, "Basin", ProceduralMesh::Cylinder(0.75f, 0.4f, 32), Paint(stone), Vector3(0.0f, 0.2f, 0.0f));
    Shape(t, "Rim", ProceduralMesh::Torus(0.72f, 0.07f, 32, 10), Paint(stone), Vector3(0.0f, 0.4f, 0.0f));
    Shape(t, "Water", ProceduralMesh::Cylinder(0.66f, 0.02f, 32), Paint(Color(0.45f, 0.75f, 1.0f, 1.0f)), Vector3(0.0f, 0.38f, 0.0f));
    // Reaches from 0.4, the basin's top, to 1.0, the middle of the bowl, so the parts join without
    // a gap.
    Shape(t, "Column", ProceduralMesh::Cylinder(0.1f, 0.6f, 16), Paint(stone), Vector3(0.0f, 0.7f, 0.0f));
    Shape(t, "Bowl", ProceduralMesh::Cylinder(0.3f, 0.1f, 24), Paint(stone), Vector3(0.0f, 1.0f, 0.0f));
    Shape(t, "Spray", ProceduralMesh::Sphere(0.14f, 16, 10), Glass(Color(0.6f, 0.85f, 1.0f, 0.6f)), Vector3(0.0f, 1.15f, 0.0f));
    // Covers the basin up to 0.4. The column, the bowl and the spray above it aren't solid.
    Solid(room.solids, "FountainSolid", position + Vector3(0.0f, 0.2f, 0.0f), Vector3(1.4f, 0.4f, 1.4f));
    return fountain;
}

// Stacked from the ground: the pole ends at 1.7, the box goes on to 2.06, and the roof starts
// there. It adds nothing to the room's solids.
platform::GameObject* MakeBirdHouse(RoomParts& room, const Vector3& position) {
    platform::GameObject* house = Group(room.view, "BirdHouse", position);
    platform::Transform* t = house->transform();
    Shape(t, "Pole", ProceduralMesh::Cylinder(0.04f, 1.7f, 10), Paint(Color(0.7f, 0.5f, 0.35f, 1.0f)), Vector3(0.0f, 0.85f, 0.0f));
    Block(t, "Box", Vector3(0.36f, 0.36f, 0.32f), Paint(Color(0.55f, 0.8f, 1.0f, 1.0f)), Vector3(0.0f, 1.88f, 0.0f), 0.03f);
    Shape(t, "BirdRoof", ProceduralMesh::Extrude({{-0.25f, 0.0f}, {0.25f, 0.0f}, {0.0f, 0.2f}}, 0.38f), Paint(Color(1.0f, 0.45f, 0.4f, 1.0f)),
          Vector3(0.0f, 2.06f, 0.0f));
    // Turned to face the viewer. The box's front is at -0.16 and the disc reaches from -0.175 to
    // -0.155, so it shows without its face lying in the same plane and flickering.
    Shape(t, "Hole", ProceduralMesh::Cylinder(0.06f, 0.02f, 16), Paint(Color(0.2f, 0.2f, 0.25f, 1.0f)), Vector3(0.0f, 1.9f, -0.165f),
          Vector3(90.0f, 0.0f, 0.0f));
    Shape(t, "Perch", ProceduralMesh::Cylinder(0.015f, 0.12f, 6), Paint(Color(0.7f, 0.5f, 0.35f, 1.0f)), Vector3(0.0f, 1.78f, -0.2f),
          Vector3(90.0f, 0.0f, 0.0f));
    return house;
}

// The box sits on the post's top at 1.0. Like the bird house, the mailbox has no solid.
platform::GameObject* MakeMailbox(RoomParts& room, const Vector3& position) {
    platform::GameObject* mailbox = Group(room.view, "Mailbox", position);
    platform::Transform* t = mailbox->transform();
    Block(t, "Post", Vector3(0.1f, 1.0f, 0.1f), Paint(Color(0.75f, 0.55f, 0.4f, 1.0f)), Vector3(0.0f, 0.5f, 0.0f), 0.02f);
    Block(t, "Box", Vector3(0.32f, 0.3f, 0.55f), Paint(Color(0.3f, 0.55f, 1.0f, 1.0f)), Vector3(0.0f, 1.15f, 0.0f), 0.1f);
    // The box's front is at -0.275, so the slot stands out by 0.015 and stays visible.
    Block(t, "Slot", Vector3(0.2f, 0.03f, 0.02f), Paint(Color(0.15f, 0.15f, 0.2f, 1.0f)), Vector3(0.0f, 1.2f, -0.28f), 0.01f);
    Block(t, "Flag", Vector3(0.03f, 0.2f, 0.08f), Paint(Color(1.0f, 0.35f, 0.35f, 1.0f)), Vector3(0.18f, 1.3f, 0.05f), 0.01f);
    return mailbox;
}

platform::GameObject* MakeHandcart(RoomParts& room, const Vector3& position) {
    const Vector3 bed{1.1f, 0.3f, 0.7f};
    platform::GameObject* cart = Group(room.view, "Handcart", position);
    platform::Transform* t = cart->transform();
    // Placed down from kCartBed, so the upper face stays at 0.6 whatever the tray's thickness.
    Block(t, "Tray", bed, Paint(Color(1.0f, 0.45f, 0.4f, 1.0f)), Vector3(0.0f, kCartBed - bed.y * 0.5f, 0.0f), 0.05f);
    // Centre height equals the radius, so the wheels touch the ground. At z 0.4 and 0.08 thick
    // they just clear the tray's side at 0.35.
    for (int i = 0; i < 2; ++i)
        Shape(t, "CartWheel" + std::to_string(i), ProceduralMesh::Cylinder(0.22f, 0.08f, 20), Paint(Color(0.3f, 0.3f, 0.35f, 1.0f)),
              Vector3(-0.1f, 0.22f, i ? 0.4f : -0.4f), Vector3(90.0f, 0.0f, 0.0f));
    Shape(t, "Handle", ProceduralMesh::Cylinder(0.025f, 0.8f, 8), Paint(Color(0.8f, 0.6f, 0.4f, 1.0f)), Vector3(0.85f, 0.7f, 0.0f),
          Vector3(0.0f, 0.0f, 65.0f));
    // Goes from the ground to kCartBed, so its top agrees with the tray's upper face, where the
    // shovel and the letter lie. The handle sticks out beyond it.
    Solid(room.solids, "HandcartSolid", position + Vector3(0.0f, kCartBed * 0.5f, 0.0f), Vector3(bed.x, kCartBed, bed.z));
    return cart;
}

platform::GameObject* MakeBench(RoomParts& room, const Vector3& position) {
    platform::GameObject* bench = Group(room.view, "GardenBench", position);
    platform::Transform* t = bench->transform();
    const MaterialPtr wood = Paint(kPlank);
    // The centre is half the thickness below kBenchSeat, which keeps the upper face exactly at
    // that height.
    Block(t, "Seat", Vector3(1.5f, 0.06f, 0.5f), wood, Vector3(0.0f, kBenchSeat - 0.03f, 0.0f), 0.02f);
    Block(t, "Backrest", Vector3(1.5f, 0.35f, 0.05f), wood, Vector3(0.0f, kBenchSeat + 0.3f, 0.25f), 0.02f);
    for (float side : {-1.0f, 1.0f})
        Block(t, side < 0 ? "LegLeft" : "LegRight", Vector3(0.08f, kBenchSeat, 0.45f), Paint(Color(0.55f, 0.55f, 0.6f, 1.0f)),
              Vector3(side * 0.65f, kBenchSeat * 0.5f, 0.0f), 0.02f);
    // Ends at the seat's height; the backrest isn't part of it.
    Solid(room.solids, "GardenBenchSolid", position + Vector3(0.0f, kBenchSeat * 0.5f, 0.0f), Vector3(1.5f, kBenchSeat, 0.5f));
    return bench;
}

// The garden bin: its lid (GardenBinLid, on the hinge GardenBinLidHinge) opens while rubbish
// hovers over it; its receiver box (GardenBinDetector) reaches up to where things are carried.
platform::GameObject* MakeGardenBin(RoomParts& room, const Vector3& position) {
    platform::GameObject* bin = Group(room.view, "GardenBin", position);
    platform::Transform* t = bin->transform();
    const MaterialPtr green = Paint(Color(0.35f, 0.7f, 0.45f, 1.0f));
    Shape(t, "GardenBinBody", ProceduralMesh::Cylinder(kBinRadius, kBinHeight, 24), green, Vector3(0.0f, kBinHeight * 0.5f, 0.0f));
    Shape(t, "GardenBinBand", ProceduralMesh::Torus(kBinRadius, 0.025f, 24, 8), Paint(Color(0.25f, 0.55f, 0.35f, 1.0f)),
          Vector3(0.0f, kBinHeight * 0.6f, 0.0f));
    for (float side : {-1.0f, 1.0f})
        Shape(t, side < 0 ? "GardenBinWheelLeft" : "GardenBinWheelRight", ProceduralMesh::Cylinder(0.08f, 0.05f, 16),
              Paint(Color(0.3f, 0.3f, 0.35f, 1.0f)), Vector3(side * 0.22f, 0.08f, kBinRadius - 0.05f), Vector3(0.0f, 0.0f, 90.0f));
    // The rear upper edge of the body, in the bin group's frame. It serves both as the hinge's
    // place and as the closed position given to Bin below, so the lid doesn't shift when it
    // closes.
    const Vector3 hingeAt(0.0f, kBinHeight, kBinRadius);
    platform::GameObject* hinge = Group(t, "GardenBinLidHinge", hingeAt);
    // The lid is moved forward by the bin's radius from the hinge, which centres it over the body;
    // turning the hinge then swings it about its rear edge.
    platform::GameObject* lid = Shape(hinge->transform(), "GardenBinLid", ProceduralMesh::Cylinder(kBinRadius + 0.03f, 0.05f, 24),
                                      Paint(Color(0.3f, 0.62f, 0.4f, 1.0f)), Vector3(0.0f, 0.025f, -kBinRadius));
    Block(lid->transform(), "GardenBinHandle", Vector3(0.16f, 0.04f, 0.05f), Paint(Color(0.25f, 0.5f, 0.35f, 1.0f)),
          Vector3(0.0f, 0.03f, -kBinRadius + 0.02f), 0.015f);
    Solid(room.solids, "GardenBinSolid", position + Vector3(0.0f, kBinHeight * 0.5f, 0.0f),
          Vector3(kBinRadius * 2.0f, kBinHeight, kBinRadius * 2.0f));

    platform::GameObject* detector = Group(t, "GardenBinDetector", Vector3(0.0f, kBinHeight, 0.0f));
    detector->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    auto* box = detector->AddComponent<platform::BoxCollider>();
    box->SetSize(Vector3(0.9f, 1.9f, 0.9f));
    // Relative to the detector at the bin's top: 0.85 + 0.5 = 1.35 in the middle, so the box
    // covers heights from 0.4 to 2.3.
    box->SetCenter(Vector3(0.0f, 0.5f, -0.1f));
    box->SetIsTrigger(true);
    auto* receiver = detector->AddComponent<Bin>();
    // The hinge, not the lid, is the part to move; turning the lid itself would spin it about its
    // own middle.
    receiver->BinTopView = hinge->transform();
    receiver->BinTopPositionClosed = hingeAt;
    receiver->BinTopPositionOpen = hingeAt + Vector3(0.0f, kBinLidLift, 0.0f);
    receiver->BinTopRotationClosed = Vector3(0.0f);
    receiver->BinTopRotationOpen = kBinLidOpen;
    return bin;
}

// Lays the lawn and the left wall only; the back and the right side are closed by MakeFence.
void MakeYardShell(RoomParts& room) {
    MakeFloor(room, Pattern(ProceduralTexture::Stripes(Color(0.55f, 0.85f, 0.45f, 1.0f), Color(0.6f, 0.9f, 0.5f, 1.0f), 6, false),
                            Vector2(3.0f, 3.0f)),
              Color(0.6f, 0.45f, 0.35f, 1.0f));
    // The house's outside wall on the left, painted in wide boards.
    WallLook outside;
    outside.wallpaper = ProceduralTexture::Stripes(Color(1.0f, 0.88f, 0.7f, 1.0f), Color(0.96f, 0.83f, 0.65f, 1.0f), 4, false);
    outside.tile = Vector2(1.2f, 1.2f);
    outside.edge = Color(1.0f, 0.88f, 0.7f, 1.0f);
    MakeSideWall(room, outside, true);
}

}  // namespace

// Builds the shell and the fixed pieces, then the things to carry, and returns the gate so the
// caller can use it. The other pieces' return values aren't needed here.
FrontDoor_OpenClose* BuildBackyard(RoomParts& room) {
    MakeYardShell(room);
    MakeFence(room);
    // Takes the same position, width and height constants as the fence, so the gate stands in the
    // gap left for it with 0.1 to spare on each side.
    FrontDoor_OpenClose* gate = MakeGardenGate(room, kGate, kGateWidth, kFenceHeight);
    MakeVegetableBed(room);
    MakeTree(room, kTree);
    MakeFountain(room, kFountain);
    MakeBirdHouse(room, kBirdHouse);
    MakeMailbox(room, kMailbox);
    MakeHandcart(room, kHandcart);
    MakeBench(room, kBench);
    MakeGardenBin(room, kGardenBin);

    MakeWateringCan(room, kWateringCan);
    MakeShovel(room, kShovel);
    MakeLetter(room, kLetter);
    MakeSeedBag(room, kSeedBag);
    MakeCarrot(room, kCarrot);
    MakeCrumpledPaper(room, kCrumpledPaper);
    return gate;
}

}  // namespace content
