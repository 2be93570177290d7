/*
 * Builds three pieces of litter: a banana peel, an apple core and a ball of paper. Each maker
 * creates a draggable body, draws its shapes on the view and ends by passing the prop through
 * Rubbish, which makes it disposable and hands the same pointer back. A new kind of litter must
 * end the same way, or it stays an ordinary draggable.
 */
#include "content/house/props/Rubbish.h"

#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

// Thrown away, it grows back where it lay.
Interactable* Rubbish(Interactable* it) {
    it->gameObject()->AddComponent<InteractableDisposable>();
    return it;
}

}  // namespace

Interactable* MakeBananaPeel(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "BananaPeel", .mass = 0.2f, .size = Vector3(0.34f, 0.06f, 0.3f)}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr peel = Paint(Color(1.0f, 0.85f, 0.3f, 1.0f));
    Shape(v, "Middle", ProceduralMesh::Sphere(0.06f, 12, 8), peel, Vector3(0.0f, 0.0f, 0.0f));
    for (int i = 0; i < 3; ++i) {
        // Three flaps 120 degrees apart, at 90, 210 and 330.
        const float yaw = 90.0f + 120.0f * static_cast<float>(i);
        // The same yaw places the flap and turns it, so each one points straight out from the
        // middle; change one without the other and they twist. The first lands at about (0.09,
        // -0.01, 0). The pitch of 80 lays the capsule almost flat.
        Shape(v, "Flap" + std::to_string(i), ProceduralMesh::Capsule(0.035f, 0.2f, 10, 4), peel,
              platform::math::Euler(0.0f, yaw, 0.0f) * Vector3(0.0f, -0.01f, 0.09f), Vector3(80.0f, yaw, 0.0f));
    }
    Shape(v, "Stem", ProceduralMesh::Cylinder(0.015f, 0.05f, 8), Paint(Color(0.45f, 0.33f, 0.2f, 1.0f)),
          Vector3(0.0f, 0.05f, 0.0f));
    return Rubbish(it);
}

Interactable* MakeAppleCore(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "AppleCore",
                                      .mass = 0.2f,
                                      .shape = BodyShape::Capsule,
                                      .size = Vector3(0.14f, 0.24f, 0.14f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr skin = Paint(Color(0.95f, 0.3f, 0.3f, 1.0f));
    Shape(v, "Core", ProceduralMesh::Cylinder(0.035f, 0.14f, 12), Paint(Color(1.0f, 0.96f, 0.8f, 1.0f)), Vector3(0.0f));
    // The core ends at 0.07 and this piece begins at 0.055, so they overlap and no gap shows. The
    // bottom mirrors it, leaving 0.11 of pale core bare between them.
    Shape(v, "Top", ProceduralMesh::Cylinder(0.07f, 0.05f, 16), skin, Vector3(0.0f, 0.08f, 0.0f));
    Shape(v, "Bottom", ProceduralMesh::Cylinder(0.065f, 0.05f, 16), skin, Vector3(0.0f, -0.08f, 0.0f));
    Shape(v, "CoreStalk", ProceduralMesh::Cylinder(0.01f, 0.06f, 8), Paint(Color(0.45f, 0.3f, 0.15f, 1.0f)),
          Vector3(0.0f, 0.13f, 0.0f));
    return Rubbish(it);
}

Interactable* MakeCrumpledPaper(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "CrumpledPaper",
                                      .mass = 0.2f,
                                      .shape = BodyShape::Sphere,
                                      .size = Vector3(0.22f),
                                      .bounce = 0.05f},
                                     position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr paper = Paint(Color(0.97f, 0.97f, 0.92f, 1.0f));
    Shape(v, "PaperBall", ProceduralMesh::Sphere(0.1f, 10, 6), paper, Vector3(0.0f));
    // Bumps that make it read as crumpled rather than a ball.
    const Vector3 bumps[4] = {{0.07f, 0.04f, -0.03f}, {-0.06f, 0.05f, 0.04f}, {0.02f, -0.05f, -0.07f}, {-0.03f, 0.07f, -0.05f}};
    // The centres are 0.086 to 0.091 from the middle, inside the ball's 0.1 radius, so each bump
    // is partly sunk and sticks out by about 0.03. The low segment counts keep them angular like
    // folded paper. The loop's 4 must match the size of the array.
    for (int i = 0; i < 4; ++i) Shape(v, "Crease" + std::to_string(i), ProceduralMesh::Sphere(0.045f, 6, 4), paper, bumps[i]);
    return Rubbish(it);
}

}  // namespace content
