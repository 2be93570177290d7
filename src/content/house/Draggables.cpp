/*
 * Puts the physics, touch and drag parts of a prop around one centre point, leaving an empty view
 * for the look. MakeDraggable shapes both the solid body and the larger trigger through AddBody,
 * so the two keep the same form, then stores the finished parts in the Interactable's fields and
 * lists the object in the house layout. ViewOf reads one of those fields back, so it needs an
 * object whose View is already set.
 */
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
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

constexpr float kFriction = 0.6f;
constexpr float kTriggerGrowth = 1.15f;   // the overlap trigger is this much larger than the body
constexpr float kBetweenShare = 0.3f;     // the between-objects ball, as a share of the smallest side
constexpr float kTouchGrowth = 1.25f;     // the touch area is a little larger than the look
constexpr float kMinTouchSide = 0.45f;    // so a small finger finds small things

// The default argument is the bounce of a default design, so the ball between objects, which
// passes nothing, stays at 0.2 even on a bouncy prop.
platform::PhysicMaterial Surface(float bounce = DraggableDesign{}.bounce) {
    platform::PhysicMaterial surface;
    surface.dynamicFriction = kFriction;
    surface.staticFriction = kFriction;
    surface.bounciness = bounce;
    return surface;
}

// Growth scales the shape about its centre. The collider is used right after the switch, so a new
// BodyShape needs its own case here, or the pointer is still null.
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
            // Wider than tall lies along x, anything else stands along y; depth is not read. At
            // growth 1, a size of 0.3 by 0.1 gives radius 0.05 and height 0.3.
            const bool lying = size.x > size.y;
            capsule->SetDirection(lying ? 0 : 1);
            capsule->SetRadius(std::min(size.x, size.y) * 0.5f * growth);
            capsule->SetHeight(std::max(size.x, size.y) * growth);
            collider = capsule;
            break;
        }
    }
    collider->SetIsTrigger(trigger);
    return collider;
}

float HalfHeight(const DraggableDesign& design) { return (design.shape == BodyShape::Sphere ? design.size.x : design.size.y) * 0.5f; }

}  // namespace

Interactable* MakeDraggable(RoomParts& room, const DraggableDesign& design, const Vector3& position) {
    // The caller gives the underside but the colliders are centred on the root, hence the lift: a
    // 0.26 ball placed at 0.8 gets its root at 0.93.
    platform::GameObject* root = Group(room.interactables, design.name, position + Vector3(0.0f, HalfHeight(design), 0.0f));
    root->SetLayer(0);
    auto* interactable = root->AddComponent<Interactable>();
    auto* body = root->AddComponent<platform::Rigidbody>();
    body->SetMass(design.mass);
    // Cups, books and toys keep the pose they were put in, in the hand and where they land, so
    // they fit back where they came from; balls and fruit roll.
    if (design.shape != BodyShape::Sphere) body->SetConstraints(platform::RigidbodyConstraints::FreezeRotation);
    platform::Collider* surface = AddBody(root, design.shape, design.size, 1.0f, false);
    surface->SetMaterial(Surface(design.bounce));

    const float smallest = design.shape == BodyShape::Sphere ? design.size.x : std::min({design.size.x, design.size.y, design.size.z});
    platform::GameObject* between = Group(root->transform(), "Between", Vector3(0.0f));
    auto* betweenBall = between->AddComponent<platform::SphereCollider>();
    // This radius is less than half the smallest side, so the ball stays inside the solid surface:
    // 0.078 against 0.13 for a 0.26 sphere.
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
    // Each side is raised to the minimum on its own, which happens below 0.36: 0.26 would grow to
    // 0.325 and becomes 0.45, while 0.5 becomes 0.625.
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
    // MakeThePotServe later searches this list by object name, so a prop built without a layout is
    // not found there.
    if (room.layout) room.layout->draggables.push_back(interactable);
    return interactable;
}

platform::Transform* ViewOf(Interactable* interactable) { return interactable->View->transform(); }

}  // namespace content
