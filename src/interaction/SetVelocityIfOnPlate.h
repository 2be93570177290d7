// SetVelocityIfOnPlate: when a receiver has taken the object (and switched its gravity off),
// stops it drifting away with the velocity it had in the hand.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class SetVelocityIfOnPlate : public platform::Component, public IWhileDragAndDropEvents {
public:
    Interactable* interactable = nullptr;

    void OnDrag() override {}
    void OnDrop(bool isCaptured) override;

protected:
    void Start() override;
};
