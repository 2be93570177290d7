// Filter: the two small filters the sound recipes use. OnePole smooths (a gentle low-pass, or
// high-pass as its complement); Biquad is the usual audio-cookbook low/band/high-pass whose
// cutoff can be moved while it runs.
#pragma once

namespace content {

class OnePole {
public:
    explicit OnePole(float cutoffHz = 1000.0f) { SetCutoff(cutoffHz); }
    void SetCutoff(float cutoffHz);
    float LowPass(float x) { state += coefficient * (x - state); return state; }
    float HighPass(float x) { return x - LowPass(x); }

private:
    float coefficient = 1.0f;
    float state = 0.0f;
};

enum class FilterKind { LowPass, BandPass, HighPass };

class Biquad {
public:
    // `q` around 0.707 is flat; higher rings near the cutoff (band-pass: narrower band).
    Biquad(FilterKind kind, float cutoffHz, float q = 0.707f) : filterKind(kind), quality(q) { SetCutoff(cutoffHz); }
    void SetCutoff(float cutoffHz);
    float Process(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

private:
    FilterKind filterKind;
    float quality;
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    float z1 = 0.0f, z2 = 0.0f;
};

}  // namespace content
