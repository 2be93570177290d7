/*
 * Passes the listener's volume and pause straight through to the current engine's AudioSystem, so
 * two listeners in one engine read and change the same values.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"

namespace platform {

float AudioListener::volume() { return AudioSystem::Of(Engine::Current()).masterVolume; }

// The stored value stays within 0..1: setting 1.5 stores 1.
void AudioListener::SetVolume(float value) {
    AudioSystem::Of(Engine::Current()).masterVolume = std::clamp(value, 0.0f, 1.0f);
}

bool AudioListener::pause() { return AudioSystem::Of(Engine::Current()).paused; }

void AudioListener::SetPause(bool value) { AudioSystem::Of(Engine::Current()).paused = value; }

void AudioListener::Inspect(FieldReport& out) const {
    out.Field("volume", volume());
    out.Field("pause", pause());
}

}  // namespace platform
