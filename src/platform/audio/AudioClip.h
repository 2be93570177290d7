// AudioClip: a sound held in memory as signed 16-bit PCM, interleaved when it has two channels.
// Sixteen bits are what a WAV file or a device would get anyway and take half the memory of
// floats; the mixer converts each sample as it reads it. Full scale is +-32767, so 1.0 and -1.0
// map to the same magnitude and a round trip float -> PCM -> float is within half a step.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
    static constexpr float kFullScale = 32767.0f;

    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved, +-kFullScale

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    // Length in seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f; }

    // -1..1 (clamped) to the nearest PCM step.
    static std::int16_t ToPcm(float value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * kFullScale));
    }
    static float ToFloat(std::int16_t sample) { return static_cast<float>(sample) * (1.0f / kFullScale); }
    // Fills `samples` from float samples in -1..1.
    void SetSamples(const std::vector<float>& values) {
        samples.resize(values.size());
        std::transform(values.begin(), values.end(), samples.begin(), ToPcm);
    }
};

}  // namespace platform
