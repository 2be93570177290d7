/*
 * Keeps the play state that AudioSystem reads and advances; no samples are touched here. Enabling
 * registers the source with the current engine's system, and disabling stops it and then
 * unregisters it, so `system` also tells whether the source can play. `playing` stays true during
 * a pause, which lets Play and UnPause resume in place.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"

namespace platform {

// Takes the raw pointer out of the system's list before it dangles; a system that goes first has
// already nulled `system`.
AudioSource::~AudioSource() {
    if (system) system->Unregister(this);
}

void AudioSource::OnEnable() {
    system = &AudioSystem::Of(Engine::Current());
    system->Register(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (system) system->Unregister(this);
    system = nullptr;
}

void AudioSource::Play() {
    if (!system) {
        Log::Warning("Can not play a disabled audio source on " + (gameObject() ? gameObject()->name : std::string("?")));
        return;
    }
    if (!clip) return;
    if (paused) {
        paused = false;
        return;
    }
    // A stopped source keeps its position here, so SetTime before Play picks the starting point.
    if (playing) position = 0.0;
    playing = true;
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    position = 0.0;
}

void AudioSource::Pause() {
    if (playing) paused = true;
}

void AudioSource::UnPause() { paused = false; }

float AudioSource::time() const {
    if (!clip || clip->sampleRate <= 0) return 0.0f;
    return static_cast<float>(position / clip->sampleRate);
}

void AudioSource::SetTime(float seconds) {
    if (!clip || clip->sampleRate <= 0) return;
    // Seconds become clip frames: 1.5 s at 44100 Hz is 66150.
    position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip->length())) * clip->sampleRate;
}

double AudioSource::Rate() const {
    // A zero rate makes the system skip mixing this source and add nothing to its position.
    if (!clip || pitch <= 0.0f) return 0.0;
    return static_cast<double>(clip->sampleRate) * pitch;
}

void AudioSource::Inspect(FieldReport& out) const {
    out.Field("clip", clip ? clip->name : std::string());
    out.Field("isPlaying", isPlaying());
    out.Field("time", time());
    out.Field("volume", volume);
    out.Field("pitch", pitch);
    out.Field("loop", loop);
    out.Field("mute", mute);
}

}  // namespace platform
