// Toaster: the receiver box on the kitchen toaster. It takes one slice of bread at a time:
// the slice flies over the slot, turns upright and drops in; the lever goes down, the toaster
// steams, and 2.5 s later the toast pops up for a finger to pull out (from the toaster's own
// holder, ToasterCluster). While a slice is in it the toaster takes no other.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace platform

class ReceiverCluster;

class Toaster : public platform::Component, public IDragAndDropEvents {
public:
    static constexpr float kInsertSeconds = 0.5f;   // the slice's flight over the slot
    static constexpr float kPressDelay = 0.5f;      // from the slice's arrival to the lever going down
    static constexpr float kPressSeconds = 0.3f;
    static constexpr float kSteamDelay = 1.0f;      // from the slice's arrival
    static constexpr float kToastingSeconds = 2.5f;  // from the slice's arrival to the pop
    static constexpr float kLeverUpSeconds = 0.2f;
    static constexpr float kPopSeconds = 0.3f;
    // The slice's look on its way in, Euler degrees: upright, turned to the slot.
    static constexpr platform::Vector3 kSliceInSlotRotation{-90.0f, 0.0f, 65.0f};

    // Scene settings.
    ReceiverCluster* toasterCluster = nullptr;          // holds the toast
    platform::GameObject* touchDetectorToaster = nullptr;  // pulls the toast out
    platform::Transform* toasterButton = nullptr;       // the lever
    platform::Transform* toastGroup = nullptr;          // the slot group the toast sits in
    platform::ParticleSystem* steamParticles = nullptr;
    platform::Vector3 toastDestinationDelta{0.0f, 1.0f, 0.0f};
    float toastButtonDestinationY = -0.2f;
    platform::Vector3 toastGroupPosition{-0.07f, 0.395f, 0.0f};
    platform::Vector3 toastGroupDestination{-0.07f, 0.195f, 0.0f};

    bool isEmpty = true;
    platform::Vector3 toastDestination{0.0f};  // world point above the slot, from Start
    ::Interactable* breadSlice = nullptr;       // the slice being toasted

    void OnDraggingOver(::Interactable*) override {}
    void OnDragExit(::Interactable*) override {}
    // Takes a slice of bread while empty; true when taken.
    bool OnDragEndedOverThis(::Interactable* otherInteractable) override;

    void InsertToast();
    void SetInCluster();
    void StartSteam();
    void EndToasting();
    void ReleaseToastTouch();
    void PlayToasterDownSound();
    void PlayToasterUpSound();
    void OnToastWasRemoved() { isEmpty = true; }

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
};
