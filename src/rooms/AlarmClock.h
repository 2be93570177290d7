// AlarmClock: a clock that rings when tapped: a tap sound and stars, its animator's "Alarm
// Clock" state, the ring 0.2 s later, and no new ring until 2 s have passed.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

class AlarmClock : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr const char* kRingState = "Alarm Clock";
    static constexpr float kRingDelay = 0.2f;   // seconds after the tap
    static constexpr float kBusySeconds = 2.0f;

    platform::Animator* animator = nullptr;  // scene setting
    bool isBusy = false;

    void OnPointerClick(platform::PointerEventData& eventData) override;

    void Inspect(platform::FieldReport& out) const override;
};
