/*
 * Swings two gate wings by adding a turn to their present rotation, plays a sound and flips the
 * state for the next tap. Because the turns are relative, the two rotations of a wing have to
 * cancel out, and each swing has to finish before the next begins.
 */
#include "core/FrontDoor_OpenClose.h"

#include "core/GameManager.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::RotateMode;
using platform::Tween;

void FrontDoor_OpenClose::OnPointerClick(platform::PointerEventData&) {
    if (isBusy) return;
    isBusy = true;
    // The state before the tap selects the turn. From the default false, the left wing turns by
    // +90, then by -90 on the next tap, which brings it back.
    const platform::Vector3 left = isOpen ? gateLeftOpenRotation : gateLeftCloseRotation;
    const platform::Vector3 right = isOpen ? gateRightOpenRotation : gateRightCloseRotation;
    if (GateLeft) Tween::LocalRotate(GateLeft, left, kSwingSeconds, RotateMode::LocalAxisAdd).SetOwner(this);
    if (GateRight) Tween::LocalRotate(GateRight, right, kSwingSeconds, RotateMode::LocalAxisAdd).SetOwner(this);

    const SceneSound* sounds = SceneSound::instance();
    GameManager* manager = GameManager::instance();
    const platform::AudioClip* clip = sounds ? (isOpen ? sounds->OnDrag : sounds->OnDrop) : nullptr;
    if (clip && manager && manager->soundKit) manager->soundKit->PlayClip(clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);

    isOpen = !isOpen;
    // The lock outlasts the 0.5 s swing, so no turn is added to a half-turned wing.
    Invoke([this] { isBusy = false; }, kBusySeconds);
}

void FrontDoor_OpenClose::Inspect(platform::FieldReport& out) const {
    out.Field("isOpen", isOpen);
    out.Field("isBusy", isBusy);
}
