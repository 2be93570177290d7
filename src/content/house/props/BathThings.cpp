#include "content/house/props/BathThings.h"

#include "content/house/props/PropKit.h"

namespace content {

Interactable* MakeTowel(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Towel", .mass = 0.3f, .size = Vector3(0.4f, 0.14f, 0.3f)}, position);
    auto material = Pattern(ProceduralTexture::Stripes(Color(0.45f, 0.8f, 0.75f, 1.0f), kPropWhite, 3, false));
    Block(ViewOf(it), "Folded", Vector3(0.4f, 0.14f, 0.3f), material, Vector3(0.0f), 0.05f);
    return it;
}

Interactable* MakeSoap(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Soap", .mass = 0.2f, .size = Vector3(0.18f, 0.08f, 0.12f)}, position);
    Block(ViewOf(it), "Bar", Vector3(0.18f, 0.08f, 0.12f), Paint(Color(1.0f, 0.7f, 0.85f, 1.0f)), Vector3(0.0f),
          0.035f);
    return it;
}

Interactable* MakeToiletPaper(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room,
        {.name = "ToiletPaper", .type = InteractableType::PAPER_ROLL, .mass = 0.2f, .size = Vector3(0.2f, 0.2f, 0.2f)},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Roll", ProceduralMesh::Cylinder(0.1f, 0.2f), Paint(kPropWhite), Vector3(0.0f));
    Shape(v, "Core", ProceduralMesh::Cylinder(0.035f, 0.202f, 12), Paint(Color(0.8f, 0.65f, 0.45f, 1.0f)),
          Vector3(0.0f));
    return it;
}

}  // namespace content
