/*
 * Turns food dropped on the pot into stew and runs the pot's sound and steam. A drop that passes
 * the checks is added to the dish, disposed of, and starts cooking if the pot is on the stove.
 * Arriving on the stove starts cooking too, but only with servings in the dish, so a pot filled
 * elsewhere begins when it gets there.
 */
#include "rooms/PotReceiver.h"

#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractableIngredient.h"
#include "interaction/InteractableStorable.h"
#include "interaction/ReceiverStorable.h"
#include "kits/SceneSound.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "rooms/CookedDish.h"
#include "rooms/KitchenKit.h"

// A pot that is not stored is never locked. A stored one is locked while it cannot be dragged or
// its receiver is covered, and then it refuses food.
bool PotReceiver::PotIsLocked() const {
    const InteractableStorable* storable = potInteractable ? potInteractable->InteractableStorable : nullptr;
    if (!storable || !storable->IsStored) return false;
    return !storable->CanBeDragged() || (storable->receiverOwner && storable->receiverOwner->IsCovered);
}

bool PotReceiver::OnDragEndedOverThis(Interactable* otherInteractable) {
    if (!otherInteractable || !CoockedDishInstance || PotIsLocked()) return false;
    const InteractableType type = otherInteractable->InteractableType;
    if (type != InteractableType::FRUIT && type != InteractableType::COOKING_INGREDIENT) return false;
    const auto* ingredient = otherInteractable->gameObject()->GetComponent<InteractableIngredient>();
    // Without its kind or a way to be used up, the food would stay beside a stew made of it.
    if (!ingredient || ingredient->IngredientType == RecipeIngredients::BREAD || !otherInteractable->InteractableDisposable)
        return false;

    // Added before disposal, because the kind is read from a component of the food itself.
    CoockedDishInstance->AddIngredient(ingredient->IngredientType);
    otherInteractable->InteractableDisposable->Dispose();
    if (isInCooker) StartCooking();
    return true;
}

void PotReceiver::PotIsInCooker() {
    isInCooker = true;
    if (CoockedDishInstance && CoockedDishInstance->numServings > 0) StartCooking();
}

void PotReceiver::PotNotInCooker() {
    isInCooker = false;
    StopCooking();
}

void PotReceiver::StartCooking() {
    // Running steam counts as already cooking, so a second ingredient leaves the loop playing
    // without a break. With no steamParticles set, the loop is restarted each time.
    const bool steaming = steamParticles && steamParticles->isPlaying();
    if (!steaming) {
        kitchen::StopLoop(cookingSoundSource, &SceneSound::Cooking);
        cookingSoundSource = kitchen::PlayLoop(&SceneSound::Cooking);
    }
    if (steamParticles) steamParticles->Play();
}

void PotReceiver::StopCooking() {
    kitchen::StopLoop(cookingSoundSource, &SceneSound::Cooking);
    if (steamParticles && steamParticles->isPlaying()) steamParticles->Stop();
}

void PotReceiver::Inspect(platform::FieldReport& out) const {
    out.Field("isInCooker", isInCooker);
    out.Field("cooking", cookingSoundSource != nullptr);
    out.Field("steam", steamParticles && steamParticles->isPlaying());
}
