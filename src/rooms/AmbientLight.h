// AmbientLight: the scene's light by time of day, from 0 (full day) to 1 (full night): the
// ambient colour, the sun's elevation and strength, an indoor glow light, the glow mesh's tint,
// the curtains' sunbeams and the sunbeams outside. Crossing hourToTurnOnLights posts the lamps'
// messages once per crossing; the lamps' state is one flag for the whole program.
#pragma once

#include <vector>

#include "core/AmbientLightMessages.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace platform {
class Light;
class ParticleSystem;
}  // namespace platform

class Curtains;

class AmbientLight : public platform::Component {
public:
    static constexpr int AmbientLightTurnOnMessage = AmbientLightMessages::AmbientLightTurnOnMessage;
    static constexpr int AmbientLightTurnOffMessage = AmbientLightMessages::AmbientLightTurnOffMessage;
    // Whether the lamps are on; changed only by UpdateLight when the time crosses the threshold.
    static inline bool LightIsTurnedOn = false;

    platform::Gradient ambientColor;
    platform::Light* directionalLight = nullptr;
    platform::Light* pointLight = nullptr;
    platform::GameObject* glow = nullptr;
    platform::AnimationCurve lightRotation;   // the sun's elevation, a factor of 80 degrees
    platform::AnimationCurve lightIntensity;  // the sun's intensity
    platform::AnimationCurve glowIntensity;   // the glow's alpha; the glow light gets 8 times it
    float hourToTurnOnLights = 0.5f;
    std::vector<Curtains*> curtains;
    std::vector<platform::ParticleSystem*> outdoorSunbeams;
    float actualDayTime = 1.0f;
    platform::MaterialPtr glowMaterial;

    // Applies a time of day (0 day .. 1 night).
    void UpdateLight(float dayTime);

    void Inspect(platform::FieldReport& report) const override;

protected:
    void Start() override;
};
