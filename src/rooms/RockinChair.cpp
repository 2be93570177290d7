/*
 * Rocks the chair through a chain of tweens on RockingChairView. Capturing a character leans it to
 * kRockDegrees, the end of that lean starts an endless swing to -kRockDegrees and back, and each
 * loop checks characterSitted. Once that is null the swing is killed, and its kill callback turns
 * the chair back to zero.
 */
#include "rooms/RockinChair.h"

#include "platform/scene/FieldReport.h"
#include "platform/tween/Tween.h"

namespace {

using platform::Ease;
using platform::LoopType;
using platform::Tween;
using platform::Vector3;

}  // namespace

void RockinChair::OnCharacterCaptured(Interactable* interactable) {
    characterSitted = interactable;
    StartBalance();
}

void RockinChair::StartBalance() {
    Tween(startBalanceTween).Kill();
    Tween(endBalanceTween).Kill();
    if (!RockingChairView) return;
    startBalanceTween = Tween::LocalRotate(RockingChairView, Vector3(kRockDegrees, 0.0f, 0.0f), kLeanSeconds)
                            .SetOwner(this)
                            .OnComplete([this] { KeepBalance(); })
                            .id();
}

void RockinChair::KeepBalance() {
    // A swing still running (someone sat down again while it settled) is replaced by the
    // fresh one without settling the chair in between.
    replacingSwing = true;
    Tween(balancingTween).Kill();
    replacingSwing = false;
    if (!RockingChairView) return;
    balancingTween = Tween::LocalRotate(RockingChairView, Vector3(-kRockDegrees, 0.0f, 0.0f), kSwingSeconds)
                         .SetEase(Ease::InOutQuad)
                         .SetLoops(-1, LoopType::Yoyo)
                         .SetOwner(this)
                         .OnLoop([this] { CheckIfPlayerIsSitted(); })
                         .OnKill([this] {
                             // Settling during a replacement would start a turn to zero on the
                             // same view the new swing is about to rotate.
                             if (!replacingSwing) EndBalance();
                         })
                         .id();
}

void RockinChair::CheckIfPlayerIsSitted() {
    // Killing is enough, as OnKill then calls EndBalance.
    if (!characterSitted) Tween(balancingTween).Kill();
}

void RockinChair::EndBalance() {
    // A lean still under way would complete into KeepBalance and set the chair swinging again.
    Tween(startBalanceTween).Kill();
    Tween(endBalanceTween).Kill();
    if (!RockingChairView) return;
    endBalanceTween = Tween::LocalRotate(RockingChairView, Vector3(0.0f), kSettleSeconds).SetOwner(this).id();
}

void RockinChair::Inspect(platform::FieldReport& out) const {
    out.Field("characterSitted", characterSitted != nullptr);
    out.Field("rocking", Tween(balancingTween).IsActive());
}
