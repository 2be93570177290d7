/*
 * Builds four loose garden objects. Each function gets its Interactable from MakeDraggable, which
 * takes the name, type, mass and size, then hangs coloured primitives on the transform that ViewOf
 * returns. Those parts are placed around the middle of the object, so a part that is moved or
 * resized has to be checked against the declared size. Only the watering can sets backHome.
 */
#include "content/house/props/Garden.h"

#include "content/house/props/PropKit.h"

namespace content {

Interactable* MakeWateringCan(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "WateringCan",
                                      .type = InteractableType::WATERING_CAN,
                                      .mass = 0.6f,
                                      .size = Vector3(0.5f, 0.34f, 0.24f),
                                      .backHome = true},
                                     position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr green = Paint(Color(0.35f, 0.8f, 0.5f, 1.0f));
    // The tank stands on the bottom of the declared size: its centre at -0.03 less half of 0.28
    // gives -0.17, which is half of the 0.34 height.
    Shape(v, "Tank", ProceduralMesh::Cylinder(0.12f, 0.28f), green, Vector3(0.04f, -0.03f, 0.0f));
    Shape(v, "Spout", ProceduralMesh::Cylinder(0.025f, 0.28f, 10), green, Vector3(-0.15f, 0.04f, 0.0f),
          Vector3(0.0f, 0.0f, 55.0f));
    // The rose shares the spout's 55 degree tilt and sits on its upper end: from the centre
    // (-0.15, 0.04), half of 0.28 along the tilt leads to about (-0.26, 0.12). If the spout's
    // length or angle changes, this position must follow.
    Shape(v, "Rose", ProceduralMesh::Cone(0.05f, 0.06f, 12), Paint(Color(1.0f, 0.85f, 0.3f, 1.0f)),
          Vector3(-0.26f, 0.12f, 0.0f), Vector3(0.0f, 0.0f, 55.0f));
    Shape(v, "Handle", ProceduralMesh::Torus(0.08f, 0.018f, 16, 8), green, Vector3(0.08f, 0.12f, 0.0f),
          Vector3(90.0f, 0.0f, 0.0f));
    return it;
}

Interactable* MakeShovel(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Shovel", .type = InteractableType::SHOVEL, .mass = 0.5f, .size = Vector3(0.7f, 0.08f, 0.18f)},
        position);
    platform::Transform* v = ViewOf(it);
    // Turned a quarter about z, the stick runs along x from -0.15 to 0.35, so its ends sink into
    // the blade (which ends at -0.14) and the grip (which starts at 0.315).
    Shape(v, "Stick", ProceduralMesh::Cylinder(0.025f, 0.5f, 10), Paint(Color(0.85f, 0.6f, 0.35f, 1.0f)),
          Vector3(0.1f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    Block(v, "Blade", Vector3(0.2f, 0.04f, 0.17f), Paint(Color(1.0f, 0.4f, 0.35f, 1.0f)), Vector3(-0.24f, 0.0f, 0.0f),
          0.03f);
    Block(v, "Grip", Vector3(0.05f, 0.06f, 0.14f), Paint(Color(1.0f, 0.4f, 0.35f, 1.0f)), Vector3(0.34f, 0.0f, 0.0f),
          0.02f);
    return it;
}

Interactable* MakeSeedBag(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "SeedBag",
                                      .type = InteractableType::BACKYARD_SEEDS,
                                      .mass = 0.3f,
                                      .size = Vector3(0.24f, 0.3f, 0.08f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Packet", Vector3(0.24f, 0.3f, 0.08f), Paint(Color(1.0f, 0.9f, 0.6f, 1.0f)), Vector3(0.0f), 0.03f);
    // Centred on the packet's front face at z -0.04, so only half of the ball shows.
    Shape(v, "Flower", ProceduralMesh::Sphere(0.05f, 12, 8), Paint(Color(1.0f, 0.45f, 0.6f, 1.0f)),
          Vector3(0.0f, 0.03f, -0.04f));
    return it;
}

Interactable* MakeLetter(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Letter", .type = InteractableType::LETTER, .mass = 0.2f, .size = Vector3(0.34f, 0.04f, 0.24f)},
        position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Envelope", Vector3(0.34f, 0.03f, 0.24f), Paint(kPropWhite), Vector3(0.0f), 0.01f);
    // Slightly thicker than the 0.03 envelope, so it stands out of the paper instead of sharing
    // its surface.
    Block(v, "Stamp", Vector3(0.06f, 0.035f, 0.07f), Paint(Color(1.0f, 0.4f, 0.4f, 1.0f)), Vector3(0.12f, 0.0f, 0.07f),
          0.005f);
    return it;
}

}  // namespace content
