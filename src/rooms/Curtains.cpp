/*
 * Turns finger travel into curtain scale, then works out the sunbeam's alpha from both scales and
 * the time of day. The curtains' own transforms hold how far they are drawn, and a missing curtain
 * counts as open. A change in the time of day shows at the next SetSunbeamAlpha call.
 */
#include "rooms/Curtains.h"

#include <algorithm>

#include "platform/fx/ParticleSystem.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "rooms/AmbientLight.h"

namespace {

constexpr float kDrawPerUnit = 0.5f;      // curtain scale per world unit of finger travel
constexpr float kDimPerCurtain = 0.25f;   // light lost per unit of a curtain's scale beyond open

float DrawnOf(const platform::Transform* curtain) { return curtain ? curtain->localScale().x : Curtains::kOpen; }

// Going from open to closed takes 1.6 world units of travel: 1.6 * 0.5 = 0.8, from 0.2 to 1.
void Draw(platform::Transform* curtain, float change) {
    if (!curtain) return;
    platform::Vector3 s = curtain->localScale();
    s.x = std::clamp(s.x + change, Curtains::kOpen, Curtains::kClosed);
    curtain->SetLocalScale(s);
}

}  // namespace

void Curtains::Start() {
    if (LeftCurtainView) LeftCurtainView->SetLocalScale(openCurtainScale);
    if (RightCurtainView) RightCurtainView->SetLocalScale(openCurtainScale);
    SetSunbeamAlpha();
}

void Curtains::OnLeftCurtainTouchDown(float touchDelta) {
    Draw(LeftCurtainView, kDrawPerUnit * touchDelta);
    SetSunbeamAlpha();
}

void Curtains::OnRightCurtainTouchDown(float touchDelta) {
    Draw(RightCurtainView, -kDrawPerUnit * touchDelta);
    SetSunbeamAlpha();
}

void Curtains::SetSunbeamAlpha() {
    if (!Sunbeam) return;
    const float night = ambientLight ? ambientLight->actualDayTime : 0.0f;
    const float light = maxLightIntensity - kDimPerCurtain * (DrawnOf(LeftCurtainView) - kOpen) -
                        kDimPerCurtain * (DrawnOf(RightCurtainView) - kOpen);
    // Maps light from 0.5..0.9 onto 0..full alpha. By day, one closed curtain gives 0.9 - 0.25 *
    // 0.8 = 0.7, half of 0.098; two give 0.5, so alpha 0.
    Sunbeam->startColor.a = (light - minLightIntensity) * kFullSunbeamAlpha / (maxLightIntensity - minLightIntensity) * (1.0f - night);
}

void Curtains::Inspect(platform::FieldReport& out) const {
    out.Field("left", DrawnOf(LeftCurtainView));
    out.Field("right", DrawnOf(RightCurtainView));
    out.Field("sunbeamAlpha", Sunbeam ? Sunbeam->startColor.a : 0.0f);
}
