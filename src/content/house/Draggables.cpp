#include "content/house/Draggables.h"

#include <algorithm>

#include "content/house/House.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;

constexpr float kFriction = 0.6f;
constexpr float kBounce = 0.2f;
constexpr float kTriggerGrowth = 1.15f;   // the overlap trigger is this much larger than the body
constexpr float kBetweenShare = 0.3f;     // the between-objects ball, as a share of the smallest side
constexpr float kTouchGrowth = 1.25f;     // the touch area is a little larger than the look
constexpr float kMinTouchSide = 0.45f;    // so a small finger finds small things

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

platform::PhysicMaterial Surface(float bounce = kBounce) {
    platform::PhysicMaterial surface;
    surface.dynamicFriction = kFriction;
    surface.staticFriction = kFriction;
    surface.bounciness = bounce;
    return surface;
}

platform::Collider* AddBody(platform::GameObject* go, BodyShape shape, const Vector3& size, float growth, bool trigger) {
    platform::Collider* collider = nullptr;
    switch (shape) {
        case BodyShape::Box: {
            auto* box = go->AddComponent<platform::BoxCollider>();
            box->SetSize(size * growth);
            collider = box;
            break;
        }
        case BodyShape::Sphere: {
            auto* sphere = go->AddComponent<platform::SphereCollider>();
            sphere->SetRadius(size.x * 0.5f * growth);
            collider = sphere;
            break;
        }
        case BodyShape::Capsule: {
            auto* capsule = go->AddComponent<platform::CapsuleCollider>();
            const bool lying = size.x > size.y;
            capsule->SetDirection(lying ? 0 : 1);
            capsule->SetRadius(std::min(size.x, size.y) * 0.5f * growth);
            capsule->SetHeight(std::max(size.x, size.y) * growth);
            collider = capsule;
            break;
        }
    }
    collider->SetIsTrigger(trigger);
    if (!trigger) collider->SetMaterial(Surface());
    return collider;
}

float HalfHeight(const DraggableDesign& design) { return (design.shape == BodyShape::Sphere ? design.size.x : design.size.y) * 0.5f; }

}  // namespace

Interactable* MakeDraggable(RoomParts& room, const DraggableDesign& design, const Vector3& position) {
    platform::GameObject* root = Group(room.interactables, design.name, position + Vector3(0.0f, HalfHeight(design), 0.0f));
    root->SetLayer(0);
    auto* interactable = root->AddComponent<Interactable>();
    auto* body = root->AddComponent<platform::Rigidbody>();
    body->SetMass(design.mass);
    // Cups, books and toys keep the pose they were put in, in the hand and where they land, so
    // they fit back where they came from; balls and fruit roll.
    if (design.shape != BodyShape::Sphere) body->SetConstraints(platform::RigidbodyConstraints::FreezeRotation);
    platform::Collider* surface = AddBody(root, design.shape, design.size, 1.0f, false);

    const float smallest = design.shape == BodyShape::Sphere ? design.size.x : std::min({design.size.x, design.size.y, design.size.z});
    platform::GameObject* between = Group(root->transform(), "Between", Vector3(0.0f));
    auto* betweenBall = between->AddComponent<platform::SphereCollider>();
    betweenBall->SetRadius(smallest * kBetweenShare);
    betweenBall->SetMaterial(Surface());

    platform::GameObject* trigger = Group(root->transform(), "Trigger", Vector3(0.0f));
    AddBody(trigger, design.shape, design.size, kTriggerGrowth, true);
    auto* overlap = trigger->AddComponent<BetweenInteractablesTrigger>();

    platform::GameObject* view = Group(root->transform(), "View", Vector3(0.0f));
    const float width = design.size.x;
    const float height = design.shape == BodyShape::Sphere ? design.size.x : design.size.y;
    const float depth = design.shape == BodyShape::Sphere ? design.size.x : design.size.z;
    platform::GameObject* touch = Group(root->transform(), "Touch", Vector3(0.0f, 0.0f, -depth * 0.5f - 0.01f));
    auto* area = touch->AddComponent<platform::BoxTouchArea>();
    area->size = Vector2(std::max(width * kTouchGrowth, kMinTouchSide), std::max(height * kTouchGrowth, kMinTouchSide));
    auto* drag = touch->AddComponent<InteractableDragAndDrop>();
    drag->Interactable = interactable;
    drag->BackToStartingPositionWhenReleased = design.backHome;

    interactable->View = view;
    interactable->Rigidbody = body;
    interactable->TouchCollider = area;
    interactable->SurfaceCollider = surface;
    interactable->BetweenInteractablesCollider = betweenBall;
    interactable->BetweenInteractablesTrigger = overlap;
    interactable->InteractableType = design.type;
    if (room.layout) room.layout->draggables.push_back(interactable);
    return interactable;
}

