/*
 * Runs the cradle: its sleeper, the plushes at either side, the blanket, the rocking and the
 * hanging mobile. Lying down, getting up and taking a plush are left to the sleep_place helpers,
 * which are handed this cradle to work on. A blanket drag needs its begin event first, because
 * each move is measured from the height stored before it. Rocking and the mobile's spring are
 * tweens owned by the cradle.
 */
#include "rooms/Cradle.h"

#include <algorithm>

#include "core/GameManager.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/scene/FieldReport.h"
#include "platform/tween/Tween.h"
#include "rooms/SleepPlaceSteps.h"

namespace {

using platform::Ease;
using platform::Tween;
using platform::Vector3;

// A new mobile starts narrow and squat, then springs out to full size.
const Vector3 kMobileStartScale{0.4f, 0.8f, 0.4f};
constexpr float kMobileSpringSeconds = 0.7f;
// The stars of a new mobile appear this many pixels right of and below the cradle's centre.
const Vector3 kStarsOffset{35.0f, -10.0f, 0.0f};

void PlaySfx(const platform::AudioClip* SceneSound::*clip) {
    const SceneSound* sounds = SceneSound::instance();
    GameManager* manager = GameManager::instance();
    if (sounds && manager && manager->soundKit && sounds->*clip)
        manager->soundKit->PlayClip(sounds->*clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

}  // namespace

void Cradle::Start() {
    ShowNewDecoration(true);
    if (sleepingZZZ) sleepingZZZ->SetActive(false);
}

void Cradle::OnCharacterCaptured(Interactable* interactable) {
    sleep_place::LieDown(*this, interactable, cradleView, bedSpread, sleepingZZZ, true);
}

void Cradle::OnCharacterReleased(Interactable* interactable) {
    sleep_place::GetUp(*this, interactable, sleepingZZZ, kTouchBackDelay);
}

// Only a plush can be taken here, and the result is then that of TakeDroppedPlush. Any other
// object that is not a character is pushed out, and the answer is false.
bool Cradle::OnOtherInteractableCaptured(Interactable* interactable) {
    BedPlush* plush = sleep_place::PlushOf(interactable);
    if (!plush) {
        // A character dropped on an occupied cradle is left to fall where it is.
        if (interactable && !interactable->InteractableCharacter) RejectInteractable(interactable);
        return false;
    }
    return sleep_place::TakeDroppedPlush(*this, interactable, plush, cradleView);
}

void Cradle::RejectInteractable(Interactable* interactable) {
    sleep_place::PushOut(interactable, rejectionDirection * rejectionMultiplier * rejectionForce);
}

void Cradle::OnBedSpreadTouchBegin(platform::PointerEventData& eventData) {
    finger.Begin(eventData);
    // The finger's starting height, so the first move counts only the distance since the touch and
    // the blanket does not jump.
    touchDelta = finger.WorldY(eventData);
}

void Cradle::OnBedSpreadTouch(platform::PointerEventData& eventData) {
    const float y = finger.WorldY(eventData);
    // Read from the blanket itself, so a change made to it outside this drag is kept; the stored
    // value serves only when there is no blanket view.
    const float now = bedSpread ? bedSpread->localScale().z : bedSpreadsScaleInZ;
    // The finger's world movement is added one to one to the z scale: from 1.0 to 1.2 adds 0.2,
    // until a limit stops it.
    bedSpreadsScaleInZ = std::clamp(now + (y - touchDelta), sleep_place::kBlanketDown, sleep_place::kBlanketUp);
    sleep_place::SetBlanket(bedSpread, bedSpreadsScaleInZ);
    // Without this the next move would add the distance already covered once more.
    touchDelta = y;
}

// The cradle's sleeper smiles or wakes, but its sleeping flag is left as it is.
void Cradle::OnBedSpreadTouchEnd(platform::PointerEventData&) {
    if (!characterInBed) return;
    sleep_place::SettleSleeper(characterInBed, bedSpread ? bedSpread->localScale().z : bedSpreadsScaleInZ, sleepingZZZ);
}

// SideSlot gives access to the slot itself, so the assignment empties that side for another plush.
void Cradle::OnPlushReleased(std::string_view side) { sleep_place::SideSlot(*this, side) = nullptr; }

void Cradle::SetStartingPlush(std::string_view side, Interactable* bedPlush) { sleep_place::SideSlot(*this, side) = bedPlush; }

void Cradle::BalanceBed() {
    // A tap during a rock is ignored, so the tweens queued below are never doubled.
    if (isBalancing || !cradleView) return;
    isBalancing = true;
    PlaySfx(&SceneSound::BedRocking);
    // Stops tweens still running on the view, which would otherwise pull against the lean.
    Tween::Kill(cradleView);
    const Vector3 lean(0.0f, 0.0f, kRockDegrees);
    Tween::LocalRotate(cradleView, lean, kLeanSeconds).SetEase(Ease::InOutQuad).SetOwner(this);
    // Six legs between +10 and -10, each eased in and out: three whole swings ending at +10.
    Tween::LocalRotate(cradleView, -lean, kSwingsSeconds)
        .SetEase(Ease::InOutFlash, static_cast<float>(kSwingLegs), 0.0f)
        .SetDelay(kLeanSeconds)
        .SetOwner(this);
    // Eases from the last lean a little past upright, to -2 degrees, before the final settling to
    // zero.
    Tween::LocalRotate(cradleView, Vector3(0.0f, 0.0f, -2.0f), kEaseOffSeconds)
        .SetEase(Ease::InOutQuad)
        .SetDelay(kLeanSeconds + kSwingsSeconds)
        .SetOwner(this);
    // Each delay is the sum of the stages before it, so a new stage must be added to the later
    // delays too. This one ends last and therefore clears isBalancing.
    Tween::LocalRotate(cradleView, Vector3(0.0f), kSettleSeconds)
        .SetEase(Ease::InOutQuad)
        .SetDelay(kLeanSeconds + kSwingsSeconds + kEaseOffSeconds)
        .SetOwner(this)
        .OnComplete([this] { isBalancing = false; });
}

void Cradle::OnBedDecorationTap() {
    const int count = cradleDecorationsGroup ? cradleDecorationsGroup->childCount() : 0;
    // Also keeps the remainder below from dividing by zero.
    if (count == 0) return;
    // Wraps round: with three mobiles, index 2 is followed by 0. A single mobile stays at 0 and
    // just springs again.
    actualDecoration = (actualDecoration + 1) % count;
    PlaySfx(&SceneSound::OnTapSound);
    ShowNewDecoration(false);
}

// Turns on the mobile at actualDecoration and the rest off, then springs the chosen one. At the
// start it springs too, but the stars are left out.
void Cradle::ShowNewDecoration(bool isStart) {
    if (!cradleDecorationsGroup) return;
    for (int i = 0; i < cradleDecorationsGroup->childCount(); ++i) {
        platform::Transform* mobile = cradleDecorationsGroup->GetChild(i);
        mobile->gameObject()->SetActive(i == actualDecoration);
        if (i != actualDecoration) continue;
        // A quick second tap may find the spring still running; it must end before the scale is
        // reset, or it would overwrite the new start.
        Tween::Kill(mobile);
        mobile->SetLocalScale(kMobileStartScale);
        Tween::Scale(mobile, Vector3(1.0f), kMobileSpringSeconds).SetEase(Ease::OutElastic).SetOwner(this);
    }
    if (isStart) return;
    platform::Camera* camera = platform::Camera::main();
    EffectsController* effects = EffectsController::instance();
    // The offset is in pixels, so it is added after the conversion to screen space.
    if (camera && effects) effects->ShowTapParticles(camera->WorldToScreenPoint(transform()->position()) + kStarsOffset);
}

void Cradle::Inspect(platform::FieldReport& out) const {
    out.Field("characterInBed", characterInBed != nullptr);
    out.Field("plushLeft", plushInBedLeftHand != nullptr);
    out.Field("plushRight", plushInBedRightHand != nullptr);
    out.Field("isBalancing", isBalancing);
    out.Field("actualDecoration", actualDecoration);
}
