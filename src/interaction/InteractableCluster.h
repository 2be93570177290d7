// InteractableCluster: the role of a pile member (a plate of a stack, a cup of a row, a diaper
// of a roll). It knows the holder it goes home to (ParentCluster). In a holder it is frozen in
// its slot, untouchable and, if the holder says so, hidden; a drag on the holder hands it to
// the finger, and it comes back when dropped on its holder, sent home or used up.
#pragma once

#include "interaction/InteractableRole.h"
#include "platform/core/MathUtil.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class PointerEventData;
}

class Interactable;
class ReceiverCluster;

class InteractableCluster : public InteractableRole {
public:
    // Scene settings.
    ReceiverCluster* ParentCluster = nullptr;  // else set by the first holder that takes it
    bool SetAsFirstSiblingWhenCollected = true;
    // Goes home by disposal hidden; sent home by a drop on nothing, it jumps to its holder first.
    bool HideAfterCollected = false;

    bool IsInCluster = false;
    ::Interactable* interactable = nullptr;
    platform::TweenId positionTweener;
    platform::TweenId scaleTweener;

    // Freezes the member in `holder`'s group and slides it to `position` (local to the group);
    // its look turns to `rotation` (Euler degrees).
    void CollectInCluster(ReceiverCluster& holder, const platform::Vector3& position, const platform::Vector3& rotation);
    // Frees it into the room in view and hands it the finger, which begins its drag.
    void ReleaseFromCluster(platform::PointerEventData& eventData);
    // The slide into the slot has ended.
    void EndCollectMovement();
    // Goes back into ParentCluster, if it has one.
    void AddInteractableToCluster();
    void SetParentCluster(ReceiverCluster* cluster) { ParentCluster = cluster; }
    // The holder it is in now (empty when loose).
    ReceiverCluster* CurrentCluster() const { return currentCluster; }

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void FillRoleProperty(::Interactable& entity) override;
    // Its holder answers for where a piled member is.
    bool IsHeldElsewhere() const override { return IsInCluster; }
    // A member that grew back at its starting place (a rescue) returns to its pile.
    void OnRespawned() override;

private:
    void KillCollectTweens();
    ReceiverCluster* currentCluster = nullptr;
};
