// Dishwasher_OpenClose: the dishwasher's tray slides out when its door opens and back in when
// it closes.
#pragma once

#include "core/IDoorEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

class Dishwasher_OpenClose : public platform::Component, public IDoorEvents {
public:
    static constexpr float kOpenZ = -1.0f;     // local z of the tray, out
    static constexpr float kClosedZ = -0.22f;  // and in
    static constexpr float kSeconds = 0.3f;

    // Scene setting.
    platform::Transform* DishwasherTray = nullptr;

    void OnDoorChanged(bool isDoorOpen) override;
};
