// Small clips and a fixture for the audio tests: every test runs on the null back end (or a
// recording one) and renders the mix itself.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/MathUtil.h"
#include "support/TestWorld.h"

namespace audio_test {

constexpr int kOutputRate = 48000;

// What a clip sample of `value` plays back as: clips hold 16-bit PCM.
inline float Stored(float value) { return platform::AudioClip::ToFloat(platform::AudioClip::ToPcm(value)); }

// Every frame holds `value` (both sides when stereo); it plays back as Stored(value).
inline platform::AudioClip ConstantClip(float value, int frames, int rate = kOutputRate) {
    platform::AudioClip c;
    c.name = "constant";
    c.sampleRate = rate;
    c.samples.assign(static_cast<std::size_t>(frames), platform::AudioClip::ToPcm(value));
    return c;
}

// Frame k plays back as about k / frames * 0.5, so a sample tells exactly where the source was
// reading (16-bit steps are far finer than the ramp's).
inline float RampValue(int frame, int frames) { return Stored(0.5f * static_cast<float>(frame) / static_cast<float>(frames)); }
inline platform::AudioClip RampClip(int frames) {
    platform::AudioClip c;
    c.name = "ramp";
    c.sampleRate = kOutputRate;
    for (int k = 0; k < frames; ++k) c.samples.push_back(platform::AudioClip::ToPcm(0.5f * static_cast<float>(k) / static_cast<float>(frames)));
    return c;
}

// A 0.1 s cosine of `hz` at amplitude 0.5: whole cycles, so it loops seamlessly. It starts at
// its peak, so a seam that fell to silence or skipped would show. Stereo: right = -left.
inline platform::AudioClip CosineClip(float hz, int rate, int channels) {
    platform::AudioClip c;
    c.name = "cosine";
    c.sampleRate = rate;
    c.channels = channels;
    const int frames = rate / 10;
    for (int k = 0; k < frames; ++k) {
        const float v = 0.5f * std::cos(2.0f * platform::math::kPi * hz * static_cast<float>(k) / static_cast<float>(rate));
        c.samples.push_back(platform::AudioClip::ToPcm(v));
        if (channels == 2) c.samples.push_back(platform::AudioClip::ToPcm(-v));
    }
    return c;
}

// Keeps what the engine submits each frame, in a buffer reserved up front.
class RecordingBackend final : public platform::AudioBackend {
public:
    explicit RecordingBackend(std::vector<float>* sink, bool keep = true) : samples(sink), keepSamples(keep) {}
    const char* Name() const override { return "recording"; }
    int SampleRate() const override { return kOutputRate; }
    bool WantsOutput() const override { return true; }
    void Submit(const float* stereo, int frames) override {
        submitted += frames;
        if (keepSamples) samples->insert(samples->end(), stereo, stereo + frames * 2);
    }
    long submitted = 0;

private:
    std::vector<float>* samples;
    bool keepSamples;
};

class AudioTest : public testing_support::WorldTest {
protected:
    void SetUp() override { audio().UseNullBackend(); }

    platform::AudioSystem& audio() { return platform::AudioSystem::Of(world.engine()); }

    platform::AudioSource* AddSource(const platform::AudioClip& clip, bool loop = false) {
        auto* s = world.Create("Source")->AddComponent<platform::AudioSource>();
        s->clip = &clip;
        s->loop = loop;
        return s;
    }

    // Renders `frames` stereo frames of the mix, advancing the sources as that much time would.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, -9.0f);
        audio().MixInto(out.data(), frames);
        return out;
    }
};

inline float Left(const std::vector<float>& mix, int frame) { return mix[static_cast<std::size_t>(frame) * 2]; }
inline float Right(const std::vector<float>& mix, int frame) { return mix[static_cast<std::size_t>(frame) * 2 + 1]; }

}  // namespace audio_test
