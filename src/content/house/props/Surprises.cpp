/*
 * Builds two toys from a draggable thing and simple painted or patterned shapes, then finishes
 * each with SetSurpriseEyes. MakeDraggable comes first because the shapes hang under the view of
 * the thing it returns. Places are measured from the middle of the toy, with its face on the -z
 * side.
 */
#include "content/house/props/Surprises.h"

#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "interaction/SetSurpriseEyes.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

// Hands the same pointer back so that a maker can return through it; `it` is used unchecked and
// must not be null.
Interactable* Surprising(Interactable* it) {
    it->gameObject()->AddComponent<SetSurpriseEyes>();
    return it;
}

}  // namespace

Interactable* MakeToyFrog(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "ToyFrog", .type = InteractableType::PLUSH, .mass = 0.2f, .size = Vector3(0.26f, 0.18f, 0.22f)},
        position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr green = Paint(Color(0.45f, 0.85f, 0.35f, 1.0f));
    Shape(v, "Belly", ProceduralMesh::Sphere(0.12f, 20, 12), green, Vector3(0.0f, -0.02f, 0.0f))
        ->transform()
        ->SetLocalScale(Vector3(1.0f, 0.7f, 0.9f));
    // The frog looks towards -z, so negative x is its own right; MakeTeddy names its sides the
    // other way round.
    for (float side : {-1.0f, 1.0f}) {
        Shape(v, side < 0 ? "EyeRight" : "EyeLeft", ProceduralMesh::Sphere(0.045f, 12, 8), Paint(kPropWhite),
              Vector3(side * 0.055f, 0.06f, -0.06f));
        Shape(v, side < 0 ? "PupilRight" : "PupilLeft", ProceduralMesh::Sphere(0.022f, 10, 6),
              Paint(Color(0.1f, 0.1f, 0.12f, 1.0f)), Vector3(side * 0.055f, 0.065f, -0.1f));
        // Flattened to 0.4, the foot reaches 0.05 * 0.4 = 0.02 below its centre, so its sole is at
        // -0.09, the bottom of the 0.18 high body.
        Shape(v, side < 0 ? "FootRight" : "FootLeft", ProceduralMesh::Sphere(0.05f, 12, 8), green,
              Vector3(side * 0.1f, -0.07f, -0.05f))
            ->transform()
            ->SetLocalScale(Vector3(1.0f, 0.4f, 1.3f));
    }
    Shape(v, "Smile", ProceduralMesh::Torus(0.05f, 0.008f, 16, 6), Paint(Color(0.9f, 0.3f, 0.35f, 1.0f)),
          Vector3(0.0f, -0.01f, -0.1f), Vector3(90.0f, 0.0f, 0.0f));
    return Surprising(it);
}

Interactable* MakeJackInTheBox(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {.name = "JackInTheBox", .mass = 0.4f, .size = Vector3(0.26f, 0.42f, 0.26f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    // The box spans -0.21 to 0.03 in height, and the spring, 0.02 to 0.12, sinks into both the box
    // and the face, so no gap shows between them.
    Block(v, "Box", Vector3(0.26f, 0.24f, 0.26f),
          Pattern(ProceduralTexture::Stars(Color(1.0f, 0.5f, 0.45f, 1.0f), Color(1.0f, 0.95f, 0.6f, 1.0f), 2, 64)),
          Vector3(0.0f, -0.09f, 0.0f), 0.03f);
    Shape(v, "Spring", ProceduralMesh::Cylinder(0.035f, 0.1f, 12), Paint(Color(0.75f, 0.78f, 0.85f, 1.0f)),
          Vector3(0.0f, 0.07f, 0.0f));
    Shape(v, "Face", ProceduralMesh::Sphere(0.075f, 16, 10), Paint(Color(1.0f, 0.85f, 0.72f, 1.0f)),
          Vector3(0.0f, 0.14f, 0.0f));
    Shape(v, "Nose", ProceduralMesh::Sphere(0.02f, 8, 6), Paint(Color(1.0f, 0.2f, 0.2f, 1.0f)),
          Vector3(0.0f, 0.14f, -0.075f));
    Shape(v, "Hat", ProceduralMesh::Cone(0.06f, 0.1f, 16), Paint(Color(0.4f, 0.55f, 1.0f, 1.0f)),
          Vector3(0.0f, 0.24f, 0.0f));
    return Surprising(it);
}

}  // namespace content
