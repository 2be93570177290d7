/*
 * Builds the cups, glasses and jugs and the liquid inside them. Wall makes the open side and
 * Liquid the contents; MakeVessel and MakeJug both use them, then hand the liquid's group to the
 * component that works with it. The group's origin is on the vessel's floor, so a change of its Y
 * scale moves the surface and not the foot. A vessel also gets a trigger box with the receiver for
 * what a jug pours.
 */
#include "content/house/props/DrinkLooks.h"

#include <cmath>
#include <vector>

#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableDrinkable.h"
#include "interaction/InteractableServing.h"
#include "interaction/Jug.h"
#include "interaction/ServingReceiver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

constexpr float kWall = 0.012f;       // wall thickness of cups, glasses and jugs
constexpr float kPourTilt = 75.0f;    // degrees a jug tips while pouring
// The box a jug must be held over (as seen from the camera) to pour into a glass.
const Vector3 kPourBox{0.34f, 0.42f, 0.34f};

// A round wall of `radius` and `height` open at the top: a ring with a hair-thin slit, so it is
// one simple outline, extruded upwards.
platform::GameObject* Wall(platform::Transform* parent, const char* name, float radius, float height,
                           const MaterialPtr& material, const Vector3& centre) {
    constexpr int kSteps = 28;
    // The gap is 0.02 on each side of angle 0, so 0.04 in all, about 0.003 wide at radius 0.075.
    // Closed up, the first and last points would meet and the outline would touch itself.
    constexpr float kSlit = 0.02f;  // radians
    std::vector<Vector2> ring;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = kSlit + (6.2831853f - 2.0f * kSlit) * static_cast<float>(i) / kSteps;
        ring.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    // The inner edge runs backwards so that the outline goes round the wall without crossing
    // itself: 29 points out, 29 back. The radius has to be greater than kWall, or the inner edge
    // shrinks to nothing or turns over.
    for (int i = kSteps; i >= 0; --i) {
        const float a = kSlit + (6.2831853f - 2.0f * kSlit) * static_cast<float>(i) / kSteps;
        ring.emplace_back((radius - kWall) * std::cos(a), (radius - kWall) * std::sin(a));
    }
    // The slit faces away from the viewer (+Z) once the outline is stood up.
    return Shape(parent, name, ProceduralMesh::Extrude(ring, height), material, centre, Vector3(90.0f, -90.0f, 0.0f));
}

// The liquid: a group standing on the vessel's bottom whose height scale is the level, with one
// look per drink, only the one poured shown.
platform::Transform* Liquid(platform::Transform* view, float radius, float bottom, float depth,
                            const VesselDesign* vessel, DrinkTypes shown, platform::GameObject* looks[3]) {
    platform::Transform* group = Group(view, "Content", Vector3(0.0f, bottom, 0.0f))->transform();
    const DrinkTypes drinks[3] = {DrinkTypes::WATER, DrinkTypes::JUICE, DrinkTypes::TEA};
    const char* names[3] = {"Water", "Juice", "Tea"};
    // No vessel means a jug: all three pass here, but the test in the loop then keeps just the
    // drink shown. A vessel gets a look for each drink it allows, hidden unless it is the one
    // shown. With the default design and NONE, Water and Juice are built hidden and Tea stays
    // null.
    const bool has[3] = {!vessel || vessel->water, !vessel || vessel->juice, !vessel || vessel->tea};
    for (int i = 0; i < 3; ++i) {
        // Callers pass an uninitialised array, so a skipped drink has to be set to null here.
        looks[i] = nullptr;
        if (!has[i] || (!vessel && drinks[i] != shown)) continue;
        // The extra 0.002 keeps the liquid off the wall's inner face: at radius 0.075 that face is
        // at 0.063 and the liquid ends at 0.061.
        looks[i] = Shape(group, names[i], ProceduralMesh::Cylinder(radius - kWall - 0.002f, depth, 20),
                         Paint(DrinkColour(drinks[i])), Vector3(0.0f, depth * 0.5f, 0.0f));
        looks[i]->SetActive(drinks[i] == shown);
    }
    return group;
}

}  // namespace

Color DrinkColour(DrinkTypes drink) {
    switch (drink) {
        case DrinkTypes::WATER: return Color(0.98f, 0.98f, 0.96f, 1.0f);  // milk
        case DrinkTypes::JUICE: return Color(1.0f, 0.62f, 0.15f, 1.0f);
        case DrinkTypes::TEA: return Color(0.72f, 0.45f, 0.25f, 1.0f);
        case DrinkTypes::NONE: break;
    }
    // Reached for NONE, and for a drink added later without its own case.
    return Color(1.0f);
}

