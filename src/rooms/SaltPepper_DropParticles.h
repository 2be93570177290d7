// SaltPepper_DropParticles: a salt or pepper shaker. Picked up it turns upside down and shakes,
// a sprinkle falling at the bottom of each shake, until it is let go and turns upright again.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class SaltPepper_DropParticles : public platform::Component, public IWhileDragAndDropEvents {
public:
    static constexpr float kStep = 0.2f;       // seconds per tween of the shake
    static constexpr float kHigh = 0.65f;      // local y at the top of a shake
    static constexpr float kLow = 0.5f;        // local y at the bottom

    // Scene settings.
    platform::GameObject* Particles = nullptr;  // with a particle system
    platform::Transform* VesselView = nullptr;

    void OnDrag() override;
    void OnDrop(bool isCaptured) override;
    // One shake cycle (0.8 s); the last tween starts the next.
    void StartJump();
    void PlayParticles();
    void CancelTweeners();

protected:
    void Start() override;
};
