#include "content/house/props/Kitchenware.h"

#include "content/house/props/PropKit.h"

namespace content {

Interactable* MakeCup(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it = MakeDraggable(
        room,
        {.name = std::move(name), .type = InteractableType::TEACUP, .mass = 0.25f, .size = Vector3(0.2f, 0.2f, 0.2f)},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Body", ProceduralMesh::Cylinder(0.09f, 0.2f), Paint(color), Vector3(0.0f));
    Shape(v, "Tea", ProceduralMesh::Cylinder(0.075f, 0.01f), Paint(Color(0.75f, 0.5f, 0.3f, 1.0f)),
          Vector3(0.0f, 0.096f, 0.0f));
    Shape(v, "Handle", ProceduralMesh::Torus(0.05f, 0.015f, 16, 8), Paint(color), Vector3(0.1f, 0.0f, 0.0f),
          Vector3(90.0f, 0.0f, 0.0f));
    return it;
}

Interactable* MakePlate(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it =
        MakeDraggable(room, {.name = std::move(name), .mass = 0.3f, .size = Vector3(0.42f, 0.05f, 0.42f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Rim", ProceduralMesh::Cylinder(0.21f, 0.04f, 32), Paint(color), Vector3(0.0f));
    Shape(v, "Middle", ProceduralMesh::Cylinder(0.15f, 0.045f, 32), Paint(kPropWhite), Vector3(0.0f, 0.002f, 0.0f));
    return it;
}

}  // namespace content