Interactable* MakeVessel(RoomParts& room, const VesselDesign& d, const Vector3& position) {
    const Vector3 size(d.radius * 2.0f, d.height, d.radius * 2.0f);
    Interactable* it = MakeDraggable(room, {.name = d.name, .type = d.type, .mass = 0.25f, .size = size}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr body = d.colour.a < 1.0f ? Glass(d.colour) : Paint(d.colour);
    Wall(v, "Body", d.radius, d.height, body, Vector3(0.0f));
    Shape(v, "Bottom", ProceduralMesh::Cylinder(d.radius, 0.02f, 24), body, Vector3(0.0f, -d.height * 0.5f + 0.01f, 0.0f));
    if (d.handle)
        Shape(v, "Handle", ProceduralMesh::Torus(d.height * 0.25f, 0.015f, 16, 8), body,
              Vector3(d.radius + 0.01f, 0.0f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));

    platform::GameObject* looks[3];
    // The floor disc is 0.02 thick and the liquid starts on top of it. For height 0.22 that is
    // -0.09, and a full depth of 0.176 ends at 0.086, below the rim at 0.11.
    const float bottom = -d.height * 0.5f + 0.02f;
    platform::Transform* content = Liquid(v, d.radius, bottom, d.height * 0.8f, &d, d.startDrink, looks);
    auto* drinkable = it->gameObject()->AddComponent<InteractableDrinkable>();
    drinkable->contentGroup = content;
    drinkable->waterContent = looks[0];
    drinkable->juiceContent = looks[1];
    drinkable->teaContent = looks[2];
    // startDrink has to be one of the drinks the design allows; otherwise the vessel counts as
    // full with no look showing.
    if (d.startDrink != DrinkTypes::NONE) {
        drinkable->drinkType = d.startDrink;
        drinkable->drinkAmount = InteractableDrinkable::kFull;
    }

    // The box stands on the vessel's base: at height 0.22 its middle is at 0.21 - 0.11 = 0.1 and
    // it spans -0.11 to 0.31, which is 0.2 above the rim.
    platform::GameObject* box = Group(it->transform(), "PourReceiver", Vector3(0.0f, kPourBox.y * 0.5f - d.height * 0.5f, 0.0f));
    box->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    auto* trigger = box->AddComponent<platform::BoxCollider>();
    trigger->SetSize(kPourBox);
    trigger->SetIsTrigger(true);
    auto* receiver = box->AddComponent<ServingReceiver>();
    receiver->interactable = it;
    receiver->isDrink = true;
    return it;
}

Interactable* MakeJug(RoomParts& room, const JugDesign& d, const Vector3& position) {
    constexpr float kRadius = 0.09f;
    constexpr float kHeight = 0.3f;
    Interactable* it = MakeDraggable(room,
                                     {.name = d.name,
                                      .type = InteractableType::JUG,
                                      .mass = 0.5f,
                                      .size = Vector3(kRadius * 2.0f, kHeight + 0.06f, kRadius * 2.0f),
                                      .backHome = true},
                                     position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr glass = Glass(d.body);
    const MaterialPtr trim = Paint(d.trim);
    Wall(v, "Body", kRadius, kHeight, glass, Vector3(0.0f, -0.03f, 0.0f));
    Shape(v, "Bottom", ProceduralMesh::Cylinder(kRadius, 0.02f, 24), glass, Vector3(0.0f, -kHeight * 0.5f - 0.02f, 0.0f));
    Shape(v, "Rim", ProceduralMesh::Torus(kRadius - kWall * 0.5f, 0.012f, 24, 6), trim, Vector3(0.0f, kHeight * 0.5f - 0.03f, 0.0f));
    Shape(v, "Spout", ProceduralMesh::Cone(0.03f, 0.07f, 12), trim, Vector3(-kRadius - 0.01f, kHeight * 0.5f - 0.04f, 0.0f),
          Vector3(0.0f, 0.0f, 60.0f));
    Shape(v, "Handle", ProceduralMesh::Torus(0.07f, 0.016f, 16, 8), trim, Vector3(kRadius + 0.02f, 0.0f, 0.0f),
          Vector3(90.0f, 0.0f, 0.0f));

    platform::GameObject* looks[3];
    // The floor disc's top is at -0.16, where the liquid starts; at full scale it ends at -0.16 +
    // 0.255 = 0.095, under the wall's top at 0.12.
    platform::Transform* content = Liquid(v, kRadius, -kHeight * 0.5f - 0.01f, kHeight * 0.85f, nullptr, d.drink, looks);
    auto* serving = it->gameObject()->AddComponent<InteractableServing>();
    serving->drinkType = d.drink;
    // Tipped towards its spout, on the left.
    serving->ServingRotation = Vector3(0.0f, 0.0f, kPourTilt);
    auto* jug = it->gameObject()->AddComponent<Jug>();
    jug->JugContent = content->gameObject();
    return it;
}

}  // namespace content
