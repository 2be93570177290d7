// Curtains: a window's two curtains, drawn open and shut with a finger (a curtain's local X
// scale: 0.2 open, 1 closed), and the window's sunbeam, which fades as either curtain closes
// and as the day turns to night.
#pragma once

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

class AmbientLight;

class Curtains : public platform::Component {
public:
    static constexpr float minLightIntensity = 0.5f;
    static constexpr float maxLightIntensity = 0.9f;
    static constexpr float kOpen = 0.2f;
    static constexpr float kClosed = 1.0f;
    static constexpr float kFullSunbeamAlpha = 0.098f;  // both curtains open at full day

    // Scene settings.
    AmbientLight* ambientLight = nullptr;
    platform::Transform* LeftCurtainView = nullptr;
    platform::Transform* RightCurtainView = nullptr;
    platform::ParticleSystem* Sunbeam = nullptr;  // may be none
    platform::Vector3 openCurtainScale{0.2f, 1.0f, 1.0f};

    // The finger moved `touchDelta` world units along X over a curtain: right closes the left
    // one, left closes the right one.
    void OnLeftCurtainTouchDown(float touchDelta);
    void OnRightCurtainTouchDown(float touchDelta);
    // The sunbeam's alpha from both curtains and the time of day.
    void SetSunbeamAlpha();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
};
