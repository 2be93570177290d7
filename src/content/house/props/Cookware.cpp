#include "content/house/props/Cookware.h"

#include "content/house/props/PropKit.h"

namespace content {

Interactable* MakeCookingPot(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "CookingPot", .type = InteractableType::COOKINGPOT, .mass = 0.8f, .size = Vector3(0.42f, 0.26f, 0.42f)},
        position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr red = Paint(Color(0.95f, 0.4f, 0.35f, 1.0f));
    Shape(v, "PotBody", ProceduralMesh::Cylinder(0.19f, 0.24f, 24), red, Vector3(0.0f, -0.01f, 0.0f));
    Shape(v, "PotRim", ProceduralMesh::Torus(0.19f, 0.02f, 24, 8), red, Vector3(0.0f, 0.11f, 0.0f));
    Shape(v, "PotLid", ProceduralMesh::Cylinder(0.18f, 0.02f, 24), Paint(Color(0.85f, 0.85f, 0.9f, 1.0f)), Vector3(0.0f, 0.12f, 0.0f));
    Shape(v, "LidKnob", ProceduralMesh::Sphere(0.035f, 10, 8), Paint(Color(0.3f, 0.3f, 0.35f, 1.0f)), Vector3(0.0f, 0.15f, 0.0f));
    for (float side : {-1.0f, 1.0f})
        Shape(v, side < 0 ? "HandleLeft" : "HandleRight", ProceduralMesh::Capsule(0.025f, 0.1f, 8, 4), Paint(Color(0.3f, 0.3f, 0.35f, 1.0f)),
              Vector3(side * 0.22f, 0.06f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    return it;
}

Interactable* MakeBakingTray(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "BakingTray", .mass = 0.5f, .size = Vector3(0.56f, 0.06f, 0.4f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "TrayBase", Vector3(0.56f, 0.04f, 0.4f), Paint(Color(0.72f, 0.74f, 0.8f, 1.0f)), Vector3(0.0f, -0.01f, 0.0f), 0.015f);
    for (int i = 0; i < 4; ++i)
        Shape(v, "Cookie" + std::to_string(i), ProceduralMesh::Cylinder(0.06f, 0.025f, 16), Paint(Color(0.9f, 0.65f, 0.35f, 1.0f)),
              Vector3(i % 2 ? 0.12f : -0.12f, 0.02f, i < 2 ? -0.08f : 0.08f));
    return it;
}

}  // namespace content
