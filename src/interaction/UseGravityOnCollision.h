// UseGravityOnCollision: for objects that hang or float until touched. It floats with its solid
// colliders off until it is carried, or until another interactable knocks into it. Sent home
// after a carry, it floats there again until the next knock.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "interaction/InteractableRole.h"

class UseGravityOnCollision : public InteractableRole, public IWhileDragAndDropEvents {
public:
    Interactable* interactable = nullptr;
    bool gravityActivated = false;

    void OnDrag() override;
    void OnDrop(bool isCaptured) override;
    void OnBackHome() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
    // A helper with no role property of its own: it joins the roles to hear the jump home.
    void FillRoleProperty(Interactable&) override {}

private:
    void Float();
    void SetSolidColliders(bool enabled);
};
