/*
 * Looks up clips in the scene's table, plays them through the game's sound kit, and places effects
 * by projecting a world position onto the screen. If a manager, clip or camera is missing, the
 * call quietly does nothing, and the play functions return null.
 */
#include "rooms/KitchenKit.h"

#include "core/GameManager.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/scene/Transform.h"

namespace kitchen {

namespace {

const platform::AudioClip* ClipOf(const platform::AudioClip* SceneSound::*clip) {
    const SceneSound* sounds = SceneSound::instance();
    return sounds ? sounds->*clip : nullptr;
}

// Writes `screen` only when it returns true, so callers must test the result first.
bool ScreenPointOf(const platform::Transform* over, platform::Vector3& screen) {
    platform::Camera* camera = platform::Camera::main();
    if (!over || !camera) return false;
    screen = camera->WorldToScreenPoint(over->position());
    return true;
}

}  // namespace

platform::AudioSource* PlaySfx(const platform::AudioClip* SceneSound::*clip) {
    GameManager* manager = GameManager::instance();
    const platform::AudioClip* sound = ClipOf(clip);
    if (!manager || !manager->soundKit || !sound) return nullptr;
    return manager->soundKit->PlayClip(sound, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

platform::AudioSource* PlayLoop(const platform::AudioClip* SceneSound::*clip) {
    platform::AudioSource* source = PlaySfx(clip);
    if (source) source->loop = true;
    return source;
}

void StopLoop(platform::AudioSource*& source, const platform::AudioClip* SceneSound::*clip) {
    if (!source) return;
    // The source may have been given to another clip since, so it is stopped only while it still
    // holds this one; the caller's pointer is cleared either way.
    if (source->clip == ClipOf(clip)) {
        // Looping is cleared so that the source's next clip does not inherit it.
        source->loop = false;
        source->Stop();
    }
    source = nullptr;
}

void SmokeOver(const platform::Transform* over) {
    platform::Vector3 screen;
    EffectsController* effects = EffectsController::instance();
    if (effects && ScreenPointOf(over, screen)) effects->ShowSmokeParticles(screen);
}

void SparkleOver(const platform::Transform* over, float pixelsAbove) {
    platform::Vector3 screen;
    EffectsController* effects = EffectsController::instance();
    // The offset is added after projection, so it stays the same in pixels at any distance from
    // the camera.
    if (effects && ScreenPointOf(over, screen)) effects->ShowSuccessParticles(screen + platform::Vector3(0.0f, pixelsAbove, 0.0f));
}

}  // namespace kitchen
