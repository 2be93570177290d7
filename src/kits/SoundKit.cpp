/*
 * Creates the sources of the three channels, hands them out for playing and keeps their mute flags
 * in line with the two preferences. A play request goes from a channel to a free source and then
 * to the one overload that really starts the clip. The sources are made in Awake, and until then
 * the channel slots are null. Each toggle changes the preference, then the sources, and tells the
 * listeners last.
 */
#include "kits/SoundKit.h"

#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"

namespace KivvoKit {

using platform::AudioClip;
using platform::AudioSource;

void SoundKit::Awake() {
    audioListener = gameObject()->AddComponent<platform::AudioListener>();
    gameObject()->name = "AudioListener";
    FillChannel(musicChannels, "music");
    FillChannel(sfxChannels, "sound-effect");
    FillChannel(voiceChannels, "voice");
    // The preferences are not applied here: both start on, so every source starts unmuted.
}

// The vector's length is the setting and its contents are overwritten, so any source already
// placed in a slot is replaced.
void SoundKit::FillChannel(std::vector<AudioSource*>& channel, const char* label) {
    if (channel.empty()) platform::Log::Error(std::string("SoundKit: the ") + label + " channel has no sources.");
    // Taken by reference so that the new source lands in the vector's slot and not in a copy of
    // the pointer.
    for (auto& source : channel) source = CreateEmptyChannel();
}

AudioSource* SoundKit::CreateEmptyChannel() {
    // Our sources have no effect chain or reverb zones to bypass; a channel source is plain.
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    return source;
}

std::vector<AudioSource*>& SoundKit::Channel(SoundKitChannel soundChannel) {
    switch (soundChannel) {
        case SoundKitChannel::VOICE_CHANNEL: return voiceChannels;
        case SoundKitChannel::MUSIC_CHANNEL: return musicChannels;
        // Covers SFX_CHANNEL and also any value outside the enum.
        default: return sfxChannels;
    }
}

AudioSource* SoundKit::FindFreeAudioSource(SoundKitChannel soundChannel) {
    const auto& channel = Channel(soundChannel);
    if (channel.empty()) return nullptr;  // a configuration error, reported at creation
    // Nothing is reserved here: two calls with no Play between them return the same source, so a
    // borrower must start it before the next request. Muted sources that are playing count as
    // busy.
    for (AudioSource* source : channel)
        if (!source->isPlaying()) return source;
    // All busy: the first source is cut off, whatever it was playing.
    return channel.front();
}

AudioSource* SoundKit::PlayClip(const AudioClip* soundClip, AudioSource* source) {
    // An empty channel arrives here as a null source, and the caller gets null back.
    if (!source) return nullptr;
    // A borrower may have left its own pitch, volume or looping on the source, so all three are
    // reset. The mute flag is left alone, which keeps a switched-off channel silent.
    source->pitch = 1.0f;
    source->clip = soundClip;
    source->loop = false;
    source->volume = 1.0f;
    source->Stop();  // rewinds, so the clip starts from the beginning even on a paused source
    source->Play();
    return source;
}

AudioSource* SoundKit::PlayClip(const AudioClip* soundClip, SoundKitChannel soundChannel) {
    return PlayClip(soundClip, FindFreeAudioSource(soundChannel));
}

AudioSource* SoundKit::PlayClip(const AudioClip* soundClip) {
    return PlayClip(soundClip, SoundKitChannel::SFX_CHANNEL);
}

void SoundKit::ApplyVolumeAsPreferenceChanged() {
    // The null checks let this run before Awake has filled the slots.
    for (AudioSource* source : musicChannels)
        if (source) source->mute = !actualMusicPreference;
    for (AudioSource* source : sfxChannels)
        if (source) source->mute = !actualSoundPreference;
    for (AudioSource* source : voiceChannels)
        if (source) source->mute = !actualSoundPreference;
}

void SoundKit::ToggleSoundPreference() {
    actualSoundPreference = !actualSoundPreference;
    ApplyVolumeAsPreferenceChanged();
    // Raised after the sources are updated, so a listener that asks the kit sees the new
    // preference already in force.
    onSoundPreferenceChanged.Invoke(actualSoundPreference);
    if (debugSoundKit) LogPreferenceEvent("Sound", actualSoundPreference, onSoundPreferenceChanged);
}

void SoundKit::ToggleMusicPreference() {
    actualMusicPreference = !actualMusicPreference;
    ApplyVolumeAsPreferenceChanged();
    onMusicPreferenceChanged.Invoke(actualMusicPreference);
    if (debugSoundKit) LogPreferenceEvent("Music", actualMusicPreference, onMusicPreferenceChanged);
}

void SoundKit::LogPreferenceEvent(const char* what, bool value, const platform::Event<bool>& event) const {
    std::string text = std::string("<color=green>") + what + " Preference Event: Now is " +
                       (value ? "True" : "False") + "</color>\n" + "List of Delegates Listening:\n";
    event.ForEach([&](const platform::Event<bool>::Handler& h) { text += " ---> " + h.Describe() + "\n"; });
    text += "End of Delegates List";
    platform::Log::Info(text);
}

void SoundKit::Inspect(platform::FieldReport& out) const {
    out.Field("actualSoundPreference", actualSoundPreference);
    out.Field("actualMusicPreference", actualMusicPreference);
}

}  // namespace KivvoKit
