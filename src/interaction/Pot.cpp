/*
 * Links a pot to the stew in it: the CookedDish holds the number of servings, and this code turns
 * that number into the hasContent flag of the InteractableServing beside it. Serving takes one off
 * and works the flag out again, Refill can raise it, and CleanContent empties both with smoke and
 * a sound.
 */
#include "interaction/Pot.h"

#include "core/GameManager.h"
#include "interaction/InteractableServing.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "rooms/CookedDish.h"

namespace {

// The pointer to member lets one helper play any clip of SceneSound. If the manager, the sound kit
// or the clip is missing, nothing plays.
void PlaySfx(const platform::AudioClip* SceneSound::*clip) {
    GameManager* manager = GameManager::instance();
    SceneSound* sounds = SceneSound::instance();
    if (manager && manager->soundKit && sounds && sounds->*clip)
        manager->soundKit->PlayClip(sounds->*clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

}  // namespace

void Pot::Start() {
    interactableServing = GetComponent<InteractableServing>();
    // A pot starts with nothing to pour, unlike the jug, which starts full.
    if (interactableServing) interactableServing->hasContent = false;
}

void Pot::OnServedContent() {
    // Content stays only while servings are left; without a stew there is none.
    if (cookedDishInstance) cookedDishInstance->RemoveServing();
    // Read after RemoveServing, so the flag reflects the count that is left.
    if (interactableServing) interactableServing->hasContent = cookedDishInstance && cookedDishInstance->numServings > 0;
    PlaySfx(&SceneSound::Dish);
}

// Adds no servings; it only raises the flag for a stew that has one or two left.
void Pot::Refill() {
    // An empty stew has nothing to pour, so it needs a serving left.
    if (interactableServing && cookedDishInstance && cookedDishInstance->numServings > 0 &&
        cookedDishInstance->numServings <= 2)
        interactableServing->hasContent = true;
}

void Pot::CleanContent() {
    // A pot without content stops here, so cleaning it gives neither smoke nor sound.
    if (!interactableServing || !interactableServing->hasContent) return;
    if (EffectsController* effects = EffectsController::instance()) {
        // The smoke is placed in screen points, so without a main camera it is skipped, while the
        // cleaning still goes on.
        if (platform::Camera* camera = platform::Camera::main())
            effects->ShowSmokeParticles(camera->WorldToScreenPoint(transform()->position()));
    }
    if (cookedDishInstance) cookedDishInstance->CleanContent();
    interactableServing->hasContent = false;
    PlaySfx(&SceneSound::OnSmoke);
}

void Pot::Inspect(platform::FieldReport& out) const {
    out.Field("hasContent", interactableServing && interactableServing->hasContent);
    out.Field("numServings", cookedDishInstance ? cookedDishInstance->numServings : 0);
}
