/*
 * Renders single notes by stepping phases counted in cycles and adding the result to what the
 * signal already holds. AddTone grows the signal, then works in blocks: the envelope fills the
 * levels, and each sample gets its pitch, waveform, optional low-pass and level in that order.
 * Plain and FM sines read the sine table, while the other waves go through Oscillator::Next, where
 * PolyBlep smooths the jumps of square and saw.
 */
#include "content/sound/Oscillator.h"

#include <array>
#include <cmath>

#include "content/sound/Filter.h"

namespace content {
namespace {

constexpr int kTableSize = 4096;

// The extra last entry closes the cycle, so interpolating from index 4095 can read 4096 without
// wrapping.
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[static_cast<size_t>(i)] = std::sin(kTwoPi * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return table;
}

// The PolyBLEP correction that rounds off a step at phase 0 over one sample of width dt.
float PolyBlep(float t, float dt) {
    // Just after the step the correction climbs from -1 to 0; just before it, from 0 to 1. A jump
    // from -1 to 1 thus passes through 0 at phase 0, as 1 + (-1) = 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float phase) { return phase - std::floor(phase); }

}  // namespace

float SineCycles(float phase) {
    const float p = Wrap(phase) * kTableSize;
    int i = static_cast<int>(p);
    const float f = p - static_cast<float>(i);
    if (i >= kTableSize) i = 0;  // a phase a hair below zero wraps to exactly 1.0 in float
    const auto& t = SineTable();
    return t[static_cast<size_t>(i)] + (t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]) * f;
}

float Oscillator::Next(float hz) {
    // Capping the step at half a cycle means the single subtraction below is enough to bring the
    // phase back under 1.
    const float dt = std::fmin(hz / static_cast<float>(kSampleRate), 0.5f);
    float value = 0.0f;
    switch (shape) {
        case Wave::Sine:
            value = SineCycles(phase);
            break;
        case Wave::Triangle:
            value = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
            break;
        case Wave::Square:
            // The wave rises at phase 0 and falls at 0.5, so the second correction is shifted by
            // half a cycle and subtracted.
            value = (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(Wrap(phase + 0.5f), dt);
            break;
        case Wave::Saw:
            value = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
            break;
    }
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
    return value;
}

void AddTone(Signal& out, float at, const Tone& tone) {
    const int start = ToFrames(at);
    const int length = ToFrames(tone.envelope.Length(tone.held));
    out.Reserve(start + length);
    float* dst = out.begin() + start;

    const float rate = static_cast<float>(kSampleRate);
    const float targetHz = tone.endHz > 0.0f ? tone.endHz : tone.hz;
    const int glideFrames = std::max(1, ToFrames(tone.glide > 0.0f ? tone.glide : tone.held));
    // A constant ratio per frame makes the glide even in musical pitch: 440 to 880 Hz over 441
    // frames multiplies by 2^(1/441) each time. tone.hz is a divisor, so it must be above 0.
    const float glideStep = std::pow(targetHz / tone.hz, 1.0f / static_cast<float>(glideFrames));
    const float vibratoScale = tone.vibratoDepth * 0.05776f;  // ln(2) / 12: semitones to ratio
    const float vibratoStep = tone.vibratoHz / rate;
    const float vibratoRamp = 1.0f / (0.3f * rate);           // vibrato fades in over 0.3 s, as a player's does
    const bool fm = tone.fmRatio > 0.0f && tone.wave == Wave::Sine;
    const bool plainSine = tone.wave == Wave::Sine && !fm;
    const float* table = SineTable().data();

    Oscillator osc(tone.wave);
    OnePole soften(tone.cutoff > 0.0f ? tone.cutoff : 20000.0f);
    EnvelopeRunner env(tone.envelope, tone.held);
    float hz = tone.hz;
    float vibratoPhase = 0.0f;
    float phase = 0.0f;
    float modPhase = 0.0f;
    constexpr int kBlock = 256;
    float levels[kBlock];
    for (int done = 0; done < length; done += kBlock) {
        const int n = std::min(kBlock, length - done);
        env.Fill(levels, n);
        for (int k = 0; k < n; ++k) {
            const int i = done + k;
            float pitch = hz;
            if (vibratoScale > 0.0f) {
                pitch *= 1.0f + vibratoScale * std::fmin(1.0f, static_cast<float>(i) * vibratoRamp) * SineCycles(vibratoPhase);
                vibratoPhase += vibratoStep;
                if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
            }
            float value;
            if (plainSine) {
                // The common case, kept free of calls: table sine with linear interpolation.
                const float p = phase * kTableSize;
                // With pitch under the sample rate, one subtraction keeps phase below 1, so j is
                // at most 4095 and j + 1 stays inside the table.
                const int j = static_cast<int>(p);
                value = table[j] + (table[j + 1] - table[j]) * (p - static_cast<float>(j));
                phase += pitch / rate;
                if (phase >= 1.0f) phase -= 1.0f;
            } else if (fm) {
                // The envelope level also scales the modulation depth, so the tone gets purer as
                // it fades. Dividing by kTwoPi turns radians into cycles.
                value = SineCycles(phase + tone.fmIndex * levels[k] * SineCycles(modPhase) / kTwoPi);
                phase += pitch / rate;
                if (phase >= 1.0f) phase -= 1.0f;
                modPhase += pitch * tone.fmRatio / rate;
                if (modPhase >= 1.0f) modPhase -= 1.0f;
            } else {
                value = osc.Next(pitch);
            }
            if (tone.cutoff > 0.0f) value = soften.LowPass(value);
            dst[i] += value * levels[k] * tone.gain;
            // Stopping after glideFrames leaves the target pitch steady for the rest of the note,
            // including the release when the glide spans the held time.
            if (i < glideFrames) hz *= glideStep;
        }
    }
}

}  // namespace content
