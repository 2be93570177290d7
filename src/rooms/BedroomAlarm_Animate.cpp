/*
 * Turns one tap into the whole ring at once: the jump, the shakes and the fall are queued as
 * tweens with their own delays. isBusy is set first and cleared by the last tween, so taps in
 * between are ignored.
 */
#include "rooms/BedroomAlarm_Animate.h"

#include "kits/SceneSound.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "rooms/BedroomPropKit.h"

namespace {

using platform::Ease;
using platform::Tween;
using platform::Vector3;

// The shake about the clock's Z axis, one angle per 0.1 s from 0.2 s on: it ends upright.
constexpr float kShake[] = {20.0f, -20.0f, 20.0f, -20.0f, 20.0f, -20.0f, 20.0f, -20.0f, 10.0f, 0.0f};

}  // namespace

void BedroomAlarm_Animate::OnPointerClick(platform::PointerEventData& eventData) {
    if (isBusy || !AlarmView) return;
    isBusy = true;
    bedroom_props::TapStarsAt(eventData);
    bedroom_props::PlaySfx(&SceneSound::OnTapSound);
    bedroom_props::PlaySfx(&SceneSound::OnTapAlarmClock);

    Tween::LocalMoveY(AlarmView, kJumpHeight, kJumpSeconds).SetEase(Ease::OutExpo).SetOwner(this);
    // The ten shakes start at 0.2, 0.3 and so on to 1.1 s, so the last two still turn the clock
    // while it falls.
    float at = kJumpSeconds;
    for (float angle : kShake) {
        Tween::LocalRotate(AlarmView, Vector3(0.0f, 0.0f, angle), kShakeStep).SetDelay(at).SetOwner(this);
        at += kShakeStep;
    }
    // This tween ends last, at 1.0 + 0.7 = 1.7 s, so its completion frees the clock.
    Tween::LocalMoveY(AlarmView, 0.0f, kFallSeconds)
        .SetEase(Ease::OutBounce)
        .SetDelay(kFallAt)
        .SetOwner(this)
        .OnComplete([this] { isBusy = false; });
}

void BedroomAlarm_Animate::Inspect(platform::FieldReport& out) const { out.Field("isBusy", isBusy); }
