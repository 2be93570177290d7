/*
 * Synthesises a voiced sound by passing a saw wave mixed with breath noise through three parallel
 * band-pass resonators and adding the result to the signal. As it runs, AddVocal asks Sample for
 * the pitch and formants at the current point of the path, and Sample blends the FormantsOf values
 * of the two neighbouring points. Oscillator, filters, noise and envelope keep state from one
 * sample to the next, so each must advance exactly once per output sample.
 */
#include "content/sound/Vocal.h"

#include <algorithm>
#include <array>

#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Noise.h"
#include "content/sound/Oscillator.h"

namespace content {
namespace {

struct Formants {
    std::array<float, 3> hz;
    std::array<float, 3> gain;
};

// Formant centres of an adult male voice; gains shape the vowel's colour.
Formants FormantsOf(Vowel v) {
    switch (v) {
        case Vowel::A: return {{800.0f, 1200.0f, 2500.0f}, {1.0f, 0.6f, 0.25f}};
        case Vowel::E: return {{500.0f, 1800.0f, 2500.0f}, {1.0f, 0.5f, 0.3f}};
        case Vowel::I: return {{300.0f, 2300.0f, 3000.0f}, {1.0f, 0.35f, 0.3f}};
        case Vowel::O: return {{500.0f, 900.0f, 2400.0f}, {1.0f, 0.6f, 0.15f}};
        case Vowel::U: return {{350.0f, 800.0f, 2300.0f}, {1.0f, 0.4f, 0.1f}};
        case Vowel::M: return {{280.0f, 1000.0f, 2200.0f}, {1.0f, 0.08f, 0.03f}};
    }
    // Reached only by a value outside the enum; A is handled above, so this recurses once.
    return FormantsOf(Vowel::A);
}

// Pitch multiple and formants at fraction `t` of the path (linear between points).
void Sample(const std::vector<VocalPoint>& path, float t, float& pitch, Formants& f) {
    // Starting at 1 keeps `path[i - 1]` valid. The path needs at least two points, in ascending
    // time.
    size_t i = 1;
    while (i < path.size() && path[i].time < t) ++i;
    if (i >= path.size()) i = path.size() - 1;
    const VocalPoint& a = path[i - 1];
    const VocalPoint& b = path[i];
    // The floor avoids dividing by zero when two points share a time.
    const float span = std::max(1e-4f, b.time - a.time);
    const float k = std::clamp((t - a.time) / span, 0.0f, 1.0f);
    pitch = a.pitch + (b.pitch - a.pitch) * k;
    const Formants fa = FormantsOf(a.vowel);
    const Formants fb = FormantsOf(b.vowel);
    for (size_t n = 0; n < 3; ++n) {
        f.hz[n] = fa.hz[n] + (fb.hz[n] - fa.hz[n]) * k;
        f.gain[n] = fa.gain[n] + (fb.gain[n] - fa.gain[n]) * k;
    }
}

}  // namespace

void AddVocal(Signal& out, float at, const Vocal& vocal) {
    // Sample needs a pair of points to blend.
    if (vocal.path.size() < 2) return;
    const int start = ToFrames(at);
    const int length = ToFrames(vocal.seconds);
    // Must come before `dst` is taken, since growing the buffer may move it.
    out.Reserve(start + length);
    float* dst = out.begin() + start;

    Oscillator source(Wave::Saw);
    OnePole glottis(vocal.hz * 3.0f);  // softens the buzz like a real throat
    NoiseSource breath(vocal.seed, NoiseColor::Pink);
    std::array<Biquad, 3> resonators{Biquad(FilterKind::BandPass, 800.0f, 6.0f), Biquad(FilterKind::BandPass, 1200.0f, 8.0f),
                                     Biquad(FilterKind::BandPass, 2500.0f, 10.0f)};
    // Holding for the length less the release makes the fade end with the last sample.
    EnvelopeRunner env(Envelope{vocal.attack, 1.0f, 1.0f, vocal.release}, vocal.seconds - vocal.release);
    float pitch = 1.0f;
    Formants f{};
    constexpr int kRetune = 32;
    for (int i = 0; i < length; ++i) {
        // Retuning every 32 samples saves work; the pass at 0 also sets pitch and formants before
        // their first use.
        if (i % kRetune == 0) {
            Sample(vocal.path, static_cast<float>(i) / static_cast<float>(length), pitch, f);
            for (size_t n = 0; n < 3; ++n) resonators[n].SetCutoff(f.hz[n] * vocal.formantScale);
        }
        const float buzz = glottis.LowPass(source.Next(vocal.hz * pitch)) + breath.Next() * vocal.breath * 4.0f;
        float voiced = 0.0f;
        for (size_t n = 0; n < 3; ++n) voiced += resonators[n].Process(buzz) * f.gain[n];
        // A little of the dry source keeps the pitch clear on closed vowels.
        dst[i] += (voiced * 2.0f + buzz * 0.08f) * env.Next() * vocal.gain;
    }
}

}  // namespace content
