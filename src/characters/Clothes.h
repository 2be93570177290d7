// Clothes: a garment from the wardrobe or the closet. Let go on a character it may wear (its
// characterType mask, and awake), it swaps outfits with it: the character puts on the outfit the
// garment shows and the garment then shows the outfit the character took off. Stars, a success
// sound and, unless the character sits or lies, a dressing wiggle and its voice. The garment is
// never kept: it goes back where it was taken.
#pragma once

#include "characters/CharacterType.h"
#include "characters/OutfitType.h"
#include "interaction/InteractableWithCharacter.h"

namespace platform {
class GameObject;
}  // namespace platform

class Clothes : public InteractableWithCharacter {
public:
    static constexpr float kVoiceDelay = 0.5f;    // seconds after the dressing starts
    static constexpr float kAdultStarsLift = 50.0f;  // screen pixels above the character
    static constexpr float kOtherStarsLift = 10.0f;

    // Scene settings.
    OutfitType outfitType = OutfitType::DRESS1;  // what it shows now; changed by swaps
    ::CharacterType characterType = ::CharacterType::Any_GrownUp;  // who may wear it
    platform::GameObject* Shirt1 = nullptr;  // the garment's six looks
    platform::GameObject* Shirt2 = nullptr;
    platform::GameObject* Dress1 = nullptr;
    platform::GameObject* Dress2 = nullptr;
    platform::GameObject* Pijama1 = nullptr;
    platform::GameObject* Pijama2 = nullptr;
    ::Interactable* interactable = nullptr;

    void OnDraggingOverCharacter(Character*) override {}
    void OnDraggingExitCharacter(Character*) override {}
    // Always false: the garment, now showing the old outfit, is left to the drag.
    bool OnReleasedOnCharacter(Character* character) override;
    void ChangeClothes(Character* character);
    void UpdateView();
    void PlayCharacterVoice(Character* character);

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
};
