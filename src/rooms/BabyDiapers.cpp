/*
 * Swaps diapers between the pack and a baby, then returns the pack to its cluster. A release on a
 * baby swaps at once and goes straight to BackToCluster; other releases go through JumpBackToBag,
 * which gets there after a hop. The interactable's busy mark is what ties the two drop callbacks
 * together: it is set for the length of the hop, so OnDrop does not start a second one.
 */
#include "rooms/BabyDiapers.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "characters/CharacterOutfit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/ReceiverCluster.h"
#include "kits/EffectsController.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "rooms/BathroomSound.h"

using platform::Vector3;

void BabyDiapers::Start() {
    interactable = Owner();
    UpdateView();
}

bool BabyDiapers::OnReleasedOnCharacter(Character* character) {
    if (!character) return false;
    if (character->CharacterType != CharacterType::Baby) {
        JumpBackToBag();
        return false;
    }
    // Read before the change so that the pack receives what the baby wore until now. With DIAPER2
    // in the pack and DIAPER1 on the baby, the two simply trade places.
    const OutfitType old = character->characterOutfit;
    if (auto* outfit = character->GetComponent<CharacterOutfit>()) outfit->ChangeOutfit(outfitType);
    outfitType = old;

    platform::Camera* camera = platform::Camera::main();
    EffectsController* effects = EffectsController::instance();
    if (camera && effects)
        effects->ShowSuccessParticles(camera->WorldToScreenPoint(character->transform()->position()));
    bathroom_sound::PlayOnce(&SceneSound::OnSuccess);
    // A lying or sitting baby still gets the new diaper, stars and success sound, but no dressing
    // animation or voice.
    if (!character->isLying && !character->isSitting) {
        if (character->characterAnimation) character->characterAnimation->ShowAnimation(CharacterAnimation::DRESS);
        platform::Sequence::Create().SetOwner(this).AppendInterval(kVoiceDelay).AppendCallback(
            [] { bathroom_sound::PlayOnce(&SceneSound::BabyChangeClothes, KivvoKit::SoundKitChannel::VOICE_CHANNEL); });
    }
    UpdateView();
    BackToCluster();
    return true;
}

void BabyDiapers::OnDrop(bool isCaptured) {
    // A head that refused the pack has sent it on its way already.
    if (!isCaptured && interactable && !interactable->GetBusy()) JumpBackToBag();
}

void BabyDiapers::JumpBackToBag() {
    if (!interactable) return;
    interactable->SetBusy(true);
    // The jump carries it; falling meanwhile would fight the jump.
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        body->SetUseGravity(false);
        body->SetVelocity(Vector3(0.0f));
    }
    // With no bag to aim at, the hop is skipped and the pack is collected at once, which also
    // clears the busy mark.
    if (!diaperBag) {
        BackToCluster();
        return;
    }
    platform::Tween::Jump(interactable->transform(), diaperBag->position(), kJumpPower, 1, kJumpSeconds)
        .SetOwner(this)
        .OnComplete([this] { BackToCluster(); });
}

// The common end of a swap and a hop. Clearing the busy mark here matters, because JumpBackToBag
// sets it and relies on this call to lift it.
void BabyDiapers::BackToCluster() {
    if (!interactable) return;
    interactable->SetBusy(false);
    InteractableCluster* member = interactable->InteractableCluster;
    if (member && member->ParentCluster) member->ParentCluster->CollectInteractableCluster(member, false);
}

// Must run after each change of outfitType. An outfit other than these three leaves all the views
// off, so the pack then looks empty.
void BabyDiapers::UpdateView() {
    if (Diaper1) Diaper1->SetActive(outfitType == OutfitType::DIAPER1);
    if (Diaper2) Diaper2->SetActive(outfitType == OutfitType::DIAPER2);
    if (Diaper3) Diaper3->SetActive(outfitType == OutfitType::DIAPER3);
}

void BabyDiapers::Inspect(platform::FieldReport& out) const { out.Field("outfitType", static_cast<int>(outfitType)); }
