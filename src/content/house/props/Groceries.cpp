#include "content/house/props/Groceries.h"

#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

Interactable* UsedUpAndBack(Interactable* it) {
    it->gameObject()->AddComponent<InteractableDisposable>();
    return it;
}

}  // namespace

Interactable* MakeYoghurt(RoomParts& room, std::string name, const Vector3& position, const Color& lid) {
    Interactable* it = MakeDraggable(
        room, {.name = std::move(name), .type = InteractableType::GENERIC, .mass = 0.2f, .size = Vector3(0.16f, 0.16f, 0.16f)},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Pot", ProceduralMesh::Cylinder(0.075f, 0.15f, 20), Paint(kPropWhite), Vector3(0.0f, -0.005f, 0.0f));
    Shape(v, "Band", ProceduralMesh::Cylinder(0.077f, 0.05f, 20), Paint(lid), Vector3(0.0f, -0.02f, 0.0f));
    Shape(v, "YoghurtLid", ProceduralMesh::Cylinder(0.08f, 0.015f, 20), Paint(lid), Vector3(0.0f, 0.075f, 0.0f));
    return UsedUpAndBack(it);
}

Interactable* MakeJuiceBox(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "JuiceBox", .mass = 0.25f, .size = Vector3(0.18f, 0.28f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Carton", Vector3(0.18f, 0.28f, 0.12f), Paint(Color(1.0f, 0.65f, 0.2f, 1.0f)), Vector3(0.0f), 0.02f);
    Shape(v, "Orange", ProceduralMesh::Sphere(0.05f, 12, 8), Paint(Color(1.0f, 0.5f, 0.1f, 1.0f)), Vector3(0.0f, -0.02f, -0.055f));
    Shape(v, "Straw", ProceduralMesh::Cylinder(0.01f, 0.12f, 8), Paint(Color(0.4f, 0.75f, 1.0f, 1.0f)), Vector3(0.05f, 0.18f, 0.0f));
    return UsedUpAndBack(it);
}

}  // namespace content
