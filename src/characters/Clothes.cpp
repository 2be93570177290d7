/*
 * Carries a garment's drop on a character through to the end: OnReleasedOnCharacter tests the
 * character, ChangeClothes swaps the outfits, then stars, sound, animation and voice follow. The
 * garment's outfitType is the state behind it: ChangeClothes rewrites it and UpdateView turns it
 * into the visible look. Effects, camera and sounds are looked up at each use and skipped when
 * absent, so the swap does not depend on them.
 */
#include "characters/Clothes.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "characters/CharacterOutfit.h"
#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

void Play(const platform::AudioClip* clip, KivvoKit::SoundKitChannel channel) {
    GameManager* manager = GameManager::instance();
    if (manager && manager->soundKit && clip) manager->soundKit->PlayClip(clip, channel);
}

const platform::AudioClip* ChangeClothesClipOf(CharacterType kind) {
    SceneSound* s = SceneSound::instance();
    if (!s) return nullptr;
    switch (kind) {
        case CharacterType::Adult_Male: return s->FatherChangeClothes;
        case CharacterType::Adult_Female: return s->MotherChangeClothes;
        case CharacterType::Kid_Male: return s->SonChangeClothes;
        case CharacterType::Kid_Female: return s->DaughterChangeClothes;
        case CharacterType::Baby: return s->BabyChangeClothes;
        // The cat and the combined masks have no clip; Play ignores null, so they stay silent.
        default: return nullptr;
    }
}

}  // namespace

void Clothes::Start() {
    interactable = Owner();
    UpdateView();
}

bool Clothes::OnReleasedOnCharacter(Character* character) {
    // The mask test is a bitwise AND: a son (4) against Any_GrownUp (15) gives 4 and passes, the
    // cat (32) gives 0 and is refused.
    if (!character || !Matches(character->CharacterType, characterType) || character->isSleeping) return false;
    ChangeClothes(character);

    if (EffectsController* effects = EffectsController::instance()) {
        if (platform::Camera* camera = platform::Camera::main()) {
            // This compares the garment's mask, not the wearer: exactly 3 lifts by 50 pixels,
            // while the default 15 lifts by 10 even on an adult.
            const float lift = characterType == CharacterType::Any_Adult ? kAdultStarsLift : kOtherStarsLift;
            effects->ShowSuccessParticles(camera->WorldToScreenPoint(character->transform()->position()) +
                                          platform::Vector3(0.0f, lift, 0.0f));
        }
    }
    if (SceneSound* s = SceneSound::instance()) Play(s->OnSuccess, KivvoKit::SoundKitChannel::SFX_CHANNEL);

    // The swap is already done here; a lying or sitting character only skips the dressing
    // animation, which would replace its pose, and the voice.
    if (character->isLying || character->isSitting) return false;
    if (character->characterAnimation) character->characterAnimation->ShowAnimation(CharacterAnimation::DRESS);
    Invoke([this, character] { PlayCharacterVoice(character); }, kVoiceDelay);
    return false;
}

void Clothes::ChangeClothes(Character* character) {
    auto* outfit = character ? character->GetComponent<CharacterOutfit>() : nullptr;
    if (!outfit) return;
    // Read before the change, or the outfit taken off would be lost. A DRESS1 garment let go on a
    // SHIRT2 wearer ends up as SHIRT2.
    const OutfitType old = character->characterOutfit;
    outfit->ChangeOutfit(outfitType);
    outfitType = old;
    UpdateView();
}

void Clothes::UpdateView() {
    struct Look {
        OutfitType outfit;
        platform::GameObject* look;
    };
    const Look looks[] = {{OutfitType::SHIRT1, Shirt1},   {OutfitType::SHIRT2, Shirt2},
                          {OutfitType::DRESS1, Dress1},   {OutfitType::DRESS2, Dress2},
                          {OutfitType::PIJAMA1, Pijama1}, {OutfitType::PIJAMA2, Pijama2}};
    // Every look is set on each call, so the previous one goes dark. A diaper matches no entry and
    // hides all six.
    for (const Look& l : looks)
        if (l.look) l.look->SetActive(l.outfit == outfitType);
}

void Clothes::PlayCharacterVoice(Character* character) {
    if (character) Play(ChangeClothesClipOf(character->CharacterType), KivvoKit::SoundKitChannel::VOICE_CHANNEL);
}

void Clothes::Inspect(platform::FieldReport& out) const {
    out.Field("outfitType", static_cast<int>(outfitType));
    out.Field("characterType", CharacterTypeName(characterType));
}
