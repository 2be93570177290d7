// Noise: deterministic white and pink noise (a fixed seed gives the same clip every start) and
// NoiseBurst, a filtered noise event with its own envelope: the raw material of water, steam,
// brushes, air and puffs. The filter cutoff can sweep from `hz` to `endHz`.
#pragma once

#include <cstdint>

#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Signal.h"

namespace content {

enum class NoiseColor { White, Pink };

class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed, NoiseColor color = NoiseColor::White)
        : state(seed ? seed : 0x9E3779B9u), noiseColor(color) {}
    float Next();
    // Uniform in [-1, 1].
    float White();

private:
    std::uint32_t state;
    NoiseColor noiseColor;
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;  // pink filter state
};

struct NoiseBurst {
    NoiseColor color = NoiseColor::White;
    FilterKind filter = FilterKind::LowPass;
    float hz = 2000.0f;     // filter cutoff (band-pass: centre) at the start
    float endHz = 0.0f;     // cutoff at the end; 0 keeps `hz`
    float q = 0.707f;
    float held = 0.1f;      // s before the release
    Envelope envelope{};
    float gain = 0.5f;
    std::uint32_t seed = 1;
};

// Adds the burst into `out` starting `at` seconds in; `out` grows to fit.
void AddNoise(Signal& out, float at, const NoiseBurst& burst);

}  // namespace content
