/*
 * Builds each voice by adding a few layers, tones and short noise bursts, to the caller's signal
 * at the same start time. Most layers are set as multiples of the note's frequency and shares of
 * its gain, so a voice keeps its character as pitch and loudness change. AddPluck is the
 * exception: it computes its samples itself in a delay line. Since everything is added to what is
 * there, notes may overlap freely.
 */
#include "content/sound/Instruments.h"

#include <algorithm>
#include <cmath>

#include "content/sound/Filter.h"
#include "content/sound/Noise.h"

namespace content {

// Holding for three time constants lets the ring fall to about 5% before the release takes it to
// silence. A decay of 0.3 s is held for 0.9 s and lasts 1.0 s with the release.
void AddBell(Signal& out, float at, float hz, float decay, float gain) {
    Tone body{.hz = hz, .held = decay * 3.0f, .envelope = Envelope::Pluck(decay, 0.1f), .gain = gain,
              .fmRatio = 3.5f, .fmIndex = 1.6f};
    AddTone(out, at, body);
    // The octave above fades in 0.4 of the body's decay, so the strike is bright and the ring
    // mellow.
    Tone shimmer{.hz = hz * 2.0f, .held = decay, .envelope = Envelope::Pluck(decay * 0.4f, 0.05f), .gain = gain * 0.25f};
    AddTone(out, at, shimmer);
}

void AddMusicBox(Signal& out, float at, float hz, float gain) {
    AddTone(out, at, Tone{.hz = hz, .held = 1.0f, .envelope = Envelope::Pluck(0.5f, 0.25f), .gain = gain});
    // 5.4 is not a whole multiple, so this partial sounds metallic rather than like part of the
    // note; it is nearly gone after a tenth of a second.
    AddTone(out, at, Tone{.hz = hz * 5.4f, .held = 0.1f, .envelope = Envelope::Pluck(0.04f, 0.03f), .gain = gain * 0.18f});
    AddTone(out, at, Tone{.hz = hz * 2.0f, .held = 0.5f, .envelope = Envelope::Pluck(0.18f, 0.1f), .gain = gain * 0.2f});
}

void AddMarimba(Signal& out, float at, float hz, float gain) {
    AddTone(out, at, Tone{.hz = hz, .held = 0.9f, .envelope = Envelope::Pluck(0.32f, 0.1f), .gain = gain});
    AddTone(out, at, Tone{.hz = hz * 4.0f, .held = 0.15f, .envelope = Envelope::Pluck(0.05f, 0.04f), .gain = gain * 0.3f});
    // A few milliseconds of noise stand for the mallet's contact. The fixed seed makes the noise
    // source start alike for each note.
    AddNoise(out, at, NoiseBurst{.filter = FilterKind::BandPass, .hz = hz * 2.0f, .q = 2.0f, .held = 0.004f,
                                 .envelope = Envelope::Pluck(0.003f, 0.004f), .gain = gain * 0.3f, .seed = 11});
}

void AddFlute(Signal& out, float at, float seconds, float hz, float gain) {
    // The tones and the breath noise share this envelope, so they swell and fade as one sound.
    const Envelope breath{0.07f, 0.3f, 0.85f, 0.15f};
    AddTone(out, at, Tone{.hz = hz, .held = seconds, .envelope = breath, .gain = gain, .vibratoHz = 5.0f, .vibratoDepth = 0.12f});
    AddTone(out, at, Tone{.hz = hz * 2.0f, .held = seconds, .envelope = breath, .gain = gain * 0.22f, .vibratoHz = 5.0f,
                          .vibratoDepth = 0.12f});
    AddTone(out, at, Tone{.wave = Wave::Triangle, .hz = hz * 3.0f, .held = seconds, .envelope = breath, .gain = gain * 0.05f});
    AddNoise(out, at, NoiseBurst{.filter = FilterKind::BandPass, .hz = hz * 2.0f, .q = 3.0f, .held = seconds,
                                 .envelope = breath, .gain = gain * 0.12f, .seed = 23});
}

// The low cutoff rounds off the triangle's upper harmonics, so the bass stays under the melody.
void AddSoftBass(Signal& out, float at, float seconds, float hz, float gain) {
    AddTone(out, at, Tone{.wave = Wave::Triangle, .hz = hz, .held = seconds, .envelope = {0.01f, 0.4f, 0.45f, 0.12f},
                          .gain = gain, .cutoff = 700.0f});
}

void AddPad(Signal& out, float at, float seconds, const std::vector<float>& chord, float gain) {
    // The release rings on for half a second after `seconds`, which covers the slow attack of a
    // chord that follows directly.
    const Envelope swell = Envelope::Swell(0.25f, 0.5f);
    // Alternate notes are tuned a hair sharp and flat so the chord shimmers gently.
    float detune = 0.998f;
    for (float hz : chord) {
        AddTone(out, at, Tone{.wave = Wave::Triangle, .hz = hz * detune, .held = seconds, .envelope = swell, .gain = gain * 1.4f, .cutoff = 1400.0f});
        // Flips between two values: 2.001 - 0.998 = 1.003, and 2.001 - 1.003 = 0.998. A three-note
        // chord is tuned flat, sharp, flat.
        detune = 2.001f - detune;
    }
}

void AddPluck(Signal& out, float at, float hz, float decay, float gain, std::uint32_t seed) {
    // A delay line one period long, filled with soft noise and averaged on each pass: the
    // averaging dulls the string as it rings, as a real one does.
    const int period = std::max(2, static_cast<int>(static_cast<float>(kSampleRate) / hz));
    // Three time constants, after which the string has fallen to about 5%.
    const int length = ToFrames(decay * 3.0f);
    const int start = ToFrames(at);
    // The room must be there before the pointer below is taken, as the loop writes through it
    // directly. `at` must not be negative.
    out.Reserve(start + length);
    std::vector<float> line(static_cast<size_t>(period));
    NoiseSource noise(seed);
    // The filter follows the pitch, so low strings start with darker noise than high ones.
    OnePole soft(hz * 6.0f);
    for (float& s : line) s = soft.LowPass(noise.White());
    // Per-pass loss chosen so the ring falls by about 1/e every `decay` seconds.
    const float loss = std::exp(-static_cast<float>(period) / (decay * static_cast<float>(kSampleRate)));
    float* dst = out.begin() + start;
    size_t index = 0;
    for (int i = 0; i < length; ++i) {
        const size_t next = index + 1 == line.size() ? 0 : index + 1;
        const float current = line[index];
        // The sample just played goes back averaged with its neighbour, to be heard again one
        // period later. The repeat gives the pitch, and the factor `loss` is applied once per
        // pass.
        line[index] = loss * 0.5f * (current + line[next]);
        // The last 800 samples ramp down in a straight line, because the string is still faintly
        // ringing when the loop stops. A shorter pluck starts part of the way down the ramp.
        const float tail = i > length - 800 ? static_cast<float>(length - i) / 800.0f : 1.0f;
        dst[i] += current * gain * tail;
        if (++index == line.size()) index = 0;
    }
}

void AddClick(Signal& out, float at, float hz, float gain, std::uint32_t seed) {
    // The narrow band lets through only a small part of the noise, which the threefold gain makes
    // up for.
    AddNoise(out, at, NoiseBurst{.filter = FilterKind::BandPass, .hz = hz, .q = 6.0f, .held = 0.01f,
                                 .envelope = Envelope::Pluck(0.012f, 0.02f), .gain = gain * 3.0f, .seed = seed});
    AddTone(out, at, Tone{.hz = hz, .held = 0.03f, .envelope = Envelope::Pluck(0.015f, 0.02f), .gain = gain * 0.5f});
}

void AddThump(Signal& out, float at, float hz, float gain) {
    // The pitch drops to 0.55 of its start in 0.12 s, for example from 200 Hz to 110 Hz.
    AddTone(out, at, Tone{.hz = hz, .endHz = hz * 0.55f, .glide = 0.12f, .held = 0.18f, .envelope = Envelope::Pluck(0.06f, 0.06f),
                          .gain = gain});
    AddNoise(out, at, NoiseBurst{.hz = 900.0f, .held = 0.015f, .envelope = Envelope::Pluck(0.01f, 0.02f), .gain = gain * 0.3f, .seed = 5});
}

void AddBlip(Signal& out, float at, float hz, float endHz, float seconds, float gain, Wave wave) {
    // Release and hold together make up `seconds`: a blip of 0.1 s is held for 0.06 s and released
    // in 0.04 s, while one of 1 s has the full 0.06 s release. The glide spans the whole length.
    const float release = std::min(0.06f, seconds * 0.4f);
    AddTone(out, at, Tone{.wave = wave, .hz = hz, .endHz = endHz, .glide = seconds, .held = seconds - release,
                          .envelope = {0.004f, seconds, 0.6f, release}, .gain = gain,
                          .cutoff = wave == Wave::Sine ? 0.0f : 3000.0f});
}

void AddBubble(Signal& out, float at, float hz, float gain) {
    // The rise is nearly as long as the sound: 500 Hz climbs to 900 Hz in 0.05 s.
    AddTone(out, at, Tone{.hz = hz, .endHz = hz * 1.8f, .glide = 0.05f, .held = 0.05f, .envelope = Envelope::Pluck(0.02f, 0.02f),
                          .gain = gain});
}

}  // namespace content