platform::Transform* ViewOf(Interactable* interactable) { return interactable->View->transform(); }

// ---- Kitchen ----

Interactable* MakeApple(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Apple", InteractableType::FRUIT, 0.2f, BodyShape::Sphere, Vector3(0.26f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Fruit", ProceduralMesh::Sphere(0.13f), Paint(Color(0.95f, 0.25f, 0.25f, 1.0f)), Vector3(0.0f));
    Shape(v, "Stalk", ProceduralMesh::Cylinder(0.012f, 0.08f, 8), Paint(Color(0.45f, 0.3f, 0.15f, 1.0f)), Vector3(0.0f, 0.14f, 0.0f));
    Shape(v, "Leaf", ProceduralMesh::Sphere(0.035f, 10, 6), Paint(Color(0.35f, 0.75f, 0.3f, 1.0f)), Vector3(0.04f, 0.15f, 0.0f));
    return it;
}

Interactable* MakeBanana(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Banana", InteractableType::FRUIT, 0.2f, BodyShape::Box, Vector3(0.4f, 0.12f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Peel", ProceduralMesh::Capsule(0.06f, 0.4f, 12, 6), Paint(Color(1.0f, 0.88f, 0.3f, 1.0f)), Vector3(0.0f),
          Vector3(0.0f, 0.0f, 80.0f));
    Shape(v, "Tip", ProceduralMesh::Sphere(0.025f, 8, 6), Paint(Color(0.45f, 0.33f, 0.2f, 1.0f)), Vector3(0.2f, 0.03f, 0.0f));
    return it;
}

Interactable* MakePear(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Pear", InteractableType::FRUIT, 0.2f, BodyShape::Capsule, Vector3(0.22f, 0.3f, 0.22f)}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr skin = Paint(Color(0.7f, 0.88f, 0.3f, 1.0f));
    Shape(v, "Bottom", ProceduralMesh::Sphere(0.11f), skin, Vector3(0.0f, -0.04f, 0.0f));
    Shape(v, "Top", ProceduralMesh::Sphere(0.075f), skin, Vector3(0.0f, 0.07f, 0.0f));
    Shape(v, "Stalk", ProceduralMesh::Cylinder(0.012f, 0.07f, 8), Paint(Color(0.45f, 0.3f, 0.15f, 1.0f)), Vector3(0.0f, 0.15f, 0.0f));
    return it;
}

