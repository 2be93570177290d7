// Soap: the soap bar squeezes and bubbles on a tap (a drag carries it as usual). Its touch
// area rests for 2 s after each squeeze.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class TouchArea;
class Transform;
}  // namespace platform

class Soap : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr float kSqueezeSeconds = 0.5f;
    static constexpr float kRestSeconds = 2.0f;  // before the soap answers the next tap

    // Scene settings.
    platform::Transform* SoapView = nullptr;
    platform::GameObject* Bubbles = nullptr;
    platform::TouchArea* touchDetector = nullptr;

    bool isBusy = false;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void Squeeze();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
    void OnEnable() override;
};
