// KitchenTrash_DoorDelegate: on the door of the cupboard that holds the kitchen bin. Opening
// the door slides the bin out half a unit towards the child, tipped forward, and makes its
// receiver box reachable; closing slides it back and takes the box away once it is in.
#pragma once

#include "core/IDoorEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

class KitchenTrash_DoorDelegate : public platform::Component, public IDoorEvents {
public:
    static constexpr float kSlideOut = -0.5f;   // local z of the bin when out
    static constexpr float kTiltDegrees = -10.0f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kOpenDelay = 0.1f;   // seconds, for the door to swing first

    // Scene settings.
    platform::GameObject* KitchenTrash = nullptr;  // the bin that slides out
    platform::GameObject* TrashDetector = nullptr;  // its receiver box

    void OnDoorChanged(bool isDoorOpen) override;
    void ActivateTrash();
    void DeactivateTrash();

protected:
    void Start() override;
};
