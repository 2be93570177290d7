// AudioSystem: the engine module behind AudioSource. At the end of every frame it advances the
// playing sources by the frame's game time and, when the back end wants sound, mixes them
// into stereo frames at the output rate and submits them. Tests render the mix themselves
// with MixInto and check it sample by sample.
//
// Back end choice (made on first use): the null back end when SUNNY_TEST is set or
// UseNullBackend() was called, else an SDL device; when no device can be opened it logs one
// warning and falls back to the null back end. Steady-state frames allocate nothing.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/EngineModule.h"

namespace platform {

class AudioSource;
class Engine;

class AudioSystem final : public EngineModule {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // The engine's audio system, added on first use.
    static AudioSystem& Of(Engine& engine);

    // Overall volume 0..1 (the listener's volume).
    float masterVolume = 1.0f;
    // Holds every source still and silent (the listener's pause).
    bool paused = false;

    // Switches to the silent back end (tests, --headless).
    void UseNullBackend();
    // Tries an SDL output device; without one, logs the warning and uses the null back end.
    void UseDeviceBackend();
    // Installs any back end (tests use a recording one).
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend();
    int outputRate() { return backend().SampleRate(); }

    // Mixes `frames` stereo frames (2 floats each) into `out`, overwriting it, and advances
    // the sources by frames / outputRate seconds, as a frame of that length would.
    void MixInto(float* out, int frames);

    // Sources currently enabled (playing or not).
    int sourceCount() const { return static_cast<int>(sources.size()); }

    void OnEndOfFrame(float deltaTime) override;

private:
    friend class AudioSource;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    // Mixes into `out` (may be null: advance only) and moves sources `seconds` of game time on.
    void Render(float* out, int frames, float seconds);
    void Advance(AudioSource& source, double clipFrames) const;

    Engine& owner;
    std::unique_ptr<AudioBackend> output;
    std::vector<AudioSource*> sources;
    std::vector<float> scratch;  // one chunk of stereo frames
    double frameCarry = 0.0;     // fractional output frames owed to the next game frame
};

}  // namespace platform
