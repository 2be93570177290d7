// Oscillator: phase-accumulating waveforms. Sine comes from a table; square and saw are
// band-limited with PolyBLEP so high notes stay smooth; triangle's harmonics fall fast enough
// to need nothing. Tone describes one note (pitch glide, vibrato, envelope, softening filter,
// optional FM for bells) and AddTone renders it into a Signal.
#pragma once

#include "content/sound/Envelope.h"
#include "content/sound/Signal.h"

namespace content {

enum class Wave { Sine, Triangle, Square, Saw };

// Table sine of a phase in cycles (any real value; only the fraction matters).
float SineCycles(float phase);

class Oscillator {
public:
    explicit Oscillator(Wave wave, float phase = 0.0f) : shape(wave), phase(phase) {}
    // One sample at `hz`, then advance the phase.
    float Next(float hz);
    float Phase() const { return phase; }

private:
    Wave shape;
    float phase;  // cycles, 0..1
};

struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440.0f;          // pitch at the start
    float endHz = 0.0f;         // pitch reached after `glide`; 0 keeps `hz`
    float glide = 0.0f;         // s of the exponential glide; 0 glides over the held time
    float held = 0.2f;          // s before the release begins
    Envelope envelope{};
    float gain = 0.5f;
    float vibratoHz = 0.0f;     // rate of the pitch wobble
    float vibratoDepth = 0.0f;  // semitones
    float cutoff = 0.0f;        // Hz of a softening low-pass; 0 = none
    float fmRatio = 0.0f;       // sine only: modulator at hz * ratio (0 = no FM)
    float fmIndex = 0.0f;       // modulation depth in radians, follows the envelope
};

// Adds `tone` into `out` starting `at` seconds in; `out` grows to fit the release.
void AddTone(Signal& out, float at, const Tone& tone);

}  // namespace content
