/*
 * Plays sounds and shows tap stars for the bedroom toys through the scene's singletons, looked up
 * on each call. Where one is missing the call does nothing, so toys need no checks.
 */
#include "rooms/BedroomPropKit.h"

#include "core/GameManager.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/input/PointerEventData.h"

namespace bedroom_props {

// The caller names a member of SceneSound, not a clip; an unset member stays silent.
void PlaySfx(const platform::AudioClip* SceneSound::*clip) {
    const SceneSound* sounds = SceneSound::instance();
    GameManager* manager = GameManager::instance();
    if (sounds && manager && manager->soundKit && sounds->*clip)
        manager->soundKit->PlayClip(sounds->*clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void TapStarsAt(const platform::PointerEventData& eventData) {
    if (EffectsController* effects = EffectsController::instance())
        effects->ShowTapParticles(platform::Vector3(eventData.position.x, eventData.position.y, 0.0f));
}

}  // namespace bedroom_props
