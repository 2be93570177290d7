/*
 * Builds household objects, each a single draggable with a few primitives on its view. A pair of
 * slippers or shoes is one Interactable with two mirrored halves, so it moves as a pair. Along z,
 * the negative side is the front, where the slippers' pompoms sit.
 */
#include "content/house/props/HomeThings.h"

#include "content/house/props/PropKit.h"

namespace content {

Interactable* MakeBook(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it =
        MakeDraggable(room, {.name = std::move(name), .mass = 0.4f, .size = Vector3(0.36f, 0.08f, 0.26f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Cover", Vector3(0.36f, 0.08f, 0.26f), Paint(color), Vector3(0.0f), 0.015f);
    // The pages are 0.005 deeper than the cover and so show on the two long sides. Along x they
    // span -0.155 to 0.175 and stay inside the cover's 0.18 on either end.
    Block(v, "Pages", Vector3(0.33f, 0.06f, 0.265f), Paint(Color(1.0f, 0.98f, 0.9f, 1.0f)), Vector3(0.01f, 0.0f, 0.0f),
          0.005f);
    return it;
}

Interactable* MakeCushion(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Cushion", .mass = 0.3f, .size = Vector3(0.45f, 0.4f, 0.16f), .backHome = true}, position);
    auto material = Pattern(ProceduralTexture::Dots(Color(1.0f, 0.75f, 0.3f, 1.0f), kPropWhite, 3, 0.25f));
    Block(ViewOf(it), "Pad", Vector3(0.45f, 0.4f, 0.16f), material, Vector3(0.0f), 0.07f);
    return it;
}

Interactable* MakeSlippers(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Slippers", .mass = 0.3f, .size = Vector3(0.34f, 0.1f, 0.32f)}, position);
    platform::Transform* v = ViewOf(it);
    // The sign mirrors the x position and picks the part names. Centres at 0.085 with a width of
    // 0.14 leave a gap of 0.03 between the slippers.
    for (float side : {-1.0f, 1.0f}) {
        Block(v, side < 0 ? "Left" : "Right", Vector3(0.14f, 0.08f, 0.3f), Paint(Color(0.55f, 0.8f, 1.0f, 1.0f)),
              Vector3(side * 0.085f, 0.0f, 0.0f), 0.04f);
        Shape(v, side < 0 ? "PomLeft" : "PomRight", ProceduralMesh::Sphere(0.04f, 10, 8), Paint(kPropWhite),
              Vector3(side * 0.085f, 0.05f, -0.1f));
    }
    return it;
}

Interactable* MakeShoes(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Shoes", .mass = 0.5f, .size = Vector3(0.36f, 0.14f, 0.32f)}, position);
    platform::Transform* v = ViewOf(it);
    for (float side : {-1.0f, 1.0f}) {
        Block(v, side < 0 ? "Left" : "Right", Vector3(0.15f, 0.1f, 0.3f), Paint(Color(0.85f, 0.35f, 0.3f, 1.0f)),
              Vector3(side * 0.09f, -0.02f, 0.0f), 0.04f);
        // Raises the back of the shoe: the block starts at y 0.02, just under the main block's top
        // at 0.03, and ends flush with its back edge at z 0.15.
        Block(v, side < 0 ? "HeelLeft" : "HeelRight", Vector3(0.15f, 0.06f, 0.1f),
              Paint(Color(0.85f, 0.35f, 0.3f, 1.0f)), Vector3(side * 0.09f, 0.05f, 0.1f), 0.03f);
    }
    return it;
}

Interactable* MakeRemote(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "RemoteControl", .mass = 0.2f, .size = Vector3(0.1f, 0.05f, 0.3f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Case", Vector3(0.1f, 0.05f, 0.3f), Paint(Color(0.3f, 0.32f, 0.4f, 1.0f)), Vector3(0.0f), 0.02f);
    // Centred on the top face of the case, so half of the ball stands out as a button.
    Shape(v, "RedButton", ProceduralMesh::Sphere(0.02f, 8, 6), Paint(Color(1.0f, 0.3f, 0.3f, 1.0f)),
          Vector3(0.0f, 0.025f, -0.09f));
    return it;
}

}  // namespace content
