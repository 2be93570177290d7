// Hats and the crown: head wear only. Each is built round its root at the middle of its
// height; worn, the root sits a little above the top of the head (the head pivot) so the brim
// closes over the hair and the crown of the hat shows whole.
#include <cmath>

#include "content/house/props/PropKit.h"
#include "content/house/props/Wearables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

const Color kGold{1.0f, 0.8f, 0.25f, 1.0f};
const Color kStraw{0.98f, 0.86f, 0.55f, 1.0f};

// The brim sits this far below the top of the head (scene units): about a third of an adult's
// head radius, low enough to hide the hair line from the camera above.
constexpr float kBrimBelowTop = 0.07f;

// A hat of height `height` worn with its underside kBrimBelowTop under the head pivot.
WearableDesign HatDesign(float height) {
    return {.head = true, .hand = false, .onHead = {.position = Vector3(0.0f, height * 0.5f - kBrimBelowTop, 0.0f)}};
}

}  // namespace

Interactable* MakeCap(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    const Vector3 size{0.44f, 0.2f, 0.5f};
    Interactable* it = MakeDraggable(room, {.name = std::move(name), .mass = 0.2f, .size = size}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr cloth = Paint(color);
    Block(v, "Dome", Vector3(0.42f, 0.16f, 0.42f), cloth, Vector3(0.0f, -0.015f, 0.03f), 0.07f);
    Shape(v, "Top", ProceduralMesh::Sphere(0.2f, 24, 12), cloth, Vector3(0.0f, 0.045f, 0.03f))
        ->transform()
        ->SetLocalScale(Vector3(1.0f, 0.4f, 1.0f));  // a low round crown, not a box
    // The peak points to the front, towards the camera.
    Block(v, "Peak", Vector3(0.34f, 0.035f, 0.2f), cloth, Vector3(0.0f, -0.08f, -0.17f), 0.015f);
    Shape(v, "Button", ProceduralMesh::Sphere(0.04f, 12, 8), Paint(Color(1.0f, 0.85f, 0.35f, 1.0f)),
          Vector3(0.0f, 0.125f, 0.03f));
    Block(v, "Band", Vector3(0.43f, 0.05f, 0.43f), Paint(Color(1.0f, 0.85f, 0.35f, 1.0f)), Vector3(0.0f, -0.065f, 0.03f),
          0.02f);
    AddWearable(it, HatDesign(size.y));
    return it;
}

Interactable* MakeSunHat(RoomParts& room, const Vector3& position) {
    const Vector3 size{0.66f, 0.2f, 0.66f};
    Interactable* it = MakeDraggable(room, {.name = "SunHat", .mass = 0.2f, .size = size}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr straw = Pattern(ProceduralTexture::Checks(kStraw, Color(0.92f, 0.78f, 0.46f, 1.0f), 8));
    Shape(v, "Brim", ProceduralMesh::Cylinder(0.33f, 0.03f, 32), straw, Vector3(0.0f, -0.085f, 0.0f));
    Block(v, "Top", Vector3(0.4f, 0.17f, 0.4f), straw, Vector3(0.0f, 0.015f, 0.0f), 0.08f);
    Shape(v, "Ribbon", ProceduralMesh::Cylinder(0.205f, 0.05f, 32), Paint(Color(1.0f, 0.45f, 0.55f, 1.0f)),
          Vector3(0.0f, -0.045f, 0.0f));
    // A daisy on the front of the ribbon.
    const Vector3 flower{0.1f, -0.04f, -0.2f};
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.2566f;  // a fifth of a turn, radians
        Shape(v, "Petal" + std::to_string(i), ProceduralMesh::Sphere(0.025f, 10, 6), Paint(kPropWhite),
              flower + Vector3(std::cos(a) * 0.035f, std::sin(a) * 0.035f, 0.0f));
    }
    Shape(v, "FlowerHeart", ProceduralMesh::Sphere(0.022f, 10, 6), Paint(Color(1.0f, 0.85f, 0.2f, 1.0f)),
          flower + Vector3(0.0f, 0.0f, -0.015f));
    AddWearable(it, HatDesign(size.y));
    return it;
}

Interactable* MakePartyHat(RoomParts& room, const Vector3& position) {
    const Vector3 size{0.34f, 0.44f, 0.34f};
    Interactable* it = MakeDraggable(room, {.name = "PartyHat", .mass = 0.2f, .size = size}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr paper =
        Pattern(ProceduralTexture::Dots(Color(0.55f, 0.4f, 0.95f, 1.0f), Color(1.0f, 0.9f, 0.35f, 1.0f), 4, 0.25f));
    Shape(v, "Cone", ProceduralMesh::Cone(0.17f, 0.38f, 24), paper, Vector3(0.0f, -0.03f, 0.0f));
    Shape(v, "Rim", ProceduralMesh::Torus(0.165f, 0.025f, 24, 8), Paint(kPropWhite), Vector3(0.0f, -0.21f, 0.0f));
    Shape(v, "Pompom", ProceduralMesh::Sphere(0.055f, 14, 10), Paint(Color(1.0f, 0.45f, 0.5f, 1.0f)),
          Vector3(0.0f, 0.17f, 0.0f));
    // Its cone is narrower than a head: worn, it sits on top and a little higher.
    WearableDesign design = HatDesign(size.y);
    design.onHead.position.y += 0.04f;
    AddWearable(it, design);
    return it;
}

Interactable* MakeCrown(RoomParts& room, const Vector3& position) {
    const Vector3 size{0.44f, 0.24f, 0.44f};
    Interactable* it = MakeDraggable(room, {.name = "Crown", .mass = 0.2f, .size = size}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr gold = Paint(kGold);
    Shape(v, "Band", ProceduralMesh::Cylinder(0.2f, 0.12f, 32), gold, Vector3(0.0f, -0.06f, 0.0f));
    Shape(v, "Rim", ProceduralMesh::Torus(0.2f, 0.025f, 32, 8), gold, Vector3(0.0f, -0.115f, 0.0f));
    constexpr int kPoints = 7;
    for (int i = 0; i < kPoints; ++i) {
        const float a = static_cast<float>(i) * 6.2832f / kPoints;  // radians round the band
        const Vector3 at{std::sin(a) * 0.185f, 0.04f, -std::cos(a) * 0.185f};
        Shape(v, "Point" + std::to_string(i), ProceduralMesh::Cone(0.055f, 0.14f, 12), gold, at);
        Shape(v, "Pearl" + std::to_string(i), ProceduralMesh::Sphere(0.028f, 10, 8), Paint(kPropWhite),
              at + Vector3(0.0f, 0.08f, 0.0f));
    }
    // Jewels on the front of the band.
    const Color jewels[] = {Color(1.0f, 0.3f, 0.35f, 1.0f), Color(0.3f, 0.6f, 1.0f, 1.0f), Color(0.35f, 0.85f, 0.45f, 1.0f)};
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i - 1) * 0.6f;
        Shape(v, "Jewel" + std::to_string(i), ProceduralMesh::Sphere(0.032f, 12, 8), Paint(jewels[i]),
              Vector3(std::sin(a) * 0.205f, -0.06f, -std::cos(a) * 0.205f));
    }
    AddWearable(it, HatDesign(size.y));
    return it;
}

}  // namespace content
