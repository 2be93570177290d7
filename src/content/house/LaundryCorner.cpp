// The bathroom's laundry corner: the washing machine with its round door, the laundry basket,
// a shirt in the basket and the detergent on the machine.
#include "content/house/Furnishings.h"
#include "content/house/Furniture.h"
#include "content/house/House.h"
#include "content/house/Openables.h"
#include "content/house/Rooms.h"
#include "content/house/props/Laundry.h"
#include "core/Door.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;

const Vector3 kWashingMachine{-1.75f, 0.6f, 2.28f};  // the machine's centre
const Vector3 kWashingMachineSize{1.0f, 1.2f, 0.9f};
const Vector3 kLaundryBasket{-0.45f, 0.0f, 2.4f};
constexpr float kBasketHeight = 0.6f;
// Things to carry.
const Vector3 kShirt{-0.45f, kBasketHeight, 2.4f};
const Vector3 kDetergent{-1.95f, kWashingMachineSize.y, 2.25f};

const Color kPorcelain{0.98f, 0.99f, 1.0f, 1.0f};
const Color kChrome{0.8f, 0.83f, 0.88f, 1.0f};

platform::GameObject* MakeWashingMachine(RoomParts& room, const Vector3& centre) {
    const Vector3 size = kWashingMachineSize;
    platform::GameObject* machine = Group(room.view, "WashingMachine", centre);
    platform::Transform* t = machine->transform();
    Block(t, "Body", size, Paint(kPorcelain), Vector3(0.0f), 0.08f);
    Block(t, "Panel", Vector3(size.x - 0.1f, 0.16f, 0.04f), Paint(Color(0.7f, 0.85f, 1.0f, 1.0f)),
          Vector3(0.0f, size.y * 0.5f - 0.14f, -size.z * 0.5f - 0.01f), 0.02f);
    Shape(t, "Knob", ProceduralMesh::Cylinder(0.05f, 0.05f, 16), Paint(Color(1.0f, 0.6f, 0.4f, 1.0f)),
          Vector3(0.3f, size.y * 0.5f - 0.14f, -size.z * 0.5f - 0.04f), Vector3(90.0f, 0.0f, 0.0f));
    Shape(t, "WashingDrum", ProceduralMesh::Cylinder(0.3f, 0.04f, 28), Paint(Color(0.55f, 0.6f, 0.7f, 1.0f)),
          Vector3(0.0f, -0.1f, -size.z * 0.5f + 0.005f), Vector3(90.0f, 0.0f, 0.0f));
    const Vector3 leaf{0.66f, 0.66f, 0.06f};
    Door* door = MakeSwingDoor(room, t, {"WashingMachineDoor", Vector3(0.0f, -0.1f, -size.z * 0.5f - leaf.z * 0.5f), leaf, Hinge::Left,
                                         Paint(Color(0.0f)), kChrome});
    // The leaf is a round porthole: a chrome ring around blue glass instead of a square panel.
    platform::Transform* panel = door->DoorTransform->GetChild(0);
    panel->gameObject()->GetComponent<platform::MeshRenderer>()->SetEnabled(false);
    Shape(panel, "WashingMachineDoorRing", ProceduralMesh::Torus(0.29f, 0.045f, 28, 10), Paint(kChrome), Vector3(0.0f),
          Vector3(90.0f, 0.0f, 0.0f));
    Shape(panel, "WashingMachineDoorGlass", ProceduralMesh::Cylinder(0.27f, 0.03f, 28), Paint(Color(0.6f, 0.85f, 1.0f, 1.0f)),
          Vector3(0.0f), Vector3(90.0f, 0.0f, 0.0f));
    Solid(room.solids, "WashingMachineSolid", centre, size);
    return machine;
}

platform::GameObject* MakeLaundryBasket(RoomParts& room, const Vector3& position) {
    platform::GameObject* basket = Group(room.view, "LaundryBasket", position);
    platform::Transform* t = basket->transform();
    Shape(t, "Weave", ProceduralMesh::Cylinder(0.32f, kBasketHeight, 24),
          Pattern(ProceduralTexture::Checks(Color(0.95f, 0.8f, 0.55f, 1.0f), Color(0.85f, 0.68f, 0.45f, 1.0f), 6)),
          Vector3(0.0f, kBasketHeight * 0.5f, 0.0f));
    Shape(t, "Rim", ProceduralMesh::Torus(0.32f, 0.03f, 24, 8), Paint(Color(0.8f, 0.6f, 0.4f, 1.0f)), Vector3(0.0f, kBasketHeight, 0.0f));
    Solid(room.solids, "LaundryBasketSolid", position + Vector3(0.0f, kBasketHeight * 0.5f, 0.0f), Vector3(0.6f, kBasketHeight, 0.6f));
    return basket;
}

}  // namespace

void BuildLaundryCorner(RoomParts& room) {
    MakeWashingMachine(room, kWashingMachine);
    MakeLaundryBasket(room, kLaundryBasket);
    MakeShirt(room, kShirt);
    MakeDetergent(room, kDetergent);
}

void PlaceLaundry(HouseLayout& house) { (void)house; }

}  // namespace content
