// The bathroom's laundry corner: the washing machine (its porthole door, detergent drawer and
// the washing seen in its drum), the detergent on top of it, the laundry basket with a heap of
// washing and three pieces to hang out, and the clothes line above them on the back wall.
#include <string>

#include "content/house/Draggables.h"
#include "content/house/Furnishings.h"
#include "content/house/Furniture.h"
#include "content/house/House.h"
#include "content/house/Rooms.h"
#include "content/house/props/BathThings.h"
#include "content/house/props/Laundry.h"
#include "interaction/DragAndDropFromCluster.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/ReceiverCluster.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/scene/Transform.h"
#include "rooms/ClothesLine.h"
#include "rooms/LaundryFlasket.h"
#include "rooms/Shower.h"
#include "rooms/WashingMachine.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;

constexpr int kBathroomNumber = 5;
const Vector3 kWashingMachine{-1.75f, 0.6f, 2.28f};  // the machine's centre
const Vector3 kWashingMachineSize{1.0f, 1.2f, 0.9f};
const Vector3 kLaundryBasket{-0.45f, 0.0f, 2.4f};
constexpr float kBasketHeight = 0.6f;
constexpr float kBasketRadius = 0.32f;
// The line hangs across the back wall above the machine and the basket.
const Vector3 kClothesLine{-1.45f, 2.55f, 2.6f};
constexpr float kLineLength = 2.8f;
// Where each garment hangs, along the line from its middle.
constexpr float kDressAt = -0.85f;
constexpr float kSocksAt = 0.0f;
constexpr float kTshirtAt = 0.85f;
// Up on the wall the garments are drawn larger than the folded pieces, to read from the floor.
constexpr float kHangingScale = 1.5f;
// Things to carry.
const Vector3 kDetergent{-1.95f, kWashingMachineSize.y, 2.25f};

// The machine's works (door, drawer, washing in the drum) are laid out in their own space:
// centred on the drum, a unit there being this many room units.
const Vector3 kWorks{0.0f, -0.1f, 0.009f};
constexpr float kWorksScale = 0.4f;
const Vector3 kDrawer{-0.7f, 1.4f, WashingMachine::kDrawerShutZ};  // in the works
const Vector3 kDrawerSize{0.75f, 0.25f, 0.75f};
constexpr float kPortholeRadius = 0.27f;
// Points of the machine, from its centre, in room units: the front face, the bottle while it
// pours (tipped over the slid-out drawer) and where it then stays, the stars of a loaded piece.
constexpr float kFrontZ = -0.45f;
const Vector3 kPouringFromCentre{-0.1f, 0.82f, -0.5f};
const Vector3 kBottleRestFromCentre{0.25f, 0.6f + 0.17f, -0.12f};
const Vector3 kStreamFromCentre{-0.26f, 0.85f, -0.5f};

const Color kPorcelain{0.98f, 0.99f, 1.0f, 1.0f};
const Color kChrome{0.8f, 0.83f, 0.88f, 1.0f};
// The detergent poured into the drawer: a thin purple stream falling from the bottle's cap.
constexpr SprayDesign kDetergentStream{.color = {0.55f, 0.45f, 1.0f, 0.9f}, .rate = 70.0f, .lifetime = 0.4f, .speed = 0.6f,
                                       .size = 0.05f, .sizeAtEnd = 0.6f, .gravity = 0.3f, .coneAngle = 8.0f, .radius = 0.015f};

// A pile whose owner comes first on its receiver box, so drops are offered to the owner.
ReceiverCluster* OwnedPile(platform::GameObject* box, const std::string& name, const Vector3& groupAt, int capacity,
                           const Vector3& touchAt, Vector2 touchSize) {
    auto* pile = box->AddComponent<ReceiverCluster>();
    pile->ClusterGroup = Group(box->transform(), name + "Group", groupAt)->transform();
    pile->MaxClusterMembers = capacity;
    pile->HideMembers = true;
    platform::GameObject* touch = Group(box->transform(), name + "Touch", touchAt);
    touch->AddComponent<platform::BoxTouchArea>()->size = touchSize;
    touch->AddComponent<DragAndDropFromCluster>()->Cluster = pile;
    return pile;
}

