// AmbientLightSelection: the day/night slider in the top right corner. Collapsed it shows only
// its sun-and-moon icon; a tap slides it out, and dragging its knob from left to right turns
// the day into night (the knob's range maps onto a time of day from 0 to 1). It folds away 3 s
// after it opened or after the last drag. Anchored to the camera's top right corner at depth
// 5.5, placed again when the screen size changes.
#pragma once

#include "platform/core/MathUtil.h"
#include "platform/render/Gradient.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class MeshRenderer;
class PointerEventData;
class Transform;
}  // namespace platform

class AmbientLight;

class AmbientLightSelection : public platform::Component {
public:
    static constexpr float minSlide = -0.75f;  // the knob's local X at full day
    static constexpr float maxSlide = -0.25f;  // and at full night
    static constexpr float timeToCollapse = 3.0f;  // seconds

    AmbientLight* ambientLight = nullptr;
    platform::Transform* sliderGroup = nullptr;
    platform::Transform* sliderKnobTransform = nullptr;
    platform::Transform* topRightAnchor = nullptr;
    platform::MeshRenderer* sliderIcon = nullptr;
    platform::MeshRenderer* sliderBackground = nullptr;
    platform::MeshRenderer* sliderKnobWhite = nullptr;
    platform::MeshRenderer* sliderKnobColor = nullptr;
    platform::Gradient knobColor;
    platform::GameObject* tapDetector = nullptr;
    platform::GameObject* knobDragDetector = nullptr;
    platform::Color alphaColor{1.0f, 1.0f, 1.0f, 0.0f};
    platform::Tween countDownToCollapseTween;
    bool isCollapsed = true;
    float delta = 0.0f;  // the finger's world X at the previous drag step

    void Show();
    void Hide();
    void OnTap();
    void Expand();
    void Collapse();
    void ActivateTouch();
    void UpdateLight(bool isStart);
    void OnTouchStart(platform::PointerEventData& eventData);
    void OnTouch(platform::PointerEventData& eventData);
    void OnTouchEnd(platform::PointerEventData& eventData);

    void Inspect(platform::FieldReport& report) const override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void PlaceAnchor();
    void RestartCountdown();
    float FingerWorldX(const platform::PointerEventData& eventData) const;

    float countdown = 0.0f;   // what the collapse countdown tweens
    float fingerDepth = 0.0f;  // of the point first pressed, from the camera
    int placedForWidth = 0;
    int placedForHeight = 0;
};
