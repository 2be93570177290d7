// SandwichCluster: the owner of a plate's own holder. While the plate holds something (a
// stew, a sandwich, a fruit, a cake) a drag on the plate pulls that off instead of moving the
// plate: the plate's two touch areas take turns. Whatever is pulled off is loose from then on.
#pragma once

#include "interaction/IClusterEvents.h"
#include "interaction/IDisposeEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

class Interactable;

class SandwichCluster : public platform::Component, public IClusterEvents {
public:
    // Scene settings.
    ::Interactable* Interactable = nullptr;            // the plate
    platform::GameObject* TouchDetectorDish = nullptr;     // drags the plate itself
    platform::GameObject* TouchDetectorCluster = nullptr;  // pulls the plate's content off

    void OnInteractableCollected(::Interactable* interactable) override;
    void OnInteractableReleased(::Interactable* interactable) override;

protected:
    void Start() override;

private:
    void SetPlateSolidToOthers(bool on);
    void SetContentTouch(bool contentTakesTheFinger);
};

// A thing with no pile of its own (a fruit, a cake slice) is given a pile member role so that
// a plate's holder can take it; used up while loose, it then grows back where it started, as
// it did before it had one.
class GrowBackWhenUsedUp : public platform::Component, public IDisposeEvents {
public:
    void OnDispose() override;
};
