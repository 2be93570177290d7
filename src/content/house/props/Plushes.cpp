/*
 * Builds the cuddly toys from simple shapes. MakePlush makes the shared part, a soft capsule body
 * that can be held in the hand, and each public maker then adds its own animal's shapes to the
 * view and returns the same prop. The face looks towards -z, so eyes, nose and trunk have negative
 * z and the bunny's tail positive. Left and right parts come from one loop over a side of -1 or 1.
 */
#include "content/house/props/Plushes.h"

#include "content/house/props/PropKit.h"
#include "content/house/props/Wearables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

const Vector3 kInFrontOfTheHand{0.0f, 0.0f, -0.06f};
const Color kEyes{0.25f, 0.18f, 0.15f, 1.0f};

// Both animals share this body size and mass, so a change here alters how each is picked up and
// carried, while their drawn shapes stay as they are. In the hand the toy is shown at 0.6 of its
// size: 0.46 tall becomes about 0.28.
Interactable* MakePlush(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = std::move(name),
                                      .type = InteractableType::PLUSH,
                                      .mass = 0.35f,
                                      .shape = BodyShape::Capsule,
                                      .size = Vector3(0.32f, 0.46f, 0.28f)},
                                     position);
    AddWearable(it, {.baby = true, .inHand = {.position = kInFrontOfTheHand, .scale = Vector3(0.6f)}});
    return it;
}

// Here `apart` is the distance from the middle to each eye, so 0.04 leaves 0.08 between them. The
// depth is fixed at -0.1, which suits heads of about 0.105 to 0.12 radius; a much larger head
// would swallow the eyes.
void Eyes(platform::Transform* v, float y, float apart) {
    const MaterialPtr dark = Paint(kEyes);
    for (float side : {-1.0f, 1.0f})
        Shape(v, side < 0 ? "EyeLeft" : "EyeRight", ProceduralMesh::Sphere(0.016f, 8, 6), dark, Vector3(side * apart, y, -0.1f));
}

}  // namespace

Interactable* MakeBunny(RoomParts& room, std::string name, const Vector3& position, const Color& fur) {
    Interactable* it = MakePlush(room, std::move(name), position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr coat = Paint(fur);
    const MaterialPtr pink = Paint(Color(1.0f, 0.75f, 0.82f, 1.0f));
    Shape(v, "Tummy", ProceduralMesh::Sphere(0.14f), coat, Vector3(0.0f, -0.1f, 0.0f));
    Shape(v, "Head", ProceduralMesh::Sphere(0.105f), coat, Vector3(0.0f, 0.1f, 0.0f));
    for (float side : {-1.0f, 1.0f}) {
        // The tilt changes sign with the side, so the ears lean away from each other.
        platform::GameObject* ear = Shape(v, side < 0 ? "EarLeft" : "EarRight", ProceduralMesh::Capsule(0.035f, 0.2f, 10, 4), coat,
                                          Vector3(side * 0.05f, 0.25f, 0.0f), Vector3(0.0f, 0.0f, -side * 12.0f));
        // A child of the ear, so it takes on the same tilt. It sits forward enough to reach z
        // -0.043, past the ear's own -0.035; any further back and the pink would sink into the
        // fur.
        Shape(ear->transform(), "Inside", ProceduralMesh::Capsule(0.018f, 0.14f, 8, 4), pink, Vector3(0.0f, 0.0f, -0.025f));
        Shape(v, side < 0 ? "FootLeft" : "FootRight", ProceduralMesh::Sphere(0.05f, 12, 8), coat, Vector3(side * 0.08f, -0.21f, -0.06f));
    }
    Eyes(v, 0.12f, 0.04f);
    Shape(v, "Nose", ProceduralMesh::Sphere(0.018f, 8, 6), pink, Vector3(0.0f, 0.08f, -0.1f));
    Shape(v, "Tail", ProceduralMesh::Sphere(0.045f, 10, 8), Paint(kPropWhite), Vector3(0.0f, -0.14f, 0.13f));
    return it;
}

Interactable* MakeElephant(RoomParts& room, std::string name, const Vector3& position, const Color& skin) {
    Interactable* it = MakePlush(room, std::move(name), position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr coat = Paint(skin);
    Shape(v, "Tummy", ProceduralMesh::Sphere(0.15f), coat, Vector3(0.0f, -0.08f, 0.0f));
    Shape(v, "Head", ProceduralMesh::Sphere(0.12f), coat, Vector3(0.0f, 0.12f, 0.0f));
    for (float side : {-1.0f, 1.0f}) {
        // Turned 90 degrees about x so the flat disc faces forward like an ear.
        platform::GameObject* ear = Shape(v, side < 0 ? "EarLeft" : "EarRight", ProceduralMesh::Cylinder(0.09f, 0.02f, 16), coat,
                                          Vector3(side * 0.13f, 0.14f, 0.01f), Vector3(90.0f, 0.0f, 0.0f));
        // The turn about x leaves the x axis alone, so this narrows the ear from 0.18 to 0.144
        // across and keeps its full height.
        ear->transform()->SetLocalScale(Vector3(0.8f, 1.0f, 1.0f));
    }
    Shape(v, "Trunk", ProceduralMesh::Capsule(0.035f, 0.16f, 10, 4), coat, Vector3(0.0f, 0.04f, -0.12f), Vector3(-30.0f, 0.0f, 0.0f));
    Eyes(v, 0.16f, 0.05f);
    Shape(v, "Bow", ProceduralMesh::Torus(0.05f, 0.015f, 16, 6), Paint(Color(1.0f, 0.5f, 0.6f, 1.0f)), Vector3(0.0f, 0.0f, -0.1f));
    return it;
}

}  // namespace content
