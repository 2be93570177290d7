/*
 * Switches water, receiver, sound and handle together from one flag, isRunningWater. Start applies
 * the flag to the water and receiver; after that Toggle flips it first and everything below reads
 * the new value. SetIsRunningWater changes the flag alone.
 */
#include "rooms/KitchenTap.h"

#include "core/RoomController.h"
#include "kits/SceneSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "rooms/KitchenKit.h"

void KitchenTap::Start() {
    if (Water) Water->SetActive(isRunningWater);
    if (KitchenReceiver) KitchenReceiver->SetEnabled(isRunningWater);
}

void KitchenTap::OnPointerClick(platform::PointerEventData&) { Toggle(); }

void KitchenTap::Toggle() {
    isRunningWater = !isRunningWater;
    if (KitchenReceiver) KitchenReceiver->SetEnabled(isRunningWater);
    if (Water) Water->SetActive(isRunningWater);
    kitchen::PlaySfx(&SceneSound::OnFaucetTap);

    if (isRunningWater) {
        // Ends any loop still held, since its pointer is about to be replaced.
        kitchen::StopLoop(runningWaterSource, &SceneSound::RunningWater);
        runningWaterSource = kitchen::PlayLoop(&SceneSound::RunningWater);
        // PlayLoop can return null, and then there is nothing to register with the room.
        if (RoomController && runningWaterSource) RoomController->AddAudioSource(runningWaterSource);
    } else if (runningWaterSource) {
        // Must come before StopLoop, which clears the pointer.
        if (RoomController) RoomController->RemoveAudioSource(runningWaterSource);
        kitchen::StopLoop(runningWaterSource, &SceneSound::RunningWater);
    }
    if (Tap) {
        // The turn is relative: -180 for on and +180 for off add up to the starting angle.
        const float turn = isRunningWater ? -kTurnDegrees : kTurnDegrees;
        platform::Tween::LocalRotate(Tap, platform::Vector3(0.0f, 0.0f, turn), kTurnSeconds, platform::RotateMode::LocalAxisAdd)
            .SetEase(platform::Ease::OutQuint)
            .SetOwner(this);
    }
}

void KitchenTap::Inspect(platform::FieldReport& out) const {
    out.Field("IsRunningWater", isRunningWater);
    out.Field("runningWaterSource", runningWaterSource != nullptr);
}
