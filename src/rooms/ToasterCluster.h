// ToasterCluster: the owner of the toaster's holder. When a finger pulls the toast out, the
// toast is loose and the toaster is empty again.
#pragma once

#include "interaction/IClusterEvents.h"
#include "platform/scene/Component.h"

class Toaster;

class ToasterCluster : public platform::Component, public IClusterEvents {
public:
    ::Toaster* toaster = nullptr;  // scene setting

    void OnInteractableCollected(Interactable*) override {}
    void OnInteractableReleased(Interactable* interactable) override;
};
