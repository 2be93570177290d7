// ReceiverCluster: a pile or holder of like things the child draws from: a stack of plates, a
// row of cups, a pan holding one piece of food. Its members sit in a row inside ClusterGroup,
// frozen (and hidden if so set); a drag on its touch area (DragAndDropFromCluster) hands the
// oldest member to the finger, and a member dropped on the holder's receiver box goes back in.
// A holder behind a closed door neither gives nor takes. The owner on the same object
// (IClusterEvents) hears of every member taken in and given out.
//
// It sits on the holder's receiver box (a trigger on the receiver layer). The children of
// ClusterGroup when it first wakes are its start members, collected without a sound.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioClip;
class PointerEventData;
class Transform;
}  // namespace platform

class Door;
class IClusterEvents;
class InteractableCluster;

class ReceiverCluster : public platform::Component, public IDragAndDropEvents {
public:
    // Scene settings.
    platform::Transform* ClusterGroup = nullptr;
    platform::Transform* SpawnPoint = nullptr;  // where a released member appears; else under the finger
    int MaxClusterMembers = 0;                  // 0: the holder never takes anything
    platform::Vector3 FirstMemberLocalPosition{0.0f};
    platform::Vector3 MembersLocalRotation{0.0f};  // Euler degrees of each member's look
    float SeparationBetweenMembersInX = 0.0f;
    float SeparationBetweenMembersInY = 0.0f;
    bool HideMembers = false;
    bool IsCovered = false;  // read by food receivers: a covered holder refuses food
    const platform::AudioClip* OnCollectedInteractableClip = nullptr;
    const platform::AudioClip* OnReleasedInteractableClip = nullptr;
    Door* OwnerDoor = nullptr;

    int ActualClusterMembers = 0;
    IClusterEvents* clusterEvents = nullptr;

    // Takes `member` in, unless the holder takes nothing, is full or the member is already in a
    // holder; true when it took it in. `isStart` collects silently (the start pile).
    bool CollectInteractableCluster(InteractableCluster* member, bool isStart);
    // Hands the member collected longest ago to the finger of `eventData`.
    void ReleaseInteractableCluster(platform::PointerEventData& eventData);
    // The slot the next member goes to, local to ClusterGroup.
    platform::Vector3 SlotPosition(int slot) const;
    // Behind a door that is shut now.
    bool IsBehindClosedDoor() const;

    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}
    // Takes back a member of this holder (or one without a home) and says so; refuses when
    // behind a closed door, when the thing is no pile member, belongs to another holder or when
    // this holder did not take it in (full), so the ordinary drop runs.
    bool OnDragEndedOverThis(Interactable* interactable) override;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void PlayClip(const platform::AudioClip* clip) const;
};
