// InteractableDisposable: the role of a thing that gets used up: food that is eaten, rubbish
// dropped in a bin, an ingredient put into a pot. Dispose() sends it home: back into its pile
// when it is a pile member, else it shrinks away and grows back where it started (or, with
// RespawnAfterDispose off, it is simply gone). Then every IDisposeEvents on the object hears it.
//
// Callers (the bins, eating, the cooking receivers) only need Dispose(); the role is found
// through the entity's InteractableDisposable property.
#pragma once

#include <vector>

#include "interaction/InteractableRole.h"

class IDisposeEvents;
class InteractableCluster;
class Interactable;

class InteractableDisposable : public InteractableRole {
public:
    // Scene setting: a disposed thing that is no pile member grows back where it started.
    bool RespawnAfterDispose = true;

    ::Interactable* interactable = nullptr;
    InteractableCluster* cluster = nullptr;
    // Every component of the object that implements IDisposeEvents, in component order.
    std::vector<IDisposeEvents*> disposeEvents;

    // Uses the thing up: it is home, gone or shrinking away when this returns.
    void Dispose();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void FillRoleProperty(::Interactable& entity) override;

private:
    void FindParts();
    bool partsFound = false;
};
