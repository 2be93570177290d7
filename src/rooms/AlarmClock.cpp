/*
 * Plays the effects of one tap and ignores further taps until a timer clears isBusy.
 */
#include "rooms/AlarmClock.h"

#include "kits/SceneSound.h"
#include "platform/anim/Animator.h"
#include "platform/scene/FieldReport.h"
#include "rooms/BedroomPropKit.h"

void AlarmClock::OnPointerClick(platform::PointerEventData& eventData) {
    if (isBusy) return;
    isBusy = true;
    bedroom_props::PlaySfx(&SceneSound::OnTapSound);
    bedroom_props::TapStarsAt(eventData);
    if (animator) animator->Play(kRingState);
    Invoke([] { bedroom_props::PlaySfx(&SceneSound::OnTapAlarmClock); }, kRingDelay);
    // Both delays start at the tap, so the clock accepts a new one after 0.2 + 2 = 2.2 seconds.
    Invoke([this] { isBusy = false; }, kRingDelay + kBusySeconds);
}

void AlarmClock::Inspect(platform::FieldReport& out) const { out.Field("isBusy", isBusy); }
