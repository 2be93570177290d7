/*
 * Builds toys, each in the same order: MakeDraggable makes the carried thing from its name, mass
 * and size, then shapes are hung under its view, and the thing is returned for the caller to use.
 * The size and the shapes are separate numbers measured about the same middle, and nothing here
 * ties them together, so a change to one usually needs a change to the other. Toys that are also
 * held get a hand pose through AddWearable at the end. No state is kept between calls, so a maker
 * can be called again for another toy.
 */
#include "content/house/props/Toys.h"

#include "content/house/props/PropKit.h"
#include "content/house/props/Wearables.h"
#include "interaction/Guitar.h"
#include "interaction/Interactable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

// Held things sit a little in front of the hand so the mitt does not swallow them.
const Vector3 kInFrontOfTheHand{0.0f, 0.0f, -0.06f};
// The guitar in the right hand (the left mirrors it, see Guitar): in front of the hip, its neck
// rising across the chest to the wearer's left (+x of the pivot), at 85% of its size.
const WearPose kGuitarHeld{.position = Vector3(0.14f, 0.2f, -0.16f), .rotation = Vector3(0.0f, 0.0f, -55.0f),
                           .scale = Vector3(0.85f)};

}  // namespace

// The size is the sphere's full width, 0.4, while the mesh takes a radius, 0.2; change both
// together or the ball will seem to float or sink where it lies.
Interactable* MakeBall(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Ball", .mass = 0.3f, .shape = BodyShape::Sphere, .size = Vector3(0.4f), .bounce = 0.6f},
        position);
    auto material =
        Pattern(ProceduralTexture::Stripes(Color(1.0f, 0.35f, 0.35f, 1.0f), Color(1.0f, 0.95f, 0.4f, 1.0f), 3));
    Shape(ViewOf(it), "Sphere", ProceduralMesh::Sphere(0.2f), material, Vector3(0.0f));
    return it;
}

// The name comes from the caller, so that several blocks can be told apart. It is moved into the
// design, so it must not be read after the first statement.
Interactable* MakeToyBlock(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it = MakeDraggable(room, {.name = std::move(name), .mass = 0.2f, .size = Vector3(0.24f)}, position);
    auto material = Pattern(ProceduralTexture::Stars(color, kPropWhite, 2, 64));
    Block(ViewOf(it), "Cube", Vector3(0.24f), material, Vector3(0.0f), 0.04f);
    return it;
}

Interactable* MakeToyCar(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "ToyCar", .mass = 0.3f, .size = Vector3(0.42f, 0.22f, 0.22f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Body", Vector3(0.42f, 0.1f, 0.2f), Paint(Color(0.3f, 0.75f, 1.0f, 1.0f)), Vector3(0.0f, -0.02f, 0.0f),
          0.04f);
    Block(v, "Cabin", Vector3(0.22f, 0.09f, 0.18f), Paint(Color(0.85f, 0.95f, 1.0f, 1.0f)),
          Vector3(-0.02f, 0.07f, 0.0f), 0.04f);
    // The index picks the corner: 0 and 1 are at x -0.13, 2 and 3 at 0.13, and odd ones go to the
    // far side, so wheel 3 is at (0.13, 0.1). The turn about x lays each axle across the car, and
    // the wheels reach down to -0.06 - 0.05 = -0.11, the bottom of the 0.22 high body.
    for (int i = 0; i < 4; ++i)
        Shape(v, "Wheel" + std::to_string(i), ProceduralMesh::Cylinder(0.05f, 0.04f, 16),
              Paint(Color(0.2f, 0.2f, 0.25f, 1.0f)), Vector3(i < 2 ? -0.13f : 0.13f, -0.06f, i % 2 ? 0.1f : -0.1f),
              Vector3(90.0f, 0.0f, 0.0f));
    return it;
}

