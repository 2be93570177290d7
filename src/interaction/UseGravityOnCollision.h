// UseGravityOnCollision: for objects that hang or float until touched. It floats with its solid
// colliders off until it is carried, or until another interactable knocks into it.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class UseGravityOnCollision : public platform::Component, public IWhileDragAndDropEvents {
public:
    Interactable* interactable = nullptr;
    bool gravityActivated = false;

    void OnDrag() override;
    void OnDrop(bool isCaptured) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void SetSolidColliders(bool enabled);
};
