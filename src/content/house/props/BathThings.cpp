#include "content/house/props/BathThings.h"

#include "characters/ChangeStyle.h"
#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "platform/scene/GameObject.h"

namespace content {

Interactable* MakeTowel(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Towel", .mass = 0.3f, .size = Vector3(0.4f, 0.14f, 0.3f)}, position);
    auto material = Pattern(ProceduralTexture::Stripes(Color(0.45f, 0.8f, 0.75f, 1.0f), kPropWhite, 3, false));
    Block(ViewOf(it), "Folded", Vector3(0.4f, 0.14f, 0.3f), material, Vector3(0.0f), 0.05f);
    return it;
}

Interactable* MakeSoap(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Soap", .mass = 0.2f, .size = Vector3(0.18f, 0.08f, 0.12f)}, position);
    Block(ViewOf(it), "Bar", Vector3(0.18f, 0.08f, 0.12f), Paint(Color(1.0f, 0.7f, 0.85f, 1.0f)), Vector3(0.0f),
          0.035f);
    return it;
}

Interactable* MakeToiletPaper(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room,
        {.name = "ToiletPaper", .type = InteractableType::PAPER_ROLL, .mass = 0.2f, .size = Vector3(0.2f, 0.2f, 0.2f)},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Roll", ProceduralMesh::Cylinder(0.1f, 0.2f), Paint(kPropWhite), Vector3(0.0f));
    Shape(v, "Core", ProceduralMesh::Cylinder(0.035f, 0.202f, 12), Paint(Color(0.8f, 0.65f, 0.45f, 1.0f)),
          Vector3(0.0f));
    return it;
}

namespace {

// A tool goes back to its shelf after each use.
Interactable* Tool(Interactable* it, StyleType style) {
    it->gameObject()->AddComponent<ChangeStyle>()->styleType = style;
    return it;
}

}  // namespace

Interactable* MakeScissors(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Scissors", .mass = 0.2f, .size = Vector3(0.26f, 0.06f, 0.14f), .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr steel = Paint(Color(0.82f, 0.85f, 0.9f, 1.0f));
    const MaterialPtr grip = Paint(Color(1.0f, 0.45f, 0.5f, 1.0f));
    for (float side : {-1.0f, 1.0f}) {
        Block(v, side < 0 ? "BladeNear" : "BladeFar", Vector3(0.16f, 0.02f, 0.03f), steel,
              Vector3(-0.04f, 0.0f, side * 0.012f), 0.008f, Vector3(0.0f, side * 10.0f, 0.0f));
        Shape(v, side < 0 ? "RingNear" : "RingFar", ProceduralMesh::Torus(0.035f, 0.012f, 16, 6), grip,
              Vector3(0.08f, 0.0f, side * 0.035f));
    }
    Shape(v, "Pin", ProceduralMesh::Cylinder(0.012f, 0.035f, 10), steel, Vector3(0.02f, 0.0f, 0.0f));
    return Tool(it, StyleType::Haircut);
}

Interactable* MakeHairDryer(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "HairDryer", .mass = 0.4f, .size = Vector3(0.28f, 0.24f, 0.12f), .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr body = Paint(Color(0.55f, 0.8f, 1.0f, 1.0f));
    Shape(v, "Barrel", ProceduralMesh::Capsule(0.055f, 0.26f, 16, 6), body, Vector3(0.0f, 0.05f, 0.0f),
          Vector3(0.0f, 0.0f, 90.0f));
    Shape(v, "Nozzle", ProceduralMesh::Cylinder(0.04f, 0.04f, 16), Paint(Color(0.3f, 0.35f, 0.45f, 1.0f)),
          Vector3(-0.14f, 0.05f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    Block(v, "Grip", Vector3(0.06f, 0.14f, 0.06f), body, Vector3(0.05f, -0.05f, 0.0f), 0.025f, Vector3(0.0f, 0.0f, -15.0f));
    Shape(v, "Button", ProceduralMesh::Sphere(0.015f, 8, 6), Paint(Color(1.0f, 0.5f, 0.4f, 1.0f)),
          Vector3(0.03f, -0.02f, -0.03f));
    return Tool(it, StyleType::HairColor);
}

Interactable* MakeShaver(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Shaver", .mass = 0.3f, .size = Vector3(0.1f, 0.22f, 0.08f), .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Handle", Vector3(0.08f, 0.17f, 0.06f), Paint(Color(0.35f, 0.4f, 0.55f, 1.0f)), Vector3(0.0f, -0.02f, 0.0f),
          0.03f);
    Block(v, "Head", Vector3(0.1f, 0.045f, 0.07f), Paint(Color(0.82f, 0.85f, 0.9f, 1.0f)), Vector3(0.0f, 0.085f, 0.0f),
          0.015f);
    Shape(v, "Switch", ProceduralMesh::Sphere(0.014f, 8, 6), Paint(Color(0.5f, 0.9f, 0.5f, 1.0f)),
          Vector3(0.0f, 0.0f, -0.032f));
    return Tool(it, StyleType::Beard);
}

}  // namespace content
