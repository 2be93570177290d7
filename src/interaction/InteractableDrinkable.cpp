/*
 * Empties a glass a step at a time while it hovers over a character, and fills it again on
 * request. Each hover call that passes the checks records the character and goes on to Drink,
 * which lowers drinkAmount, works the mouth and the sound, and has UpdateView turn the amount into
 * the height of the liquid. Refill holds isBusy until its growth tween lands; hover calls are
 * turned away meanwhile, which keeps sips from writing the scale against the tween.
 */
#include "interaction/InteractableDrinkable.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableWearable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Vector3;

namespace {

// Takes a pointer to member, so callers can name a clip before it is known that a SceneSound
// exists; a missing manager, kit, SceneSound or clip means silence.
void PlaySfx(const platform::AudioClip* SceneSound::*clip) {
    GameManager* manager = GameManager::instance();
    SceneSound* sounds = SceneSound::instance();
    if (manager && manager->soundKit && sounds && sounds->*clip)
        manager->soundKit->PlayClip(sounds->*clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void SetMouth(Character* c, bool open) {
    if (c && c->characterAnimation) c->characterAnimation->SetMouthVisible(open);
}

}  // namespace

const char* DrinkTypesName(DrinkTypes drink) {
    switch (drink) {
        case DrinkTypes::NONE: return "NONE";
        case DrinkTypes::WATER: return "WATER";
        case DrinkTypes::JUICE: return "JUICE";
        case DrinkTypes::TEA: return "TEA";
    }
    return "NONE";
}

void InteractableDrinkable::FillRoleProperty(::Interactable& entity) {
    InteractableWithCharacter::FillRoleProperty(entity);
    entity.InteractableDrinkable = this;
}

void InteractableDrinkable::Start() {
    interactable = Owner();
    UpdateView();
}

void InteractableDrinkable::OnDraggingOverCharacter(Character* character) {
    if (!character || isBusy || character->isSleeping) return;
    if (character->CharacterType == CharacterType::Baby || character->CharacterType == CharacterType::Cat) return;
    drinkingCharacter = character;
    Drink();
}

void InteractableDrinkable::Drink() {
    if (!interactable) return;
    if (interactable->InteractableWearable && interactable->InteractableWearable->IsWeared) return;
    if (!interactable->DragAndDrop || !interactable->DragAndDrop->IsDragging) return;
    // Lowered before the test, so the last sip goes from 11 to 10: it still opens the mouth, and
    // UpdateView hides the liquid. The next call reaches 9, closes the mouth and puts the amount
    // back to 10. A full glass thus gives 90 sips.
    --drinkAmount;
    if (drinkAmount < kEmpty) {
        isDrinking = false;
        SetMouth(drinkingCharacter, false);
        drinkAmount = kEmpty;
    } else if (drinkingCharacter) {
        if (!isDrinking) {
            isDrinking = true;
            PlaySfx(&SceneSound::CharacterDrinking);
        }
        SetMouth(drinkingCharacter, true);
    }
    UpdateView();
}

void InteractableDrinkable::UpdateView() {
    if (!contentGroup) return;
    contentGroup->SetLocalScale(Vector3(1.0f, static_cast<float>(drinkAmount) * 0.01f, 1.0f));
    if (drinkAmount <= kEmpty) contentGroup->gameObject()->SetActive(false);
}

void InteractableDrinkable::OnDraggingExitCharacter(Character* character) {
    const bool baby = character && character->CharacterType == CharacterType::Baby;
    // The hover does not record a baby, so leaving one must not close the mouth of whoever drank
    // last.
    if (!baby && !isBusy) {
        SetMouth(drinkingCharacter, false);
        drinkingCharacter = nullptr;
    }
    isDrinking = false;
}

bool InteractableDrinkable::Refill(DrinkTypes newDrink) {
    if (isBusy) return false;
    struct Look {
        DrinkTypes drink;
        platform::GameObject* content;
    };
    const Look looks[] = {{DrinkTypes::WATER, waterContent}, {DrinkTypes::JUICE, juiceContent},
                          {DrinkTypes::TEA, teaContent}};
    // Settled before anything changes; NONE and a drink whose content is null both fail here.
    bool matched = false;
    for (const Look& look : looks)
        if (look.content && look.drink == newDrink) matched = true;
    // A drink this glass has no look for leaves it as it was.
    if (!matched) return false;
    for (const Look& look : looks)
        if (look.content) look.content->SetActive(look.drink == newDrink);

    isBusy = true;
    drinkType = newDrink;
    // The amount is full at once while the picture catches up; the tween ends at scale 1, the same
    // height UpdateView gives for 100.
    drinkAmount = kFull;
    if (contentGroup) {
        contentGroup->gameObject()->SetActive(true);
        platform::Tween::Scale(contentGroup, Vector3(1.0f), kRefillSeconds).SetOwner(this).OnComplete([this] {
            isBusy = false;
        });
    } else {
        isBusy = false;
    }
    PlaySfx(&SceneSound::OnLiquidRefill);
    return true;
}

// True at 59, false at 60. Refill itself checks only isBusy, so a caller that wants the level
// limit asks here first.
bool InteractableDrinkable::CanBeRefilled() const { return drinkAmount < kRefillBelow && !isBusy; }

void InteractableDrinkable::Inspect(platform::FieldReport& out) const {
    out.Field("drinkType", DrinkTypesName(drinkType));
    out.Field("drinkAmount", drinkAmount);
    out.Field("isBusy", isBusy);
    out.Field("isDrinking", isDrinking);
}
