// Interactable: the entity of every object a child can pick up, characters included. It ties
// together the object's look (View), its physics, its touch area and its role components, owns
// the busy flag that locks it while something animates it, lifts its look onto the on-top
// drawing layer while it is carried, remembers its home pose, and makes used-up objects die and
// grow back where they started.
//
// Roles (InteractableRole) fill their own role property and join the entity's list of roles
// when they wake; this file only names their types.
#pragma once

#include <vector>

#include "interaction/InteractableType.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider;
class GameObject;
class Rigidbody;
class TouchArea;
}  // namespace platform

class BetweenInteractablesTrigger;
class InteractableRole;
// The role types behind the role properties; a property stays empty until its role is built.
class InteractableDragAndDrop;
class InteractableCluster;
class InteractableWearable;
class InteractableStorable;
class InteractableDisposable;
class InteractableWithCharacter;
class InteractableEdible;
class InteractableDrinkable;
class InteractableServing;
class InteractableContainer;
class Character;
class RoomController;

class Interactable : public platform::Component {
public:
    // The layer an object's look moves to while it is carried: drawn over the house.
    static constexpr int kOnTopLayer = 31;
    // The layer of receiver boxes, where drops look for them; the carry repaints none of them.
    static constexpr int kReceiverLayer = 13;
    // No interactable moves faster than this, units/s: above the carry speed and any fall
    // inside a room (8.4 from the ceiling), far below what flings a thing through a wall.
    static constexpr float kMaxSpeed = 16.0f;

    // Scene settings.
    platform::GameObject* View = nullptr;  // the visible model; look-only animation goes here
    platform::Rigidbody* Rigidbody = nullptr;
    platform::TouchArea* TouchCollider = nullptr;  // its object carries the drag component
    platform::Collider* SurfaceCollider = nullptr;
    platform::Collider* BetweenInteractablesCollider = nullptr;
    ::BetweenInteractablesTrigger* BetweenInteractablesTrigger = nullptr;
    ::InteractableType InteractableType = ::InteractableType::GENERIC;

    // Role properties, each filled by its role as it wakes; empty when the object lacks it.
    InteractableDragAndDrop* DragAndDrop = nullptr;
    ::InteractableCluster* InteractableCluster = nullptr;
    ::InteractableWearable* InteractableWearable = nullptr;
    ::InteractableStorable* InteractableStorable = nullptr;
    ::InteractableDisposable* InteractableDisposable = nullptr;
    ::InteractableWithCharacter* InteractableWithCharacter = nullptr;
    ::InteractableEdible* InteractableEdible = nullptr;
    ::InteractableDrinkable* InteractableDrinkable = nullptr;
    ::InteractableServing* InteractableServing = nullptr;
    InteractableContainer* interactableContainer = nullptr;
    Character* InteractableCharacter = nullptr;

    bool isBusy = false;
    int oldLayer = 0;
    bool useGravityOnStart = true;

    // The home pose, recorded on creation: the root's world position and the look's local
    // scale and rotation (Euler degrees). Respawns and the jump home return to it.
    platform::Vector3 initialPosition{0.0f};
    platform::Vector3 initialViewScale{1.0f};
    platform::Vector3 initialViewRotation{0.0f};
    // The room it was made in: a respawn brings a thing carried elsewhere back into its list.
    platform::Ref<RoomController> homeRoom;
    // Respawns turn the look to zero instead of its recorded rotation (set by the drag role).
    bool respawnWithZeroViewRotation = false;

    platform::Vector3 GetInitialPosition() const { return initialPosition; }
    platform::Vector3 GetViewInitialScale() const { return initialViewScale; }
    // What a respawn turns the look to: zero when so set, else its recorded rotation.
    platform::Vector3 GetViewInitialRotation() const {
        return respawnWithZeroViewRotation ? platform::Vector3(0.0f) : initialViewRotation;
    }

    void SetBusy(bool busy) { isBusy = busy; }
    bool GetBusy() const { return isBusy; }

    // Puts `obj` and everything below it on the on-top layer; a nested interactable (food on a
    // plate, a hat on a head) is walked through its own View.
    void SetViewLayerOnTop(platform::GameObject* obj);
    // Puts everything back; each nested interactable returns to its own remembered layer.
    void SetViewLayerOriginal(platform::GameObject* obj);

    void Die();
    void DieAndRespawn();
    void Respawn();
    void RespawnImmediately();
    void AfterRespawn();

    // Whether every role lets the object be carried now.
    bool RolesAllowDrag() const;
    // Whether any role holds the object now (carried, worn, stored, captured, piled, docked).
    bool IsHeldElsewhere() const;
    // Calls `tell(role)` for every living role, in component order.
    template <class Tell>
    void TellRoles(Tell&& tell) {
        // By index: a role may add another while it is told.
        for (std::size_t i = 0; i < roles.size(); ++i)
            if (InteractableRole* role = roles[i].Get()) tell(*role);
    }

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;

private:
    friend class InteractableRole;  // a role joins `roles` as it wakes

    void WalkOriginal(platform::GameObject* obj, int layer);
    void MoveToStartingPlace();

    std::vector<platform::Ref<InteractableRole>> roles;
};
