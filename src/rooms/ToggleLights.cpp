/*
 * Each tap flips the light, restarts the lamp's movement and plays a sound. The light object's own
 * active state decides the flip, with isActive as a copy of it, or as the sole record when there
 * is no object. The tween ids are kept so that the next tap can stop a movement still running.
 */
#include "rooms/ToggleLights.h"

#include "kits/SceneSound.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "rooms/BedroomPropKit.h"

namespace {

using platform::Ease;
using platform::Tween;
using platform::Vector3;

constexpr float kWobbleDegrees = 15.0f;
constexpr float kWobbleSeconds = 0.1f;
// The shade ends at this rotation after a wobble, whatever rotation it began with.
const Vector3 kShadeRest{2.0f, 0.17f, 5.0f};
constexpr float kSpringSeconds = 0.8f;
const Vector3 kSquashed{1.2f, 0.8f, 1.2f};
constexpr float kSquashSeconds = 0.5f;

}  // namespace

void ToggleLights::OnPointerClick(platform::PointerEventData& eventData) {
    // The night switch may have lit the light since the last tap: flip what it shows.
    if (LightObject) isActive = LightObject->activeSelf();
    isActive = !isActive;
    if (LightObject) LightObject->SetActive(isActive);

    // Both stop first: the spring back waits out a delay, and one left from an earlier tap would
    // turn the shade during the new wobble.
    Tween(lightTweener1).Kill();
    Tween(lightTweener2).Kill();
    if (LightScreen) {
        platform::Transform* shade = LightScreen->transform();
        platform::Random& random = platform::Random::Shared();
        const Vector3 tilt(random.Range(-kWobbleDegrees, kWobbleDegrees), random.Range(-kWobbleDegrees, kWobbleDegrees),
                           random.Range(-kWobbleDegrees, kWobbleDegrees));
        // The random tilt takes 0.1 s; the spring back waits that same 0.1 s, then runs 0.8 s, so
        // the shade rests after 0.9 s.
        lightTweener1 = Tween::LocalRotate(shade, tilt, kWobbleSeconds).SetOwner(this).id();
        lightTweener2 = Tween::LocalRotate(shade, kShadeRest, kSpringSeconds)
                            .SetEase(Ease::OutElastic)
                            .SetDelay(kWobbleSeconds)
                            .SetOwner(this)
                            .id();
    } else if (LightView) {
        // Set outright, so a quick second tap starts from the same squash.
        LightView->SetLocalScale(kSquashed);
        lightTweener1 = Tween::Scale(LightView, Vector3(1.0f), kSquashSeconds).SetEase(Ease::OutElastic).SetOwner(this).id();
    }
    if (isActive) bedroom_props::TapStarsAt(eventData);
    bedroom_props::PlaySfx(&SceneSound::OnDrag);
}

void ToggleLights::Inspect(platform::FieldReport& out) const { out.Field("isActive", isActive); }
