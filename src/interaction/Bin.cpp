/*
 * Turns drag events into lid movement and disposal. Hovering and leaving move the lid only for
 * things with a disposal role, and isGarbageBinOpen records which way the lid was last sent. A
 * drop goes through the static Swallow, which uses no state of the bin, and the lid is closed only
 * once the thing was accepted.
 */
#include "interaction/Bin.h"

#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Tween;
using platform::Vector3;

namespace {

bool IsDisposable(const Interactable* interactable) { return interactable && interactable->InteractableDisposable; }

}  // namespace

void Bin::OnDraggingOver(Interactable* interactable) {
    if (IsDisposable(interactable)) OpenBin();
}

void Bin::OnDragExit(Interactable* interactable) {
    if (IsDisposable(interactable)) CloseBin();
}

bool Bin::OnDragEndedOverThis(Interactable* interactable) {
    if (!Swallow(interactable, *transform(), ParticlesPosition)) return false;
    // OnDragExit may already have closed the lid on release; CloseBin then returns at once.
    CloseBin();
    return true;
}

bool Bin::Swallow(Interactable* interactable, const platform::Transform& bin, int particlesPosition) {
    if (!IsDisposable(interactable)) return false;
    const SceneSound* sounds = SceneSound::instance();
    GameManager* manager = GameManager::instance();
    // Sound and smoke are extras: a missing manager, clip, sound kit or camera skips them, and the
    // disposal below still happens.
    if (sounds && sounds->OnSmoke && manager && manager->soundKit)
        manager->soundKit->PlayClip(sounds->OnSmoke, KivvoKit::SoundKitChannel::SFX_CHANNEL);
    const platform::Camera* camera = platform::Camera::main();
    if (EffectsController* effects = EffectsController::instance(); effects && camera) {
        Vector3 screen = camera->WorldToScreenPoint(bin.position());
        // Added after the projection, so the offset is the same on screen at any distance from the
        // camera: a bin at screen y 300 with an offset of 100 puts the smoke at 400.
        screen.y += static_cast<float>(particlesPosition);
        effects->ShowSmokeParticles(screen);
    }
    interactable->InteractableDisposable->Dispose();
    return true;
}

void Bin::MoveLid(const Vector3& position, const Vector3& rotation, float seconds, platform::Ease ease) {
    // A lid told to close while still opening would otherwise be pulled two ways by the old and
    // new tweens.
    Tween(moveTweener).Kill();
    Tween(rotateTweener).Kill();
    if (!BinTopView) return;
    moveTweener = Tween::LocalMove(BinTopView, position, seconds).SetEase(ease).SetOwner(this).id();
    rotateTweener = Tween::LocalRotate(BinTopView, rotation, seconds).SetEase(ease).SetOwner(this).id();
}

void Bin::OpenBin() {
    // Hovering calls this every frame; without the return each call would kill the tween and start
    // its 0.4 seconds afresh.
    if (isGarbageBinOpen) return;
    isGarbageBinOpen = true;
    MoveLid(BinTopPositionOpen, BinTopRotationOpen, kOpenSeconds, platform::Ease::OutExpo);
}

void Bin::CloseBin() {
    if (!isGarbageBinOpen) return;
    isGarbageBinOpen = false;
    MoveLid(BinTopPositionClosed, BinTopRotationClosed, kCloseSeconds, platform::Ease::InOutExpo);
}

void Bin::Inspect(platform::FieldReport& out) const { out.Field("isGarbageBinOpen", isGarbageBinOpen); }
