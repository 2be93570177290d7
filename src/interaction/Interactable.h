// Interactable: the entity of every object a child can pick up, characters included. It ties
// together the object's look (View), its physics, its touch area and its role components, owns
// the busy flag that locks it while something animates it, lifts its look onto the on-top
// drawing layer while it is carried, and makes used-up objects die and grow back.
#pragma once

#include "interaction/InteractableType.h"
#include "platform/scene/Component.h"

namespace platform {
class Collider;
class GameObject;
class Rigidbody;
class TouchArea;
}  // namespace platform

class BetweenInteractablesTrigger;
class InteractableDragAndDrop;
// Roles built with their own systems; until then they stay empty.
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

class Interactable : public platform::Component {
public:
    // The layer an object's look moves to while it is carried: drawn over the house.
    static constexpr int kOnTopLayer = 31;

    // Scene settings.
    platform::GameObject* View = nullptr;  // the visible model; look-only animation goes here
    platform::Rigidbody* Rigidbody = nullptr;
    platform::TouchArea* TouchCollider = nullptr;  // its object carries the drag component
    platform::Collider* SurfaceCollider = nullptr;
    platform::Collider* BetweenInteractablesCollider = nullptr;
    ::BetweenInteractablesTrigger* BetweenInteractablesTrigger = nullptr;
    ::InteractableType InteractableType = ::InteractableType::GENERIC;

    // Role properties, filled on creation.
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

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void WalkOriginal(platform::GameObject* obj, int layer);
    void MoveToStartingPlace();
};
