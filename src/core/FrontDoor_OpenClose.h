// FrontDoor_OpenClose: the garden gate with two wings. A tap swings both wings about their own
// axes; taps are ignored for a second while they swing.
#pragma once

#include "platform/core/MathUtil.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

class FrontDoor_OpenClose : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr float kSwingSeconds = 0.5f;
    static constexpr float kBusySeconds = 1.0f;

    platform::Transform* GateLeft = nullptr;
    platform::Transform* GateRight = nullptr;
    platform::Vector3 gateLeftOpenRotation{0.0f, -90.0f, 0.0f};
    platform::Vector3 gateRightOpenRotation{0.0f, 90.0f, 0.0f};
    platform::Vector3 gateLeftCloseRotation{0.0f, 90.0f, 0.0f};
    platform::Vector3 gateRightCloseRotation{0.0f, -90.0f, 0.0f};
    bool isOpen = false;
    bool isBusy = false;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void Inspect(platform::FieldReport& out) const override;
};