platform::GameObject* MakeDrawer(platform::Transform* works) {
    platform::GameObject* drawer = Group(works, "DetergentDrawer", kDrawer);
    platform::Transform* t = drawer->transform();
    Block(t, "DrawerBox", kDrawerSize, Paint(Color(0.75f, 0.88f, 1.0f, 1.0f)), Vector3(0.0f), 0.05f);
    Block(t, "DrawerWell", Vector3(kDrawerSize.x - 0.15f, 0.02f, kDrawerSize.z - 0.2f), Paint(Color(0.5f, 0.55f, 0.7f, 1.0f)),
          Vector3(0.0f, kDrawerSize.y * 0.5f, 0.02f), 0.02f);
    Block(t, "DrawerHandle", Vector3(0.35f, 0.08f, 0.06f), Paint(Color(1.0f, 0.6f, 0.4f, 1.0f)),
          Vector3(0.0f, 0.0f, -kDrawerSize.z * 0.5f - 0.02f), 0.03f);
    return drawer;
}

// The washing seen through the glass: a few bright pieces tumbling together.
platform::GameObject* MakeDrumWashing(platform::Transform* works) {
    platform::GameObject* washing =
        Group(works, "WashingMachineContent", Vector3(0.0f, WashingMachine::kContentEmptyY, WashingMachine::kContentDepthZ));
    platform::Transform* t = washing->transform();
    Block(t, "WashPink", Vector3(0.5f, 0.28f, 0.05f), Paint(Color(1.0f, 0.6f, 0.72f, 1.0f)), Vector3(-0.12f, 0.0f, 0.0f), 0.1f,
          Vector3(0.0f, 0.0f, 15.0f));
    Block(t, "WashYellow", Vector3(0.4f, 0.24f, 0.05f), Paint(Color(1.0f, 0.87f, 0.35f, 1.0f)), Vector3(0.2f, 0.06f, -0.01f), 0.1f,
          Vector3(0.0f, 0.0f, -20.0f));
    Block(t, "WashGreen", Vector3(0.36f, 0.22f, 0.05f), Paint(Color(0.55f, 0.85f, 0.6f, 1.0f)), Vector3(0.02f, -0.14f, -0.02f), 0.1f,
          Vector3(0.0f, 0.0f, 5.0f));
    return washing;
}

// The porthole hangs from a hinge on its left: turning the hinge about y swings it out.
platform::Transform* MakePorthole(platform::Transform* works) {
    const float r = kPortholeRadius / kWorksScale;
    const float z = (kFrontZ - 0.06f - kWorks.z) / kWorksScale;
    platform::Transform* hinge = Group(works, "WashingMachineDoor", Vector3(-r - 0.08f, 0.0f, z))->transform();
    platform::Transform* leaf = Group(hinge, "WashingMachineDoorLeaf", Vector3(r + 0.08f, 0.0f, 0.0f))->transform();
    Shape(leaf, "WashingMachineDoorRing", ProceduralMesh::Torus(r + 0.05f, 0.11f, 28, 10), Paint(kChrome), Vector3(0.0f),
          Vector3(90.0f, 0.0f, 0.0f));
    Shape(leaf, "WashingMachineDoorGlass", ProceduralMesh::Cylinder(r, 0.04f, 28), Glass(Color(0.65f, 0.88f, 1.0f, 0.3f)),
          Vector3(0.0f), Vector3(90.0f, 0.0f, 0.0f));
    Block(leaf, "WashingMachineDoorHandle", Vector3(0.1f, 0.35f, 0.1f), Paint(kChrome), Vector3(r + 0.08f, 0.0f, -0.04f), 0.04f);
    return hinge;
}

