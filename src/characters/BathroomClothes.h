// BathroomClothes: the clothes a character leaves on the bathroom floor while it showers. They
// pop up there (Show) and are carried to the washing machine, which collects them (Collect):
// hidden, back at their starting place, until the next shower. Until their first shower they
// are switched off in the same way.
#pragma once

#include "interaction/InteractableRole.h"

namespace platform {
class TouchArea;
class Transform;
}  // namespace platform

class Interactable;

class BathroomClothes : public InteractableRole {
public:
    static constexpr float kPopSeconds = 0.2f;

    bool IsInsideWashingMachine = false;
    bool IsInFloor = false;
    bool IsWashing = false;
    // Scene settings.
    platform::Transform* View = nullptr;
    platform::TouchArea* TouchDetector = nullptr;
    ::Interactable* interactable = nullptr;  // found when first active

    // Pops the clothes up on the floor after `Delay` seconds.
    void Show(float Delay);
    // Into the washing machine: hidden, home, busy.
    void Collect();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
    // Off the floor (before its first shower, or in the machine) the laundry answers for it.
    bool IsHeldElsewhere() const override { return !IsInFloor; }
    // The clothes are reached through the shower and the machine, not through the entity.
    void FillRoleProperty(::Interactable&) override {}
};
