/*
 * Builds an endless shake of VesselView out of delayed tweens. Picking up first turns the vessel
 * over; when that ends, StartJump queues one cycle, whose last tween calls StartJump again. No
 * flag stops the loop: it is broken by CancelTweeners killing the tweens on VesselView, so OnDrag
 * and OnDrop both call that before they start tweens of their own.
 */
#include "rooms/SaltPepper_DropParticles.h"

#include "platform/fx/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Ease;
using platform::Tween;
using platform::Vector3;

namespace {

const Vector3 kUpsideDown{0.0f, 0.0f, 180.0f};
const Vector3 kTiltLeft{0.0f, -20.0f, 170.0f};
const Vector3 kTiltRight{0.0f, 20.0f, 190.0f};

}  // namespace

void SaltPepper_DropParticles::Start() {
    if (Particles) Particles->SetActive(false);
}

void SaltPepper_DropParticles::OnDrag() {
    CancelTweeners();
    if (VesselView)
        Tween::LocalRotate(VesselView, kUpsideDown, kStep).SetOwner(this).OnComplete([this] { StartJump(); });
    if (Particles) Particles->SetActive(true);
}

// The whole cycle is queued at once and ordered by delay alone. With kStep at 0.2 the moves begin
// at 0, 0.2, 0.4 and 0.6 s, and the sprinkles fall at 0.4 and 0.8 s, as each move down ends.
void SaltPepper_DropParticles::StartJump() {
    if (!VesselView) return;
    // Up, down (a sprinkle), up, down (a sprinkle), rocking left then right on the way down.
    Tween::LocalMoveY(VesselView, kHigh, kStep).SetEase(Ease::OutExpo).SetOwner(this);
    Tween::LocalRotate(VesselView, kUpsideDown, kStep).SetOwner(this);
    Tween::LocalMoveY(VesselView, kLow, kStep).SetDelay(kStep).SetEase(Ease::InExpo).SetOwner(this).OnComplete([this] {
        PlayParticles();
    });
    Tween::LocalRotate(VesselView, kTiltLeft, kStep).SetDelay(kStep).SetOwner(this);
    Tween::LocalMoveY(VesselView, kHigh, kStep).SetDelay(kStep * 2.0f).SetEase(Ease::OutExpo).SetOwner(this);
    Tween::LocalRotate(VesselView, kUpsideDown, kStep).SetDelay(kStep * 2.0f).SetOwner(this);
    Tween::LocalMoveY(VesselView, kLow, kStep).SetDelay(kStep * 3.0f).SetEase(Ease::InExpo).SetOwner(this).OnComplete([this] {
        PlayParticles();
    });
    // Ends at 0.8 s along with the last move down, so the next cycle starts from kLow and this
    // tilt.
    Tween::LocalRotate(VesselView, kTiltRight, kStep).SetDelay(kStep * 3.0f).SetOwner(this).OnComplete([this] { StartJump(); });
}

void SaltPepper_DropParticles::PlayParticles() {
    if (!Particles) return;
    if (auto* particles = Particles->GetComponent<platform::ParticleSystem>()) particles->Play();
}

void SaltPepper_DropParticles::OnDrop(bool) {
    CancelTweeners();
    if (VesselView) {
        // Both tweens aim at local zero, so the vessel must rest upright at its parent's origin.
        Tween::LocalRotate(VesselView, Vector3(0.0f), kStep).SetOwner(this);
        Tween::LocalMove(VesselView, Vector3(0.0f), kStep).SetOwner(this);
    }
    if (Particles) Particles->SetActive(false);
}

void SaltPepper_DropParticles::CancelTweeners() {
    if (VesselView) Tween::Kill(VesselView);
}
