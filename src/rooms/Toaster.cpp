/*
 * Runs one slice through a chain of timed steps. An accepted drop marks the toaster full,
 * InsertToast flies the slice to a point above the slot, and on arrival SetInCluster hands it to
 * the holder and starts the lever and toasting sequences; EndToasting raises it and
 * ReleaseToastTouch lets fingers at it. breadSlice is the slice in work and is cleared at the end
 * of the chain, whereas isEmpty stays false until the toast is pulled out.
 */
#include "rooms/Toaster.h"

#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableIngredient.h"
#include "interaction/ReceiverCluster.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

using platform::Ease;
using platform::Sequence;
using platform::Tween;
using platform::Vector3;

void Toaster::Start() {
    // Worked out once, so the toaster is expected to stay where it starts. With the default
    // offset, a toaster at height 1 gives a point at height 2.
    toastDestination = transform()->position() + toastDestinationDelta;
    if (touchDetectorToaster) touchDetectorToaster->SetActive(false);
}

bool Toaster::OnDragEndedOverThis(::Interactable* otherInteractable) {
    if (!isEmpty || !otherInteractable || otherInteractable->InteractableType != InteractableType::COOKING_INGREDIENT)
        return false;
    const auto* ingredient = otherInteractable->GetComponent<InteractableIngredient>();
    if (!ingredient || ingredient->IngredientType != RecipeIngredients::BREAD) return false;
    // Only a slice that can sit in the toaster's holder goes in.
    if (!otherInteractable->InteractableCluster || otherInteractable->InteractableCluster->IsInCluster) return false;
    // Set before the flight begins, so a second slice dropped meanwhile is refused.
    isEmpty = false;
    breadSlice = otherInteractable;
    InsertToast();
    return true;
}

void Toaster::InsertToast() {
    if (!breadSlice) return;
    // Stays busy through the flight and the toasting, until ReleaseToastTouch.
    breadSlice->SetBusy(true);
    if (platform::Rigidbody* body = breadSlice->Rigidbody) {
        body->SetUseGravity(false);
        // A tween flies it now: no fall, no toss left over from the drop.
        body->SetVelocity(Vector3(0.0f));
        body->SetAngularVelocity(Vector3(0.0f));
        // From here the body follows the tween alone, not the physics.
        body->SetIsKinematic(true);
    }
    if (breadSlice->BetweenInteractablesCollider) breadSlice->BetweenInteractablesCollider->SetEnabled(false);
    if (breadSlice->DragAndDrop) breadSlice->DragAndDrop->IsDragging = false;
    if (touchDetectorToaster) touchDetectorToaster->SetActive(false);
    if (breadSlice->View)
        Tween::LocalRotate(breadSlice->View->transform(), kSliceInSlotRotation, kInsertSeconds)
            .SetEase(Ease::InOutQuad)
            .SetOwner(this);
    Tween::Move(breadSlice->transform(), toastDestination, kInsertSeconds).SetOwner(this).OnComplete([this] { SetInCluster(); });
}

void Toaster::SetInCluster() {
    if (!breadSlice) return;
    if (InteractableCluster* member = breadSlice->InteractableCluster; member && toasterCluster) {
        member->SetParentCluster(toasterCluster);
        toasterCluster->CollectInteractableCluster(member, false);
    }
    // Two sequences run from the slice's arrival. In the first, the lever and the slot group start
    // down together at 0.5 s and are down at 0.8 s; in the second, steam starts at 1.0 s and the
    // toast pops at 2.5 s.
    Sequence press = Sequence::Create();
    if (toasterButton) press.Insert(kPressDelay, Tween::LocalMoveY(toasterButton, toastButtonDestinationY, kPressSeconds));
    if (toastGroup) press.Insert(kPressDelay, Tween::LocalMove(toastGroup, toastGroupDestination, kPressSeconds));
    press.InsertCallback(kPressDelay, [this] { PlayToasterDownSound(); }).SetOwner(this);
    Sequence::Create()
        .AppendInterval(kSteamDelay)
        .AppendCallback([this] { StartSteam(); })
        .AppendInterval(kToastingSeconds - kSteamDelay)
        .AppendCallback([this] { EndToasting(); })
        .SetOwner(this);
}

void Toaster::StartSteam() {
    if (steamParticles) steamParticles->Play();
}

// The group's rise takes 0.3 s and the toast is released only when it ends, about 2.8 s after the
// slice arrived; with no group to move, the release comes at once.
void Toaster::EndToasting() {
    PlayToasterUpSound();
    if (toasterButton) Tween::LocalMoveY(toasterButton, 0.0f, kLeverUpSeconds).SetEase(Ease::OutExpo).SetOwner(this);
    if (toastGroup) {
        Tween::LocalMove(toastGroup, toastGroupPosition, kPopSeconds)
            .SetEase(Ease::OutBack)
            .SetOwner(this)
            .OnComplete([this] { ReleaseToastTouch(); });
    } else {
        ReleaseToastTouch();
    }
}

// Last step of the chain. isEmpty is left false here, since the toast still fills the slot until a
// finger takes it.
void Toaster::ReleaseToastTouch() {
    if (breadSlice) breadSlice->SetBusy(false);
    if (touchDetectorToaster) touchDetectorToaster->SetActive(true);
    if (steamParticles) steamParticles->Stop();
    breadSlice = nullptr;
}

namespace {

// `clip` names a field of SceneSound, so one helper serves both sounds. If the manager, its sound
// kit, the sounds or the clip is missing, it stays silent.
void PlayToasterClip(const platform::AudioClip* SceneSound::*clip) {
    GameManager* manager = GameManager::instance();
    const SceneSound* sounds = SceneSound::instance();
    if (manager && manager->soundKit && sounds && sounds->*clip)
        manager->soundKit->PlayClip(sounds->*clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

}  // namespace

void Toaster::PlayToasterDownSound() { PlayToasterClip(&SceneSound::ToasterDown); }

void Toaster::PlayToasterUpSound() { PlayToasterClip(&SceneSound::ToasterUp); }

void Toaster::Inspect(platform::FieldReport& out) const {
    out.Field("isEmpty", isEmpty);
    out.Field("breadSlice", breadSlice ? breadSlice->gameObject()->name : std::string());
}
