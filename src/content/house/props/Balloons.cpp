// Balloons: a round balloon on its string, standing on the string's end where it is put. Held,
// the string's end is in the hand and the balloon floats beside the wearer's head.
#include <cmath>

#include "content/house/props/PropKit.h"
#include "content/house/props/Wearables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

constexpr float kHeight = 1.1f;  // from the string's end to the top of the balloon
constexpr float kBalloonRadius = 0.2f;
// Held, it is drawn this much larger, so the balloon floats above the wearer's shoulder, clear
// of its face, with the string's end still in the hand.
constexpr float kHandScale = 1.25f;
constexpr float kLeanBack = 25.0f;  // degrees

}  // namespace

Interactable* MakeBalloon(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it = MakeDraggable(room,
                                     {.name = std::move(name),
                                      .type = InteractableType::BALLOON,
                                      .mass = 0.2f,
                                      .size = Vector3(0.4f, kHeight, 0.4f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    const float top = kHeight * 0.5f;
    const float centre = top - kBalloonRadius * 1.15f;
    platform::GameObject* ball = Shape(v, "Balloon", ProceduralMesh::Sphere(kBalloonRadius, 24, 16), Paint(color),
                                       Vector3(0.0f, centre, 0.0f));
    ball->transform()->SetLocalScale(Vector3(1.0f, 1.15f, 1.0f));  // a little taller than wide
    Shape(v, "Shine", ProceduralMesh::Sphere(0.045f, 10, 8), Paint(Color(1.0f, 1.0f, 1.0f, 1.0f)),
          Vector3(-0.08f, centre + 0.09f, -0.15f));
    const float knot = centre - kBalloonRadius * 1.15f;
    Shape(v, "Knot", ProceduralMesh::Cone(0.04f, 0.06f, 12), Paint(color), Vector3(0.0f, knot - 0.01f, 0.0f));
    const float stringLength = knot + top;
    Shape(v, "String", ProceduralMesh::Cylinder(0.012f, stringLength, 8), Paint(Color(0.95f, 0.95f, 0.95f, 1.0f)),
          Vector3(0.0f, knot - stringLength * 0.5f, 0.0f));
    // Held, the string leans back from the hand by kLeanBack, so the balloon shows over the
    // wearer's head instead of in front of its face; the root sits where that leaves the
    // string's end in the hand.
    const float lean = glm::radians(kLeanBack);
    const float reach = top * kHandScale;
    AddWearable(it, {.inHand = {.position = Vector3(0.0f, reach * std::cos(lean), reach * std::sin(lean)),
                                .rotation = Vector3(kLeanBack, 0.0f, 0.0f),
                                .scale = Vector3(kHandScale)}});
    return it;
}

}  // namespace content