Interactable* MakeCup(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it = MakeDraggable(room, {std::move(name), InteractableType::TEACUP, 0.25f, BodyShape::Box, Vector3(0.2f, 0.2f, 0.2f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Body", ProceduralMesh::Cylinder(0.09f, 0.2f), Paint(color), Vector3(0.0f));
    Shape(v, "Tea", ProceduralMesh::Cylinder(0.075f, 0.01f), Paint(Color(0.75f, 0.5f, 0.3f, 1.0f)), Vector3(0.0f, 0.096f, 0.0f));
    Shape(v, "Handle", ProceduralMesh::Torus(0.05f, 0.015f, 16, 8), Paint(color), Vector3(0.1f, 0.0f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    return it;
}

Interactable* MakePlate(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it = MakeDraggable(room, {std::move(name), InteractableType::GENERIC, 0.3f, BodyShape::Box, Vector3(0.42f, 0.05f, 0.42f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Rim", ProceduralMesh::Cylinder(0.21f, 0.04f, 32), Paint(color), Vector3(0.0f));
    Shape(v, "Middle", ProceduralMesh::Cylinder(0.15f, 0.045f, 32), Paint(kWhite), Vector3(0.0f, 0.002f, 0.0f));
    return it;
}

Interactable* MakeMilk(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Milk", InteractableType::JUG, 0.5f, BodyShape::Box, Vector3(0.18f, 0.36f, 0.18f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Carton", Vector3(0.18f, 0.3f, 0.18f), Paint(kWhite), Vector3(0.0f, -0.03f, 0.0f), 0.02f);
    Block(v, "Label", Vector3(0.185f, 0.1f, 0.185f), Paint(Color(0.35f, 0.6f, 1.0f, 1.0f)), Vector3(0.0f, -0.04f, 0.0f), 0.01f);
    Shape(v, "Roof", ProceduralMesh::Extrude({{-0.09f, 0.0f}, {0.09f, 0.0f}, {0.0f, 0.06f}}, 0.18f), Paint(Color(0.35f, 0.6f, 1.0f, 1.0f)),
          Vector3(0.0f, 0.12f, 0.0f));
    return it;
}

// ---- Living room ----

Interactable* MakeBook(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it = MakeDraggable(room, {std::move(name), InteractableType::GENERIC, 0.4f, BodyShape::Box, Vector3(0.36f, 0.08f, 0.26f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Cover", Vector3(0.36f, 0.08f, 0.26f), Paint(color), Vector3(0.0f), 0.015f);
    Block(v, "Pages", Vector3(0.33f, 0.06f, 0.265f), Paint(Color(1.0f, 0.98f, 0.9f, 1.0f)), Vector3(0.01f, 0.0f, 0.0f), 0.005f);
    return it;
}

Interactable* MakeCushion(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Cushion", InteractableType::GENERIC, 0.3f, BodyShape::Box, Vector3(0.45f, 0.4f, 0.16f), true}, position);
    auto material = Pattern(ProceduralTexture::Dots(Color(1.0f, 0.75f, 0.3f, 1.0f), kWhite, 3, 0.25f));
    Block(ViewOf(it), "Pad", Vector3(0.45f, 0.4f, 0.16f), material, Vector3(0.0f), 0.07f);
    return it;
}

Interactable* MakeSlippers(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Slippers", InteractableType::GENERIC, 0.3f, BodyShape::Box, Vector3(0.34f, 0.1f, 0.32f)}, position);
    platform::Transform* v = ViewOf(it);
    for (float side : {-1.0f, 1.0f}) {
        Block(v, side < 0 ? "Left" : "Right", Vector3(0.14f, 0.08f, 0.3f), Paint(Color(0.55f, 0.8f, 1.0f, 1.0f)),
              Vector3(side * 0.085f, 0.0f, 0.0f), 0.04f);
        Shape(v, side < 0 ? "PomLeft" : "PomRight", ProceduralMesh::Sphere(0.04f, 10, 8), Paint(kWhite),
              Vector3(side * 0.085f, 0.05f, -0.1f));
    }
    return it;
}

Interactable* MakeRemote(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"RemoteControl", InteractableType::GENERIC, 0.2f, BodyShape::Box, Vector3(0.1f, 0.05f, 0.3f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Case", Vector3(0.1f, 0.05f, 0.3f), Paint(Color(0.3f, 0.32f, 0.4f, 1.0f)), Vector3(0.0f), 0.02f);
    Shape(v, "RedButton", ProceduralMesh::Sphere(0.02f, 8, 6), Paint(Color(1.0f, 0.3f, 0.3f, 1.0f)), Vector3(0.0f, 0.025f, -0.09f));
    return it;
}

// ---- Play room ----

Interactable* MakeBall(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Ball", InteractableType::GENERIC, 0.3f, BodyShape::Sphere, Vector3(0.4f)}, position);
    it->SurfaceCollider->SetMaterial(Surface(0.6f));
    auto material = Pattern(ProceduralTexture::Stripes(Color(1.0f, 0.35f, 0.35f, 1.0f), Color(1.0f, 0.95f, 0.4f, 1.0f), 3));
    Shape(ViewOf(it), "Sphere", ProceduralMesh::Sphere(0.2f), material, Vector3(0.0f));
    return it;
}

Interactable* MakeToyBlock(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it = MakeDraggable(room, {std::move(name), InteractableType::GENERIC, 0.2f, BodyShape::Box, Vector3(0.24f)}, position);
    auto material = Pattern(ProceduralTexture::Stars(color, kWhite, 2, 64));
    Block(ViewOf(it), "Cube", Vector3(0.24f), material, Vector3(0.0f), 0.04f);
    return it;
}

Interactable* MakeToyCar(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"ToyCar", InteractableType::GENERIC, 0.3f, BodyShape::Box, Vector3(0.42f, 0.22f, 0.22f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Body", Vector3(0.42f, 0.1f, 0.2f), Paint(Color(0.3f, 0.75f, 1.0f, 1.0f)), Vector3(0.0f, -0.02f, 0.0f), 0.04f);
    Block(v, "Cabin", Vector3(0.22f, 0.09f, 0.18f), Paint(Color(0.85f, 0.95f, 1.0f, 1.0f)), Vector3(-0.02f, 0.07f, 0.0f), 0.04f);
    for (int i = 0; i < 4; ++i)
        Shape(v, "Wheel" + std::to_string(i), ProceduralMesh::Cylinder(0.05f, 0.04f, 16), Paint(Color(0.2f, 0.2f, 0.25f, 1.0f)),
              Vector3(i < 2 ? -0.13f : 0.13f, -0.06f, i % 2 ? 0.1f : -0.1f), Vector3(90.0f, 0.0f, 0.0f));
    return it;
}

Interactable* MakeTeddy(RoomParts& room, std::string name, const Vector3& position, const Color& fur) {
    Interactable* it = MakeDraggable(room, {std::move(name), InteractableType::PLUSH, 0.4f, BodyShape::Capsule, Vector3(0.34f, 0.5f, 0.3f)}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr coat = Paint(fur);
    const MaterialPtr dark = Paint(Color(0.25f, 0.18f, 0.15f, 1.0f));
    Shape(v, "Tummy", ProceduralMesh::Sphere(0.15f), coat, Vector3(0.0f, -0.09f, 0.0f));
    Shape(v, "Head", ProceduralMesh::Sphere(0.11f), coat, Vector3(0.0f, 0.13f, 0.0f));
    for (float side : {-1.0f, 1.0f}) {
        Shape(v, side < 0 ? "EarLeft" : "EarRight", ProceduralMesh::Sphere(0.045f, 12, 8), coat, Vector3(side * 0.09f, 0.22f, 0.0f));
        Shape(v, side < 0 ? "EyeLeft" : "EyeRight", ProceduralMesh::Sphere(0.016f, 8, 6), dark, Vector3(side * 0.04f, 0.15f, -0.1f));
        Shape(v, side < 0 ? "ArmLeft" : "ArmRight", ProceduralMesh::Capsule(0.045f, 0.18f, 10, 4), coat,
              Vector3(side * 0.15f, -0.05f, -0.02f), Vector3(0.0f, 0.0f, side * 40.0f));
    }
    Shape(v, "Snout", ProceduralMesh::Sphere(0.045f, 12, 8), Paint(Color(1.0f, 0.92f, 0.8f, 1.0f)), Vector3(0.0f, 0.11f, -0.09f));
    Shape(v, "Nose", ProceduralMesh::Sphere(0.018f, 8, 6), dark, Vector3(0.0f, 0.12f, -0.13f));
    return it;
}

Interactable* MakeDrum(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Drum", InteractableType::GENERIC, 0.5f, BodyShape::Box, Vector3(0.36f, 0.26f, 0.36f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Shell", ProceduralMesh::Cylinder(0.18f, 0.24f), Pattern(ProceduralTexture::Stripes(Color(1.0f, 0.4f, 0.4f, 1.0f), kWhite, 4)),
          Vector3(0.0f));
    Shape(v, "Skin", ProceduralMesh::Cylinder(0.185f, 0.03f), Paint(Color(1.0f, 0.96f, 0.85f, 1.0f)), Vector3(0.0f, 0.12f, 0.0f));
    return it;
}

// ---- Bedrooms ----

Interactable* MakePillow(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it = MakeDraggable(room, {std::move(name), InteractableType::BEDPILLOW, 0.3f, BodyShape::Box, Vector3(0.6f, 0.16f, 0.38f), true}, position);
    Block(ViewOf(it), "Pad", Vector3(0.6f, 0.16f, 0.38f), Paint(color), Vector3(0.0f), 0.07f);
    return it;
}

Interactable* MakeAlarmClock(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"AlarmClock", InteractableType::GENERIC, 0.3f, BodyShape::Box, Vector3(0.22f, 0.24f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Case", ProceduralMesh::Cylinder(0.1f, 0.1f), Paint(Color(1.0f, 0.45f, 0.4f, 1.0f)), Vector3(0.0f, -0.01f, 0.0f),
          Vector3(90.0f, 0.0f, 0.0f));
    Shape(v, "Face", ProceduralMesh::Cylinder(0.08f, 0.01f), Paint(kWhite), Vector3(0.0f, -0.01f, -0.05f), Vector3(90.0f, 0.0f, 0.0f));
    for (float side : {-1.0f, 1.0f})
        Shape(v, side < 0 ? "BellLeft" : "BellRight", ProceduralMesh::Sphere(0.035f, 10, 8), Paint(Color(1.0f, 0.85f, 0.3f, 1.0f)),
              Vector3(side * 0.07f, 0.09f, 0.0f));
    return it;
}

Interactable* MakeShoes(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Shoes", InteractableType::GENERIC, 0.5f, BodyShape::Box, Vector3(0.36f, 0.14f, 0.32f)}, position);
    platform::Transform* v = ViewOf(it);
    for (float side : {-1.0f, 1.0f}) {
        Block(v, side < 0 ? "Left" : "Right", Vector3(0.15f, 0.1f, 0.3f), Paint(Color(0.85f, 0.35f, 0.3f, 1.0f)),
              Vector3(side * 0.09f, -0.02f, 0.0f), 0.04f);
        Block(v, side < 0 ? "HeelLeft" : "HeelRight", Vector3(0.15f, 0.06f, 0.1f), Paint(Color(0.85f, 0.35f, 0.3f, 1.0f)),
              Vector3(side * 0.09f, 0.05f, 0.1f), 0.03f);
    }
    return it;
}

Interactable* MakeSleepHat(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"SleepHat", InteractableType::HAT_SLEEP, 0.2f, BodyShape::Box, Vector3(0.3f, 0.36f, 0.3f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Cone", ProceduralMesh::Cone(0.15f, 0.32f), Pattern(ProceduralTexture::Stars(Color(0.45f, 0.5f, 0.95f, 1.0f), Color(1.0f, 0.95f, 0.5f, 1.0f), 4, 64)),
          Vector3(0.0f, -0.02f, 0.0f));
    Shape(v, "Pompom", ProceduralMesh::Sphere(0.045f, 12, 8), Paint(kWhite), Vector3(0.0f, 0.15f, 0.0f));
    Shape(v, "Brim", ProceduralMesh::Torus(0.14f, 0.03f, 20, 8), Paint(kWhite), Vector3(0.0f, -0.16f, 0.0f));
    return it;
}

Interactable* MakeRattle(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Rattle", InteractableType::GENERIC, 0.2f, BodyShape::Box, Vector3(0.34f, 0.12f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Handle", ProceduralMesh::Cylinder(0.025f, 0.2f, 10), Paint(Color(1.0f, 0.8f, 0.35f, 1.0f)), Vector3(-0.05f, 0.0f, 0.0f),
          Vector3(0.0f, 0.0f, 90.0f));
    Shape(v, "RattleBall", ProceduralMesh::Sphere(0.06f), Paint(Color(1.0f, 0.5f, 0.7f, 1.0f)), Vector3(0.1f, 0.0f, 0.0f));
    return it;
}

Interactable* MakeBabyBottle(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"BabyBottle", InteractableType::GENERIC, 0.2f, BodyShape::Box, Vector3(0.12f, 0.3f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "BottleMilk", ProceduralMesh::Cylinder(0.055f, 0.2f), Paint(kWhite), Vector3(0.0f, -0.05f, 0.0f));
    Shape(v, "Ring", ProceduralMesh::Cylinder(0.06f, 0.04f), Paint(Color(0.5f, 0.8f, 1.0f, 1.0f)), Vector3(0.0f, 0.07f, 0.0f));
    Shape(v, "Teat", ProceduralMesh::Capsule(0.03f, 0.1f, 10, 4), Paint(Color(1.0f, 0.85f, 0.6f, 1.0f)), Vector3(0.0f, 0.11f, 0.0f));
    return it;
}

// ---- Bathroom and laundry ----

Interactable* MakeRubberDuck(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"RubberDuck", InteractableType::BATH_TOY, 0.2f, BodyShape::Box, Vector3(0.26f, 0.24f, 0.2f)}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr yellow = Paint(Color(1.0f, 0.88f, 0.25f, 1.0f));
    Shape(v, "Body", ProceduralMesh::Sphere(0.11f), yellow, Vector3(0.0f, -0.05f, 0.0f));
    Shape(v, "Head", ProceduralMesh::Sphere(0.07f), yellow, Vector3(-0.05f, 0.06f, 0.0f));
    Shape(v, "Beak", ProceduralMesh::Cone(0.03f, 0.07f, 12), Paint(Color(1.0f, 0.55f, 0.2f, 1.0f)), Vector3(-0.13f, 0.05f, 0.0f),
          Vector3(0.0f, 0.0f, 90.0f));
    Shape(v, "Eye", ProceduralMesh::Sphere(0.012f, 8, 6), Paint(Color(0.1f, 0.1f, 0.15f, 1.0f)), Vector3(-0.08f, 0.09f, -0.05f));
    return it;
}

Interactable* MakeTowel(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Towel", InteractableType::GENERIC, 0.3f, BodyShape::Box, Vector3(0.4f, 0.14f, 0.3f)}, position);
    auto material = Pattern(ProceduralTexture::Stripes(Color(0.45f, 0.8f, 0.75f, 1.0f), kWhite, 3, false));
    Block(ViewOf(it), "Folded", Vector3(0.4f, 0.14f, 0.3f), material, Vector3(0.0f), 0.05f);
    return it;
}

Interactable* MakeSoap(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Soap", InteractableType::GENERIC, 0.2f, BodyShape::Box, Vector3(0.18f, 0.08f, 0.12f)}, position);
    Block(ViewOf(it), "Bar", Vector3(0.18f, 0.08f, 0.12f), Paint(Color(1.0f, 0.7f, 0.85f, 1.0f)), Vector3(0.0f), 0.035f);
    return it;
}

Interactable* MakeToiletPaper(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"ToiletPaper", InteractableType::PAPER_ROLL, 0.2f, BodyShape::Box, Vector3(0.2f, 0.2f, 0.2f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Roll", ProceduralMesh::Cylinder(0.1f, 0.2f), Paint(kWhite), Vector3(0.0f));
    Shape(v, "Core", ProceduralMesh::Cylinder(0.035f, 0.202f, 12), Paint(Color(0.8f, 0.65f, 0.45f, 1.0f)), Vector3(0.0f));
    return it;
}

Interactable* MakeShirt(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Shirt", InteractableType::WASHINGMACHINE_CLOTHES, 0.2f, BodyShape::Box, Vector3(0.44f, 0.1f, 0.34f)}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr cloth = Pattern(ProceduralTexture::Dots(Color(0.55f, 0.75f, 1.0f, 1.0f), kWhite, 4, 0.2f));
    Block(v, "Body", Vector3(0.3f, 0.08f, 0.34f), cloth, Vector3(0.0f), 0.03f);
    Block(v, "Sleeves", Vector3(0.44f, 0.07f, 0.12f), cloth, Vector3(0.0f, 0.0f, 0.1f), 0.03f);
    return it;
}

Interactable* MakeDetergent(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Detergent", InteractableType::WASHINGMACHINE_DETERGENT, 0.6f, BodyShape::Box, Vector3(0.2f, 0.34f, 0.14f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Bottle", Vector3(0.2f, 0.28f, 0.14f), Paint(Color(0.5f, 0.4f, 0.95f, 1.0f)), Vector3(0.0f, -0.03f, 0.0f), 0.05f);
    Shape(v, "Cap", ProceduralMesh::Cylinder(0.04f, 0.06f, 12), Paint(Color(1.0f, 0.85f, 0.3f, 1.0f)), Vector3(0.0f, 0.14f, 0.0f));
    Block(v, "Label", Vector3(0.14f, 0.1f, 0.145f), Paint(kWhite), Vector3(0.0f, -0.03f, 0.0f), 0.02f);
    return it;
}

// ---- Backyard ----

Interactable* MakeWateringCan(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"WateringCan", InteractableType::WATERING_CAN, 0.6f, BodyShape::Box, Vector3(0.5f, 0.34f, 0.24f), true}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr green = Paint(Color(0.35f, 0.8f, 0.5f, 1.0f));
    Shape(v, "Tank", ProceduralMesh::Cylinder(0.12f, 0.28f), green, Vector3(0.04f, -0.03f, 0.0f));
    Shape(v, "Spout", ProceduralMesh::Cylinder(0.025f, 0.28f, 10), green, Vector3(-0.15f, 0.04f, 0.0f), Vector3(0.0f, 0.0f, 55.0f));
    Shape(v, "Rose", ProceduralMesh::Cone(0.05f, 0.06f, 12), Paint(Color(1.0f, 0.85f, 0.3f, 1.0f)), Vector3(-0.26f, 0.12f, 0.0f),
          Vector3(0.0f, 0.0f, 55.0f));
    Shape(v, "Handle", ProceduralMesh::Torus(0.08f, 0.018f, 16, 8), green, Vector3(0.08f, 0.12f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    return it;
}

Interactable* MakeShovel(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Shovel", InteractableType::SHOVEL, 0.5f, BodyShape::Box, Vector3(0.7f, 0.08f, 0.18f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Stick", ProceduralMesh::Cylinder(0.025f, 0.5f, 10), Paint(Color(0.85f, 0.6f, 0.35f, 1.0f)), Vector3(0.1f, 0.0f, 0.0f),
          Vector3(0.0f, 0.0f, 90.0f));
    Block(v, "Blade", Vector3(0.2f, 0.04f, 0.17f), Paint(Color(1.0f, 0.4f, 0.35f, 1.0f)), Vector3(-0.24f, 0.0f, 0.0f), 0.03f);
    Block(v, "Grip", Vector3(0.05f, 0.06f, 0.14f), Paint(Color(1.0f, 0.4f, 0.35f, 1.0f)), Vector3(0.34f, 0.0f, 0.0f), 0.02f);
    return it;
}

Interactable* MakeSeedBag(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"SeedBag", InteractableType::BACKYARD_SEEDS, 0.3f, BodyShape::Box, Vector3(0.24f, 0.3f, 0.08f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Packet", Vector3(0.24f, 0.3f, 0.08f), Paint(Color(1.0f, 0.9f, 0.6f, 1.0f)), Vector3(0.0f), 0.03f);
    Shape(v, "Flower", ProceduralMesh::Sphere(0.05f, 12, 8), Paint(Color(1.0f, 0.45f, 0.6f, 1.0f)), Vector3(0.0f, 0.03f, -0.04f));
    return it;
}

Interactable* MakeCarrot(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Carrot", InteractableType::BACKYARD_VEGGIES, 0.2f, BodyShape::Box, Vector3(0.38f, 0.1f, 0.1f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Root", ProceduralMesh::Cone(0.05f, 0.3f, 12), Paint(Color(1.0f, 0.55f, 0.2f, 1.0f)), Vector3(-0.03f, 0.0f, 0.0f),
          Vector3(0.0f, 0.0f, 90.0f));
    Shape(v, "Leaves", ProceduralMesh::Cone(0.04f, 0.12f, 8), Paint(Color(0.35f, 0.8f, 0.3f, 1.0f)), Vector3(0.17f, 0.0f, 0.0f),
          Vector3(0.0f, 0.0f, -90.0f));
    return it;
}

Interactable* MakeLetter(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {"Letter", InteractableType::LETTER, 0.2f, BodyShape::Box, Vector3(0.34f, 0.04f, 0.24f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Envelope", Vector3(0.34f, 0.03f, 0.24f), Paint(kWhite), Vector3(0.0f), 0.01f);
    Block(v, "Stamp", Vector3(0.06f, 0.035f, 0.07f), Paint(Color(1.0f, 0.4f, 0.4f, 1.0f)), Vector3(0.12f, 0.0f, 0.07f), 0.005f);
    return it;
}

}  // namespace content
