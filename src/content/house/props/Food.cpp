#include "content/house/props/Food.h"

#include "content/house/props/PropKit.h"

namespace content {

Interactable* MakeApple(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "Apple",
                                      .type = InteractableType::FRUIT,
                                      .mass = 0.2f,
                                      .shape = BodyShape::Sphere,
                                      .size = Vector3(0.26f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Fruit", ProceduralMesh::Sphere(0.13f), Paint(Color(0.95f, 0.25f, 0.25f, 1.0f)), Vector3(0.0f));
    Shape(v, "Stalk", ProceduralMesh::Cylinder(0.012f, 0.08f, 8), Paint(Color(0.45f, 0.3f, 0.15f, 1.0f)),
          Vector3(0.0f, 0.14f, 0.0f));
    Shape(v, "Leaf", ProceduralMesh::Sphere(0.035f, 10, 6), Paint(Color(0.35f, 0.75f, 0.3f, 1.0f)),
          Vector3(0.04f, 0.15f, 0.0f));
    return it;
}

Interactable* MakeBanana(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Banana", .type = InteractableType::FRUIT, .mass = 0.2f, .size = Vector3(0.4f, 0.12f, 0.12f)},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Peel", ProceduralMesh::Capsule(0.06f, 0.4f, 12, 6), Paint(Color(1.0f, 0.88f, 0.3f, 1.0f)), Vector3(0.0f),
          Vector3(0.0f, 0.0f, 80.0f));
    Shape(v, "Tip", ProceduralMesh::Sphere(0.025f, 8, 6), Paint(Color(0.45f, 0.33f, 0.2f, 1.0f)),
          Vector3(0.2f, 0.03f, 0.0f));
    return it;
}

Interactable* MakePear(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "Pear",
                                      .type = InteractableType::FRUIT,
                                      .mass = 0.2f,
                                      .shape = BodyShape::Capsule,
                                      .size = Vector3(0.22f, 0.3f, 0.22f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr skin = Paint(Color(0.7f, 0.88f, 0.3f, 1.0f));
    Shape(v, "Bottom", ProceduralMesh::Sphere(0.11f), skin, Vector3(0.0f, -0.04f, 0.0f));
    Shape(v, "Top", ProceduralMesh::Sphere(0.075f), skin, Vector3(0.0f, 0.07f, 0.0f));
    Shape(v, "Stalk", ProceduralMesh::Cylinder(0.012f, 0.07f, 8), Paint(Color(0.45f, 0.3f, 0.15f, 1.0f)),
          Vector3(0.0f, 0.15f, 0.0f));
    return it;
}

Interactable* MakeCarrot(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "Carrot",
                                      .type = InteractableType::BACKYARD_VEGGIES,
                                      .mass = 0.2f,
                                      .size = Vector3(0.38f, 0.1f, 0.1f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Root", ProceduralMesh::Cone(0.05f, 0.3f, 12), Paint(Color(1.0f, 0.55f, 0.2f, 1.0f)),
          Vector3(-0.03f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    Shape(v, "Leaves", ProceduralMesh::Cone(0.04f, 0.12f, 8), Paint(Color(0.35f, 0.8f, 0.3f, 1.0f)),
          Vector3(0.17f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -90.0f));
    return it;
}

Interactable* MakeMilk(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Milk", .type = InteractableType::JUG, .mass = 0.5f, .size = Vector3(0.18f, 0.36f, 0.18f)},
        position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Carton", Vector3(0.18f, 0.3f, 0.18f), Paint(kPropWhite), Vector3(0.0f, -0.03f, 0.0f), 0.02f);
    Block(v, "Label", Vector3(0.185f, 0.1f, 0.185f), Paint(Color(0.35f, 0.6f, 1.0f, 1.0f)), Vector3(0.0f, -0.04f, 0.0f),
          0.01f);
    Shape(v, "Roof", ProceduralMesh::Extrude({{-0.09f, 0.0f}, {0.09f, 0.0f}, {0.0f, 0.06f}}, 0.18f),
          Paint(Color(0.35f, 0.6f, 1.0f, 1.0f)), Vector3(0.0f, 0.12f, 0.0f));
    return it;
}

Interactable* MakeBabyBottle(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "BabyBottle", .mass = 0.2f, .size = Vector3(0.12f, 0.3f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "BottleMilk", ProceduralMesh::Cylinder(0.055f, 0.2f), Paint(kPropWhite), Vector3(0.0f, -0.05f, 0.0f));
    Shape(v, "Ring", ProceduralMesh::Cylinder(0.06f, 0.04f), Paint(Color(0.5f, 0.8f, 1.0f, 1.0f)),
          Vector3(0.0f, 0.07f, 0.0f));
    Shape(v, "Teat", ProceduralMesh::Capsule(0.03f, 0.1f, 10, 4), Paint(Color(1.0f, 0.85f, 0.6f, 1.0f)),
          Vector3(0.0f, 0.11f, 0.0f));
    return it;
}

}  // namespace content
