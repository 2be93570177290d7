#include "content/sound/Noise.h"

#include <cmath>

namespace content {

float NoiseSource::White() {
    // xorshift32: fast, and the same sequence on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) * (2.0f / 4294967295.0f) - 1.0f;
}

float NoiseSource::Next() {
    const float white = White();
    if (noiseColor == NoiseColor::White) return white;
    // Paul Kellet's economy pink filter: about -3 dB per octave, gain near 1.
    b0 = 0.99765f * b0 + white * 0.0990460f;
    b1 = 0.96300f * b1 + white * 0.2965164f;
    b2 = 0.57000f * b2 + white * 1.0526913f;
    return (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
}

void AddNoise(Signal& out, float at, const NoiseBurst& burst) {
    const int start = ToFrames(at);
    const int length = ToFrames(burst.envelope.Length(burst.held));
    out.Reserve(start + length);
    float* dst = out.begin() + start;

    NoiseSource noise(burst.seed, burst.color);
    Biquad filter(burst.filter, burst.hz, burst.q);
    const float endHz = burst.endHz > 0.0f ? burst.endHz : burst.hz;
    const bool sweeps = endHz != burst.hz;
    const float sweepStep = std::pow(endHz / burst.hz, 1.0f / static_cast<float>(std::max(1, length)));
    EnvelopeRunner env(burst.envelope, burst.held);
    float hz = burst.hz;
    constexpr int kRetune = 32;  // samples between coefficient updates of a sweep
    for (int i = 0; i < length; ++i) {
        if (sweeps && i % kRetune == 0) filter.SetCutoff(hz);
        dst[i] += filter.Process(noise.Next()) * env.Next() * burst.gain;
        hz *= sweepStep;
    }
}

}  // namespace content