WashingMachine* MakeWashingMachine(RoomParts& room, const Vector3& centre) {
    const Vector3 size = kWashingMachineSize;
    platform::GameObject* body = Group(room.view, "WashingMachine", centre);
    platform::Transform* t = body->transform();
    Block(t, "Body", size, Paint(kPorcelain), Vector3(0.0f), 0.08f);
    Block(t, "Panel", Vector3(0.5f, 0.16f, 0.04f), Paint(Color(0.7f, 0.85f, 1.0f, 1.0f)),
          Vector3(0.2f, size.y * 0.5f - 0.14f, kFrontZ - 0.01f), 0.02f);
    Shape(t, "Knob", ProceduralMesh::Cylinder(0.05f, 0.05f, 16), Paint(Color(1.0f, 0.6f, 0.4f, 1.0f)),
          Vector3(0.3f, size.y * 0.5f - 0.14f, kFrontZ - 0.04f), Vector3(90.0f, 0.0f, 0.0f));
    Shape(t, "WashingDrum", ProceduralMesh::Cylinder(kPortholeRadius + 0.02f, 0.01f, 28), Paint(Color(0.4f, 0.45f, 0.55f, 1.0f)),
          Vector3(0.0f, kWorks.y, kFrontZ - 0.005f), Vector3(90.0f, 0.0f, 0.0f));
    platform::Transform* works = Group(t, "WashingMachineWorks", kWorks)->transform();
    works->SetLocalScale(Vector3(kWorksScale));
    Solid(room.solids, "WashingMachineSolid", centre, size);

    const platform::Vector3 world = room.root->position() + centre;
    platform::GameObject* box = ReceiverBox(room.interactables, "WashingMachineReceiver", centre + Vector3(0.0f, 0.1f, -0.1f),
                                            size + Vector3(0.2f, 0.4f, 0.3f));
    auto* machine = box->AddComponent<WashingMachine>();
    machine->WashingMachineDoor = MakePorthole(works);
    machine->DetergentDrawer = MakeDrawer(works)->transform();
    machine->WashingMachineContent = MakeDrumWashing(works);
    machine->DetergentParticles = MakeSpray(t, "DetergentParticles", kStreamFromCentre, kDetergentStream, Vector3(180.0f, 0.0f, 0.0f))->gameObject();
    machine->ParticlesPoint = world;
    machine->PouringPoint = world + kPouringFromCentre;
    machine->BottlePouringPoint = world + kBottleRestFromCentre;
    return machine;
}

// The basket, its heap of washing and its pile of pieces to pull out.
LaundryFlasket* MakeLaundryBasket(RoomParts& room, const Vector3& position) {
    platform::GameObject* basket = Group(room.view, "LaundryBasket", position);
    platform::Transform* t = basket->transform();
    Shape(t, "Weave", ProceduralMesh::Cylinder(kBasketRadius, kBasketHeight, 24),
          Pattern(ProceduralTexture::Checks(Color(0.95f, 0.8f, 0.55f, 1.0f), Color(0.85f, 0.68f, 0.45f, 1.0f), 6)),
          Vector3(0.0f, kBasketHeight * 0.5f, 0.0f));
    Shape(t, "Rim", ProceduralMesh::Torus(kBasketRadius, 0.03f, 24, 8), Paint(Color(0.8f, 0.6f, 0.4f, 1.0f)), Vector3(0.0f, kBasketHeight, 0.0f));
    // The heap grows from the bottom: at full height it bulges just over the rim.
    platform::Transform* heap = Group(t, "LaundryHeap", Vector3(0.0f, 0.02f, 0.0f))->transform();
    Shape(heap, "HeapWashing", ProceduralMesh::Cylinder(kBasketRadius - 0.03f, kBasketHeight - 0.05f, 20),
          Pattern(ProceduralTexture::Dots(Color(0.6f, 0.8f, 1.0f, 1.0f), Color(1.0f, 0.65f, 0.75f, 1.0f), 3, 0.3f)),
          Vector3(0.0f, (kBasketHeight - 0.05f) * 0.5f, 0.0f));
    Shape(heap, "HeapTop", ProceduralMesh::Sphere(kBasketRadius - 0.03f, 20, 10), Paint(Color(1.0f, 0.9f, 0.55f, 1.0f)),
          Vector3(0.0f, kBasketHeight - 0.05f, 0.0f));
    Solid(room.solids, "LaundryBasketSolid", position + Vector3(0.0f, kBasketHeight * 0.5f, 0.0f), Vector3(0.6f, kBasketHeight, 0.6f));

    const Vector3 boxCentre = position + Vector3(0.0f, kBasketHeight, 0.0f);
    platform::GameObject* box = ReceiverBox(room.interactables, "LaundryFlasket", boxCentre, Vector3(0.8f, 1.2f, 0.8f));
    auto* owner = box->AddComponent<LaundryFlasket>();
    owner->FlasketContent = heap;
    owner->ReceiverCluster = OwnedPile(box, "LaundryFlasket", Vector3(0.0f, -0.3f, 0.0f), 3,
                                       Vector3(0.0f, -0.2f, -kBasketRadius - 0.05f), Vector2(0.7f, 0.7f));
    return owner;
}

