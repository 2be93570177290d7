// BedroomAlarm_Animate: the jumping alarm clock. A tap rings it: it jumps up, shakes from side
// to side and drops back with a bounce; taps during those 1.7 s do nothing.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

class BedroomAlarm_Animate : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr float kJumpHeight = 0.3f;     // local units
    static constexpr float kJumpSeconds = 0.2f;
    static constexpr float kShakeStep = 0.1f;      // seconds per shake
    static constexpr float kFallAt = 1.0f;         // seconds after the tap
    static constexpr float kFallSeconds = 0.7f;

    platform::Transform* AlarmView = nullptr;  // scene setting
    bool isBusy = false;

    void OnPointerClick(platform::PointerEventData& eventData) override;

    void Inspect(platform::FieldReport& out) const override;
};
