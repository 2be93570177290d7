/*
 * Turns one time-of-day value into the scene's light settings. Start caches the glow material and
 * then applies full night; each UpdateLight call evaluates the curves afresh and compares the time
 * with the lamp threshold. The lamp flag is static and outlives a single component, so a new
 * component's first update posts a message only if the flag disagrees with its time.
 */
#include "rooms/AmbientLight.h"

#include "core/MessageKit.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/Curtains.h"

namespace {

constexpr float kSunElevation = 80.0f;  // degrees at lightRotation 1
constexpr float kSunYaw = 60.0f;
constexpr float kGlowLightScale = 8.0f;
constexpr float kOutdoorSunbeamAlpha = 0.11f;  // at full day
constexpr const char* kTint = "_TintColor";

}  // namespace

void AmbientLight::Start() {
    if (glow) {
        if (auto* r = glow->GetComponent<platform::MeshRenderer>()) glowMaterial = r->sharedMaterial;
    }
    UpdateLight(1.0f);
}

void AmbientLight::UpdateLight(float dayTime) {
    platform::RenderSettings::Of(platform::Engine::Current()).ambientLight = ambientColor.Evaluate(dayTime);
    if (directionalLight) {
        // A curve value of 0.5 puts the sun at 80 * 0.5 = 40 degrees; the yaw stays fixed.
        directionalLight->transform()->SetEulerAngles(platform::Vector3(kSunElevation * lightRotation.Evaluate(dayTime), kSunYaw, 0.0f));
        directionalLight->intensity = lightIntensity.Evaluate(dayTime);
    }
    const float glowNow = glowIntensity.Evaluate(dayTime);
    if (pointLight) pointLight->intensity = kGlowLightScale * glowNow;
    if (glowMaterial && glowMaterial->HasProperty(kTint)) {
        platform::Color tint = glowMaterial->GetColor(kTint);
        // Only alpha is replaced, so the material keeps its own tint colour.
        tint.a = glowNow;
        glowMaterial->SetColor(kTint, tint);
    }

    // Exactly at the threshold the lamps stay as they are.
    if (dayTime > hourToTurnOnLights && !LightIsTurnedOn) {
        // Set before the post, so an observer that reads the flag sees the new state.
        LightIsTurnedOn = true;
        KivvoKit::MessageKit<>::Post(AmbientLightTurnOnMessage);
    } else if (dayTime < hourToTurnOnLights && LightIsTurnedOn) {
        LightIsTurnedOn = false;
        KivvoKit::MessageKit<>::Post(AmbientLightTurnOffMessage);
    }

    actualDayTime = dayTime;
    for (Curtains* window : curtains)
        if (window) window->SetSunbeamAlpha();
    for (platform::ParticleSystem* beams : outdoorSunbeams) {
        if (!beams) continue;
        // Fades out towards night: 0.11 at time 0, 0.055 at 0.5 and 0 at 1.
        beams->startColor.a = kOutdoorSunbeamAlpha * (1.0f - dayTime);
    }
}

void AmbientLight::Inspect(platform::FieldReport& out) const {
    out.Field("actualDayTime", actualDayTime);
    out.Field("LightIsTurnedOn", LightIsTurnedOn);
}