// The name is moved from here too, so use it only in the design. The coat and dark materials are
// made once and shared by the parts, so altering either one later would recolour all the parts
// that use it.
Interactable* MakeTeddy(RoomParts& room, std::string name, const Vector3& position, const Color& fur) {
    Interactable* it = MakeDraggable(room,
                                     {.name = std::move(name),
                                      .type = InteractableType::PLUSH,
                                      .mass = 0.4f,
                                      .shape = BodyShape::Capsule,
                                      .size = Vector3(0.34f, 0.5f, 0.3f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr coat = Paint(fur);
    const MaterialPtr dark = Paint(Color(0.25f, 0.18f, 0.15f, 1.0f));
    Shape(v, "Tummy", ProceduralMesh::Sphere(0.15f), coat, Vector3(0.0f, -0.09f, 0.0f));
    Shape(v, "Head", ProceduralMesh::Sphere(0.11f), coat, Vector3(0.0f, 0.13f, 0.0f));
    for (float side : {-1.0f, 1.0f}) {
        Shape(v, side < 0 ? "EarLeft" : "EarRight", ProceduralMesh::Sphere(0.045f, 12, 8), coat,
              Vector3(side * 0.09f, 0.22f, 0.0f));
        // From the head's centre the eye is 0.04 aside, 0.02 up and 0.1 forward, about 0.11 away.
        // That is the head's radius, so half of each eye stands out; a larger head would swallow
        // them.
        Shape(v, side < 0 ? "EyeLeft" : "EyeRight", ProceduralMesh::Sphere(0.016f, 8, 6), dark,
              Vector3(side * 0.04f, 0.15f, -0.1f));
        // The angle takes the sign of the side, so the arms mirror each other: their upper ends
        // lean in to the body and their lower ends spread outwards.
        Shape(v, side < 0 ? "ArmLeft" : "ArmRight", ProceduralMesh::Capsule(0.045f, 0.18f, 10, 4), coat,
              Vector3(side * 0.15f, -0.05f, -0.02f), Vector3(0.0f, 0.0f, side * 40.0f));
    }
    Shape(v, "Snout", ProceduralMesh::Sphere(0.045f, 12, 8), Paint(Color(1.0f, 0.92f, 0.8f, 1.0f)),
          Vector3(0.0f, 0.11f, -0.09f));
    Shape(v, "Nose", ProceduralMesh::Sphere(0.018f, 8, 6), dark, Vector3(0.0f, 0.12f, -0.13f));
    // A plush to hug, the baby's too.
    AddWearable(it, {.baby = true, .inHand = {.position = kInFrontOfTheHand, .scale = Vector3(0.6f)}});
    return it;
}

Interactable* MakeDrum(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Drum", .mass = 0.5f, .size = Vector3(0.36f, 0.26f, 0.36f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Shell", ProceduralMesh::Cylinder(0.18f, 0.24f),
          Pattern(ProceduralTexture::Stripes(Color(1.0f, 0.4f, 0.4f, 1.0f), kPropWhite, 4)), Vector3(0.0f));
    // The skin is slightly wider than the shell, 0.185 against 0.18, and straddles its top at
    // 0.12, so it covers the shell's edge instead of sharing a surface with it.
    Shape(v, "Skin", ProceduralMesh::Cylinder(0.185f, 0.03f), Paint(Color(1.0f, 0.96f, 0.85f, 1.0f)),
          Vector3(0.0f, 0.12f, 0.0f));
    return it;
}

// Modelled lying along x, with the ball at the +x end; the quarter turn in the hand pose relies on
// this to bring the ball to the top.
Interactable* MakeRattle(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Rattle", .mass = 0.2f, .size = Vector3(0.34f, 0.12f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    // Turned on its side, the handle runs from x -0.15 to 0.05, and the ball begins at 0.04, so
    // the two overlap by 0.01 and look joined.
    Shape(v, "Handle", ProceduralMesh::Cylinder(0.025f, 0.2f, 10), Paint(Color(1.0f, 0.8f, 0.35f, 1.0f)),
          Vector3(-0.05f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    Shape(v, "RattleBall", ProceduralMesh::Sphere(0.06f), Paint(Color(1.0f, 0.5f, 0.7f, 1.0f)),
          Vector3(0.1f, 0.0f, 0.0f));
    // Shaken by the baby too; upright in the hand, its ball on top.
    AddWearable(it, {.baby = true,
                     .inHand = {.position = kInFrontOfTheHand + Vector3(0.0f, 0.05f, 0.0f),
                                .rotation = Vector3(0.0f, 0.0f, 90.0f),
                                .scale = Vector3(0.8f)}});
    return it;
}

Interactable* MakeGuitar(RoomParts& room, const Vector3& position) {
    // Standing on its bottom, the strings towards the camera.
    Interactable* it = MakeDraggable(room, {.name = "Guitar", .mass = 0.6f, .size = Vector3(0.4f, 0.95f, 0.14f)}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr wood = Paint(Color(0.95f, 0.55f, 0.3f, 1.0f));
    const MaterialPtr dark = Paint(Color(0.35f, 0.22f, 0.18f, 1.0f));
    const Vector3 facing{90.0f, 0.0f, 0.0f};  // a cylinder's caps towards the camera
    // The two rounds overlap between y -0.185 and -0.08, which gives the body its waist. The lower
    // one ends at -0.46, just inside the 0.95 high body.
    Shape(v, "Lower", ProceduralMesh::Cylinder(0.19f, 0.12f, 28), wood, Vector3(0.0f, -0.27f, 0.0f), facing);
    Shape(v, "Upper", ProceduralMesh::Cylinder(0.145f, 0.12f, 28), wood, Vector3(0.0f, -0.04f, 0.0f), facing);
    // The wood's front is at z -0.06 and the hole's at -0.067, so the hole is not hidden in the
    // wood. The strings come to -0.068, barely in front of it, so move these depths together.
    Shape(v, "SoundHole", ProceduralMesh::Cylinder(0.06f, 0.01f, 20), dark, Vector3(0.0f, -0.12f, -0.062f), facing);
    Block(v, "Bridge", Vector3(0.14f, 0.03f, 0.02f), dark, Vector3(0.0f, -0.32f, -0.065f), 0.008f);
    Block(v, "Neck", Vector3(0.07f, 0.36f, 0.05f), Paint(Color(0.6f, 0.38f, 0.25f, 1.0f)), Vector3(0.0f, 0.27f, -0.02f),
          0.015f);
    Block(v, "Headstock", Vector3(0.1f, 0.11f, 0.05f), dark, Vector3(0.0f, 0.415f, -0.02f), 0.025f);
    // Gives x -0.02, 0 and 0.02, all within the neck's half width of 0.035; more strings would
    // need a closer spacing.
    for (int i = 0; i < 3; ++i)
        Block(v, "String" + std::to_string(i), Vector3(0.006f, 0.62f, 0.006f), Paint(kPropWhite),
              Vector3(-0.02f + 0.02f * static_cast<float>(i), 0.02f, -0.065f), 0.0f);
    AddWearable(it, {.inHand = kGuitarHeld});
    it->gameObject()->AddComponent<Guitar>();
    return it;
}

// The duck is seen from its side and looks towards -x. Its kind is BATH_TOY, where the other toys
// here are PLUSH or keep the design's default.
Interactable* MakeRubberDuck(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room,
        {.name = "RubberDuck", .type = InteractableType::BATH_TOY, .mass = 0.2f, .size = Vector3(0.26f, 0.24f, 0.2f)},
        position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr yellow = Paint(Color(1.0f, 0.88f, 0.25f, 1.0f));
    Shape(v, "Body", ProceduralMesh::Sphere(0.11f), yellow, Vector3(0.0f, -0.05f, 0.0f));
    Shape(v, "Head", ProceduralMesh::Sphere(0.07f), yellow, Vector3(-0.05f, 0.06f, 0.0f));
    // The quarter turn about z swings the cone's tip from up to -x, away from the head.
    Shape(v, "Beak", ProceduralMesh::Cone(0.03f, 0.07f, 12), Paint(Color(1.0f, 0.55f, 0.2f, 1.0f)),
          Vector3(-0.13f, 0.05f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    // There is one eye, on the -z side that faces the camera; a duck shown from behind would need
    // a second at positive z.
    Shape(v, "Eye", ProceduralMesh::Sphere(0.012f, 8, 6), Paint(Color(0.1f, 0.1f, 0.15f, 1.0f)),
          Vector3(-0.08f, 0.09f, -0.05f));
    return it;
}

}  // namespace content
