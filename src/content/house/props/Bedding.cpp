/*
 * Builds three bedtime props that can be dragged. Each maker takes the same path: MakeDraggable
 * creates the interactable with its mass and size, ViewOf gives the transform its look hangs from,
 * and the visible parts are added under that transform at offsets from the prop's middle. The size
 * is given apart from the parts, so a change to one has to be matched by hand in the other.
 */
#include "content/house/props/Bedding.h"

#include "content/house/props/PropKit.h"

namespace content {

Interactable* MakePillow(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it = MakeDraggable(room,
                                     {.name = std::move(name),
                                      .type = InteractableType::BEDPILLOW,
                                      .mass = 0.3f,
                                      .size = Vector3(0.6f, 0.16f, 0.38f),
                                      .backHome = true},
                                     position);
    Block(ViewOf(it), "Pad", Vector3(0.6f, 0.16f, 0.38f), Paint(color), Vector3(0.0f), 0.07f);
    return it;
}

Interactable* MakeSleepHat(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room,
        {.name = "SleepHat", .type = InteractableType::HAT_SLEEP, .mass = 0.2f, .size = Vector3(0.3f, 0.36f, 0.3f)},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Cone", ProceduralMesh::Cone(0.15f, 0.32f),
          Pattern(ProceduralTexture::Stars(Color(0.45f, 0.5f, 0.95f, 1.0f), Color(1.0f, 0.95f, 0.5f, 1.0f), 4, 64)),
          Vector3(0.0f, -0.02f, 0.0f));
    Shape(v, "Pompom", ProceduralMesh::Sphere(0.045f, 12, 8), Paint(kPropWhite), Vector3(0.0f, 0.15f, 0.0f));
    Shape(v, "Brim", ProceduralMesh::Torus(0.14f, 0.03f, 20, 8), Paint(kPropWhite), Vector3(0.0f, -0.16f, 0.0f));
    return it;
}

Interactable* MakeAlarmClock(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "AlarmClock", .mass = 0.3f, .size = Vector3(0.22f, 0.24f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    // The cylinder is turned 90 degrees about X so that its round ends face along Z; the clock
    // looks out towards -Z.
    Shape(v, "Case", ProceduralMesh::Cylinder(0.1f, 0.1f), Paint(Color(1.0f, 0.45f, 0.4f, 1.0f)),
          Vector3(0.0f, -0.01f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    // The case is 0.1 deep, so its front is at z = -0.05. The 0.01 thick face is centred there and
    // stands out to -0.055, which keeps it from being hidden inside the case.
    Shape(v, "Face", ProceduralMesh::Cylinder(0.08f, 0.01f), Paint(kPropWhite), Vector3(0.0f, -0.01f, -0.05f),
          Vector3(90.0f, 0.0f, 0.0f));
    for (float side : {-1.0f, 1.0f})
        Shape(v, side < 0 ? "BellLeft" : "BellRight", ProceduralMesh::Sphere(0.035f, 10, 8),
              Paint(Color(1.0f, 0.85f, 0.3f, 1.0f)), Vector3(side * 0.07f, 0.09f, 0.0f));
    return it;
}

}  // namespace content
