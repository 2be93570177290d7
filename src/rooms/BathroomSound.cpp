/*
 * Looks up clips and the sound kit afresh on each call, so a missing manager, kit or clip table
 * means silence. A caller of PlayLooping keeps the returned source and hands it to StopLooping
 * with the same clip and room.
 */
#include "rooms/BathroomSound.h"

#include "core/GameManager.h"
#include "core/RoomController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"

namespace bathroom_sound {

namespace {

const platform::AudioClip* ClipOf(Clip clip) {
    const SceneSound* sounds = SceneSound::instance();
    return sounds ? sounds->*clip : nullptr;
}

KivvoKit::SoundKit* Kit() {
    GameManager* manager = GameManager::instance();
    return manager ? manager->soundKit : nullptr;
}

}  // namespace

void PlayOnce(Clip clip, KivvoKit::SoundKitChannel channel) {
    const platform::AudioClip* sound = ClipOf(clip);
    if (KivvoKit::SoundKit* kit = Kit(); kit && sound) kit->PlayClip(sound, channel);
}

platform::AudioSource* PlayLooping(Clip clip, RoomController* room) {
    const platform::AudioClip* sound = ClipOf(clip);
    KivvoKit::SoundKit* kit = Kit();
    if (!kit || !sound) return nullptr;
    platform::AudioSource* source = kit->PlayClip(sound, KivvoKit::SoundKitChannel::SFX_CHANNEL);
    if (!source) return nullptr;
    // Set after PlayClip, which has already started the sound.
    source->loop = true;
    if (room) room->AddAudioSource(source);
    return source;
}

void StopLooping(platform::AudioSource*& source, Clip clip, RoomController* room) {
    if (!source) return;
    if (room) room->RemoveAudioSource(source);
    if (source->clip == ClipOf(clip)) {
        // Cleared so that the borrowed source does not go back to the channel still set to loop.
        source->loop = false;
        source->Stop();
    }
    // The caller's own pointer is reset, so a second stop does nothing.
    source = nullptr;
}

}  // namespace bathroom_sound
