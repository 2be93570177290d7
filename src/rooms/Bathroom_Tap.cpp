/*
 * Flips isRunningWater on each tap and brings the stream, the sounds and the handle into line with
 * it. The looping source is kept between taps so that the closing tap can stop what the opening
 * one started.
 */
#include "rooms/Bathroom_Tap.h"

#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/BathroomSound.h"

using platform::Vector3;

void Bathroom_Tap::Start() {
    if (Water) Water->SetActive(isRunningWater);
}

void Bathroom_Tap::OnTap(platform::Object*, platform::PointerEventData&) {
    // Flipped first, because the steps below all read the new state.
    isRunningWater = !isRunningWater;
    if (Water) Water->SetActive(isRunningWater);
    bathroom_sound::PlayOnce(&SceneSound::OnFaucetTap);
    if (isRunningWater)
        runningWaterSource = bathroom_sound::PlayLooping(&SceneSound::RunningWater, RoomController);
    else
        bathroom_sound::StopLooping(runningWaterSource, &SceneSound::RunningWater, RoomController);
    // A quick second tap first finishes the last half turn, so the handle always ends upright.
    handleTween.Kill(true);
    // The turn is added to the current angle: -180 to open and +180 to close, so a pair of taps
    // undoes itself.
    if (Tap)
        handleTween = platform::Tween::LocalRotate(Tap, Vector3(0.0f, 0.0f, isRunningWater ? -kHandleDegrees : kHandleDegrees),
                                     kHandleSeconds, platform::RotateMode::LocalAxisAdd)
            .SetEase(platform::Ease::OutQuint)
            .SetOwner(this);
}

void Bathroom_Tap::Inspect(platform::FieldReport& out) const { out.Field("IsRunningWater", isRunningWater); }
