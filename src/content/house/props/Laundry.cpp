#include "content/house/props/Laundry.h"

#include "content/house/props/PropKit.h"

namespace content {

Interactable* MakeShirt(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "Shirt",
                                      .type = InteractableType::WASHINGMACHINE_CLOTHES,
                                      .mass = 0.2f,
                                      .size = Vector3(0.44f, 0.1f, 0.34f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr cloth = Pattern(ProceduralTexture::Dots(Color(0.55f, 0.75f, 1.0f, 1.0f), kPropWhite, 4, 0.2f));
    Block(v, "Body", Vector3(0.3f, 0.08f, 0.34f), cloth, Vector3(0.0f), 0.03f);
    Block(v, "Sleeves", Vector3(0.44f, 0.07f, 0.12f), cloth, Vector3(0.0f, 0.0f, 0.1f), 0.03f);
    return it;
}

Interactable* MakeDetergent(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "Detergent",
                                      .type = InteractableType::WASHINGMACHINE_DETERGENT,
                                      .mass = 0.6f,
                                      .size = Vector3(0.2f, 0.34f, 0.14f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Bottle", Vector3(0.2f, 0.28f, 0.14f), Paint(Color(0.5f, 0.4f, 0.95f, 1.0f)), Vector3(0.0f, -0.03f, 0.0f),
          0.05f);
    Shape(v, "Cap", ProceduralMesh::Cylinder(0.04f, 0.06f, 12), Paint(Color(1.0f, 0.85f, 0.3f, 1.0f)),
          Vector3(0.0f, 0.14f, 0.0f));
    Block(v, "Label", Vector3(0.14f, 0.1f, 0.145f), Paint(kPropWhite), Vector3(0.0f, -0.03f, 0.0f), 0.02f);
    return it;
}

}  // namespace content