ClothesLine* MakeClothesLine(RoomParts& room, const Vector3& position) {
    platform::GameObject* line = Group(room.view, "ClothesLine", position);
    platform::Transform* t = line->transform();
    Shape(t, "Rope", ProceduralMesh::Cylinder(0.012f, kLineLength, 8), Paint(kPorcelain), Vector3(0.0f), Vector3(0.0f, 0.0f, 90.0f));
    const float wallGap = room::kBackWall - position.z;
    for (const float x : {-kLineLength * 0.5f, kLineLength * 0.5f})
        Block(t, x < 0.0f ? "LineHookLeft" : "LineHookRight", Vector3(0.06f, 0.06f, wallGap), Paint(kChrome),
              Vector3(x, 0.0f, wallGap * 0.5f), 0.02f);

    // The line's pile and the hanging looks share one space, so a look's place is a slot.
    // The box reaches well above the rope: a carried piece shows above the finger holding it.
    const Vector3 boxFromLine{0.0f, -0.1f, -0.2f};
    platform::GameObject* box = ReceiverBox(room.interactables, "ClothesLineReceiver", position + boxFromLine,
                                            Vector3(kLineLength, 1.6f, 0.8f));
    auto* owner = box->AddComponent<ClothesLine>();
    owner->ReceiverCluster = OwnedPile(box, "ClothesLine", -boxFromLine, 6, Vector3(0.0f, -0.25f, -0.2f), Vector2(kLineLength, 0.75f));
    platform::Transform* garments = Group(t, "ClothesLineGarments", Vector3(0.0f))->transform();
    const auto hang = [garments](const char* name, float x, LaundryClothesType type) {
        platform::Transform* view = Group(garments, name, Vector3(x, 0.0f, 0.0f))->transform();
        view->SetLocalScale(Vector3(kHangingScale));
        HangingGarmentLook(view, type);
        return view;
    };
    owner->DressView = hang("HangingDress", kDressAt, LaundryClothesType::DRESS);
    owner->SocksView = hang("HangingSocks", kSocksAt, LaundryClothesType::SOCKS);
    owner->TshirtView = hang("HangingTshirt", kTshirtAt, LaundryClothesType::TSHIRT);
    return owner;
}

}  // namespace

void BuildLaundryCorner(RoomParts& room) {
    WashingMachine* machine = MakeWashingMachine(room, kWashingMachine);
    machine->DetergentView = ViewOf(MakeDetergent(room, kDetergent));

    LaundryFlasket* basket = MakeLaundryBasket(room, kLaundryBasket);
    RoomParts inBasket = room;
    inBasket.interactables = basket->ReceiverCluster->ClusterGroup;
    for (const LaundryClothesType type : {LaundryClothesType::DRESS, LaundryClothesType::SOCKS, LaundryClothesType::TSHIRT})
        MakeLaundryClothes(inBasket, type, Vector3(0.0f));

    MakeClothesLine(room, kClothesLine)->FlasketCluster = basket->ReceiverCluster;
}

namespace {

// The line hangs high on the back wall, where the ray from the camera to it passes the room's
// ceiling collider first, which hides touch areas behind it. So the line's touch area is moved
// along those rays to the room's open front, turned to the camera: on the screen it still covers
// the garments, and nothing else there is touchable.
void BringLineTouchToTheFront(const RoomParts& room, const platform::Transform* camera) {
    platform::Transform* touch = room.interactables ? room.interactables->Find("ClothesLineReceiver/ClothesLineTouch") : nullptr;
    auto* area = touch ? touch->gameObject()->GetComponent<platform::BoxTouchArea>() : nullptr;
    if (!area || !camera) return;
    Vector3 eye = camera->position();
    eye.x = room.root->position().x;  // the camera's pose in this room
    const Vector3 garments = touch->position();
    const float front = room.root->position().z + room::kFront;
    const float share = (front - eye.z) / (garments.z - eye.z);
    touch->SetPosition(eye + (garments - eye) * share);
    touch->SetRotation(camera->rotation());
    area->size *= share;
}

}  // namespace

void PlaceLaundry(HouseLayout& house) {
    RoomParts room = PartsOfRoom(house, kBathroomNumber);
    BringLineTouchToTheFront(room, house.camera ? house.camera->transform() : nullptr);
    platform::Transform* box = room.interactables ? room.interactables->Find("WashingMachineReceiver") : nullptr;
    WashingMachine* machine = box ? box->gameObject()->GetComponent<WashingMachine>() : nullptr;
    Shower* shower = room.view ? room.view->gameObject()->GetComponentInChildren<Shower>(true) : nullptr;
    if (!machine || !shower) return;
    // The shower tells the machine when someone showers; the clothes it drops are the machine's.
    shower->WashingMachine = machine;
    machine->Clothes = shower->Clothes;
}

}  // namespace content
