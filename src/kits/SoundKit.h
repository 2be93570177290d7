// SoundKit: owns every sound source of the game, in three fixed channels (music, sound effects,
// voices), and applies the sound and music switches to them. Callers never create sources:
// they play a clip on a channel (one-shot), or borrow a free source, play on it and keep it
// (looping sounds, fades, music). A channel has a fixed number of sources, so overlap is
// bounded: when all are busy the first source of the channel is cut off and reused.
// The switches live in memory only; every start has sound and music on.
#pragma once

#include <vector>

#include "kits/SoundKitChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioListener;
class AudioSource;
}  // namespace platform

namespace KivvoKit {

class SoundKit : public platform::Component {
public:
    // Logs each preference change with its listeners. Cleared at start-up unless the game
    // manager allows debugging.
    bool debugSoundKit = false;

    // Raised with the new preference after each toggle.
    platform::Event<bool> onMusicPreferenceChanged;
    platform::Event<bool> onSoundPreferenceChanged;

    // The ear of the game, added to the kit's object on creation.
    platform::AudioListener* audioListener = nullptr;

    // Scene settings give only the lengths (2, 4 and 1 by default); the kit fills every slot
    // with a new source on creation. A channel needs at least one source.
    std::vector<platform::AudioSource*> musicChannels = std::vector<platform::AudioSource*>(2, nullptr);
    std::vector<platform::AudioSource*> sfxChannels = std::vector<platform::AudioSource*>(4, nullptr);
    std::vector<platform::AudioSource*> voiceChannels = std::vector<platform::AudioSource*>(1, nullptr);

    // Sound effects and voices audible.
    bool actualSoundPreference = true;
    // Music audible.
    bool actualMusicPreference = true;

    // Plays a clip from the start on a free source of the channel; returns that source.
    platform::AudioSource* PlayClip(const platform::AudioClip* soundClip, SoundKitChannel soundChannel);
    // The same on the sound-effect channel.
    platform::AudioSource* PlayClip(const platform::AudioClip* soundClip);
    // Plays a clip from the start on the given source with pitch 1, volume 1 and looping off;
    // callers that want other settings set them after this call. Returns the source.
    platform::AudioSource* PlayClip(const platform::AudioClip* soundClip, platform::AudioSource* source);

    // The first source of the channel that is not playing, else the channel's first source.
    platform::AudioSource* FindFreeAudioSource(SoundKitChannel soundChannel);

    void ToggleSoundPreference();
    void ToggleMusicPreference();
    bool GetSoundPreference() const { return actualSoundPreference; }
    bool GetMusicPreference() const { return actualMusicPreference; }

    // Mutes or unmutes every source by its channel's preference. Muted sources keep playing,
    // so they are heard again from where they got to.
    void ApplyVolumeAsPreferenceChanged();

    // One channel source on the kit's object: not playing until asked.
    platform::AudioSource* CreateEmptyChannel();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;

private:
    std::vector<platform::AudioSource*>& Channel(SoundKitChannel soundChannel);
    void FillChannel(std::vector<platform::AudioSource*>& channel, const char* label);
    void LogPreferenceEvent(const char* what, bool value, const platform::Event<bool>& event) const;
};

}  // namespace KivvoKit
