/*
 * Produces the sound of each game frame: OnEndOfFrame works out how many output frames are due,
 * Render mixes and advances the registered sources, and the back end takes the result. The source
 * list, scratch buffer and carry are shared without locks, so all of this belongs on one thread.
 * The number of output frames follows real time while source positions follow game time, so slowed
 * game time also lowers the pitch heard.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace {

// Frames mixed per pass on the game thread: 85 ms at 48 kHz, more than any normal frame.
constexpr int kChunkFrames = 4096;

// A source counts as gone as soon as it or an object above it is being destroyed.
bool Dying(const AudioSource& source) {
    if (source.IsDestroyPending()) return true;
    for (const GameObject* go = source.gameObject(); go; go = go->ParentObject())
        if (go->IsDestroyPending()) return true;
    return false;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : owner(engine) { sources.reserve(256); }

AudioSystem::~AudioSystem() {
    // Sources may outlive the system; clearing the pointer keeps their destructors from calling
    // into it.
    for (AudioSource* s : sources) s->system = nullptr;
}

AudioSystem& AudioSystem::Of(Engine& engine) {
    if (auto* m = engine.Module<AudioSystem>()) return *m;
    return *engine.AddModule<AudioSystem>(engine);
}

void AudioSystem::UseNullBackend() { UseBackend(std::make_unique<NullAudioBackend>()); }

void AudioSystem::UseDeviceBackend() {
    std::string reason;
    if (auto device = SdlAudioBackend::Open(reason)) {
        UseBackend(std::move(device));
        return;
    }
    Log::Warning("Audio: no output device (" + reason + "); sound is off");
    UseNullBackend();
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    output = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // The old fraction was counted at the previous back end's sample rate.
    frameCarry = 0.0;
    if (output->WantsOutput())
        scratch.assign(static_cast<std::size_t>(kChunkFrames) * 2, 0.0f);
    else
        scratch = {};
}

AudioBackend& AudioSystem::backend() {
    if (!output) {
        // Reached only while no back end is installed, so an earlier explicit choice stands.
        if (std::getenv("SUNNY_TEST"))
            UseNullBackend();
        else
            UseDeviceBackend();
    }
    return *output;
}

void AudioSystem::MixInto(float* out, int frames) {
    Render(out, frames, static_cast<float>(frames) / static_cast<float>(outputRate()));
}

void AudioSystem::OnEndOfFrame(float deltaTime) {
    AudioBackend& out = backend();
    // The device plays in real time, so this frame owes it the unscaled frame length of sound;
    // the sources inside it move by game time.
    frameCarry += static_cast<double>(owner.time.unscaledDeltaTime) * out.SampleRate();
    // Whole frames go out and the fraction is kept: 801.6 due gives 801 and carries 0.6, then
    // another 801.6 gives 802 and carries 0.2.
    const int frames = static_cast<int>(frameCarry);
    frameCarry -= frames;
    if (!out.WantsOutput() || frames == 0) {
        // Even with zero frames due, the game time must reach the sources or it would be lost.
        Render(nullptr, frames, deltaTime);
        return;
    }
    for (int done = 0; done < frames;) {
        const int n = std::min(kChunkFrames, frames - done);
        // Each chunk gets its share of the game time: 6000 frames split into 4096 and 1904, and
        // the shares add up to deltaTime.
        Render(scratch.data(), n, deltaTime * static_cast<float>(n) / static_cast<float>(frames));
        out.Submit(scratch.data(), n);
        done += n;
    }
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources, source); }

void AudioSystem::Render(float* out, int frames, float seconds) {
    if (out) std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    // Returns after the clear, so a paused system still submits silence.
    if (paused) return;
    const float master = std::clamp(masterVolume, 0.0f, 1.0f);
    for (AudioSource* s : sources) {
        if (!s->isPlaying() || Dying(*s)) continue;
        const AudioClip* clip = s->clip;
        if (!clip || clip->frames() <= 0 || clip->sampleRate <= 0) {
            // Without a usable clip there is no end to reach, so playback has to be stopped here.
            s->Stop();
            continue;
        }
        const double advance = static_cast<double>(seconds) * s->Rate();
        const float gain = s->mute ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f) * master;
        if (out && frames > 0 && advance > 0.0)
            audiomix::MixVoice(*clip, s->position, advance / frames, s->loop, gain, out, frames);
        // Must follow the mix, which reads from the position at the start of this stretch.
        Advance(*s, advance);
    }
    if (out) audiomix::SoftClipBuffer(out, frames * 2);
}

// Looping keeps the overshoot: in a 1000-frame clip, 990 plus 25 becomes 15. A one-shot source is
// stopped, which rewinds it to 0. Render has already checked that the clip exists and has frames,
// as fmod needs a non-zero end.
void AudioSystem::Advance(AudioSource& source, double clipFrames) const {
    const double end = static_cast<double>(source.clip->frames());
    source.position += clipFrames;
    if (source.position < end) return;
    if (source.loop)
        source.position = std::fmod(source.position, end);
    else
        source.Stop();
}

}  // namespace platform
