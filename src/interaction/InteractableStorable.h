// InteractableStorable: the role of a thing that can be kept on a shelf, in the fridge, in the
// oven or on the stove (a ReceiverStorable). It has a size and the pose it takes when stored.
// Stored, it is frozen at its destination; a drag takes it out towards the child, unless it is
// behind a door that is shut. A thing stored there at start goes back there when it grows
// back after being used up.
#pragma once

#include "interaction/InteractableRole.h"
#include "interaction/StorableSize.h"
#include "platform/core/MathUtil.h"

class Door;
class Interactable;
class ReceiverStorable;

class InteractableStorable : public InteractableRole {
public:
    // How far a thing taken out comes towards the camera, in units.
    static constexpr float kReleaseTowardsCamera = 2.0f;

    // Scene settings.
    platform::Vector3 PositionOnStored{0.0f};  // world offset from the destination point
    platform::Vector3 RotationOnStored{0.0f};  // Euler degrees of the look when stored
    platform::Vector3 ScaleOnStored{1.0f};
    StorableSize Size = StorableSize::MEDIUM;

    int OrderInReceiver = -1;  // the destination it takes; -1 while loose
    bool IsStored = false;
    ::Interactable* interactable = nullptr;
    ReceiverStorable* receiverOwner = nullptr;
    Door* doorOwner = nullptr;
    // The place that held it at start, where it goes back after a respawn.
    ReceiverStorable* startPlace = nullptr;

    // Freezes it and slides it to `position` + PositionOnStored in 0.1 s; stored on start, it
    // stays where it stands.
    void StoreInPosition(const platform::Vector3& position, bool isStoredOnStart);
    // Takes it out of its place, 2 units towards the camera; the drag goes on from there.
    void ReleaseFromStoring();
    void SetOwners(ReceiverStorable* receiver, Door* door);

    // False only while it is stored behind a closed door.
    bool CanBeDragged() const override;
    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void FillRoleProperty(::Interactable& entity) override;
    // A drag of a stored thing takes it off its shelf first.
    void OnCarryStarted() override;
    // Its place answers for where a stored thing is.
    bool IsHeldElsewhere() const override { return IsStored; }
    void OnRespawned() override;
};
