#include "interaction/Pot.h"

#include "core/GameManager.h"
#include "interaction/InteractableServing.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"

namespace {

void PlaySfx(const platform::AudioClip* SceneSound::*clip) {
    GameManager* manager = GameManager::instance();
    SceneSound* sounds = SceneSound::instance();
    if (manager && manager->soundKit && sounds && sounds->*clip)
        manager->soundKit->PlayClip(sounds->*clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

}  // namespace

void Pot::Start() {
    interactableServing = GetComponent<InteractableServing>();
    if (interactableServing) interactableServing->hasContent = false;
}

void Pot::OnServedContent() {
    // UNBUILT(cooking): one serving less of the stew (CookedDish.RemoveServing); content stays
    // only while servings are left. Without stew there is none left.
    if (interactableServing) interactableServing->hasContent = false;
    PlaySfx(&SceneSound::Dish);
}

void Pot::Refill() {
    // UNBUILT(cooking): has content again when the stew holds two servings or fewer.
}

void Pot::CleanContent() {
    if (!interactableServing || !interactableServing->hasContent) return;
    if (EffectsController* effects = EffectsController::instance()) {
        if (platform::Camera* camera = platform::Camera::main())
            effects->ShowSmokeParticles(camera->WorldToScreenPoint(transform()->position()));
    }
    // UNBUILT(cooking): empty the stew (CookedDish.CleanContent).
    interactableServing->hasContent = false;
    PlaySfx(&SceneSound::OnSmoke);
}

void Pot::Inspect(platform::FieldReport& out) const {
    out.Field("hasContent", interactableServing && interactableServing->hasContent);
}
