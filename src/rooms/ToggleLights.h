// ToggleLights: a lamp that a tap switches on and off. Its shade wobbles (or, without one, the
// lamp squashes and springs back), it clicks, and stars appear when it comes on. The light it
// switches may also be lit by the night switch: a tap always turns the light to the other of
// what it shows now.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class ToggleLights : public platform::Component, public platform::IPointerClickHandler {
public:
    // Scene settings.
    platform::GameObject* LightObject = nullptr;
    platform::GameObject* LightScreen = nullptr;  // may be none: a shade that wobbles
    platform::Transform* LightView = nullptr;     // squashed when there is no shade

    platform::TweenId lightTweener1;
    platform::TweenId lightTweener2;
    bool isActive = false;

    void OnPointerClick(platform::PointerEventData& eventData) override;

    void Inspect(platform::FieldReport& out) const override;
};
