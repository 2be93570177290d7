// Body wear: the backpack, which everyone but the baby carries on the front of the chest where
// it shows, and the baby's bib, which hangs from the baby's head pivot (the baby has no lap)
// down under its chin.
#include "content/house/props/PropKit.h"
#include "content/house/props/Wearables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

// From the baby's head pivot (the top of its head) to the middle of the bib under its chin,
// and out in front of its tummy; see Baby.cpp's head radius (0.165) and body (0.15).
const Vector3 kBibUnderTheChin{0.0f, -0.36f, -0.17f};
// The bib is built lying flat; worn, it stands up facing the camera.
const Vector3 kBibStandsUp{-90.0f, 0.0f, 0.0f};
// The backpack on the chest (the body pivot is on the front of the chest), its pocket outward.
const Vector3 kPackOnTheChest{0.0f, -0.04f, -0.1f};

}  // namespace

Interactable* MakeBackpack(RoomParts& room, const Vector3& position) {
    const Vector3 size{0.38f, 0.42f, 0.2f};
    Interactable* it = MakeDraggable(room, {.name = "Backpack", .mass = 0.5f, .size = size}, position);
    platform::Transform* v = ViewOf(it);
    const Color red{0.95f, 0.4f, 0.3f, 1.0f};
    Block(v, "Bag", Vector3(0.36f, 0.4f, 0.18f), Paint(red), Vector3(0.0f), 0.08f);
    Block(v, "Flap", Vector3(0.37f, 0.14f, 0.19f), Paint(Color(1.0f, 0.75f, 0.3f, 1.0f)), Vector3(0.0f, 0.14f, -0.005f),
          0.06f);
    Block(v, "Pocket", Vector3(0.24f, 0.14f, 0.06f),
          Pattern(ProceduralTexture::Stars(Color(0.35f, 0.6f, 1.0f, 1.0f), kPropWhite, 3, 64)),
          Vector3(0.0f, -0.07f, -0.1f), 0.03f);
    Shape(v, "Handle", ProceduralMesh::Torus(0.05f, 0.015f, 16, 6), Paint(Color(0.3f, 0.3f, 0.35f, 1.0f)),
          Vector3(0.0f, 0.215f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    for (float side : {-1.0f, 1.0f})
        Block(v, side < 0 ? "StrapLeft" : "StrapRight", Vector3(0.05f, 0.36f, 0.03f),
              Paint(Color(0.3f, 0.3f, 0.35f, 1.0f)), Vector3(side * 0.11f, 0.0f, 0.1f), 0.012f);
    AddWearable(it, {.hand = false, .body = true, .onBody = {.position = kPackOnTheChest}});
    return it;
}

Interactable* MakeBib(RoomParts& room, const Vector3& position) {
    const Vector3 size{0.26f, 0.04f, 0.24f};
    Interactable* it = MakeDraggable(room, {.name = "Bib", .mass = 0.2f, .size = size}, position);
    platform::Transform* v = ViewOf(it);
    // Lying flat, its top face up; its neck edge at +z (the top once it stands up).
    const MaterialPtr cloth =
        Pattern(ProceduralTexture::Dots(Color(1.0f, 0.93f, 0.6f, 1.0f), Color(1.0f, 0.6f, 0.65f, 1.0f), 3, 0.2f));
    Block(v, "Cloth", Vector3(0.24f, 0.025f, 0.2f), cloth, Vector3(0.0f, 0.0f, -0.01f), 0.08f);
    Block(v, "Trim", Vector3(0.2f, 0.03f, 0.04f), Paint(Color(1.0f, 0.55f, 0.6f, 1.0f)), Vector3(0.0f, 0.0f, 0.1f),
          0.015f);
    Shape(v, "Duck", ProceduralMesh::Sphere(0.035f, 12, 8), Paint(Color(1.0f, 0.85f, 0.25f, 1.0f)),
          Vector3(0.0f, 0.015f, -0.03f));
    AddWearable(it, {.hand = false,
                     .body = true,
                     .baby = true,
                     .onBody = {.position = kBibUnderTheChin, .rotation = kBibStandsUp}});
    return it;
}

}  // namespace content
