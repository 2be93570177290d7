#include "content/sound/Reverb.h"

#include <array>
#include <vector>

#include "content/sound/Filter.h"

namespace content {
namespace {

// A feedback delay line with a one-pole low-pass in the loop (highs fade first, as in a room).
// Plain pointers into one shared buffer keep the per-sample loop cheap even in debug builds.
struct DampedComb {
    float* line;
    int length;
    int index;
    float filtered;
};

struct AllPass {
    float* line;
    int length;
    int index;
};

}  // namespace


void AddEcho(Signal& signal, float delay, float feedback, int repeats) {
    const int dry = signal.frames();
    const int step = ToFrames(delay);
    if (step <= 0 || repeats <= 0) return;
    const std::vector<float> original(signal.samples().begin(), signal.samples().end());
    signal.Reserve(dry + step * repeats);
    float gain = 1.0f;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        OnePole dull(6000.0f / static_cast<float>(r));  // each echo a little darker
        float* out = signal.begin() + step * r;
        for (int i = 0; i < dry; ++i) out[i] += dull.LowPass(original[static_cast<size_t>(i)]) * gain;
    }
}

void AddReverb(Signal& signal, const ReverbSettings& settings) {
    const int dry = signal.frames();
    signal.Reserve(dry + ToFrames(settings.tail));
    const float scale = 0.6f + 0.8f * settings.size;
    // Mutually prime comb lengths (at 44.1 kHz) so their echoes do not pile up into a tone.
    constexpr std::array<int, 4> kCombs{1116, 1277, 1422, 1557};
    const float feedback = 0.70f + 0.25f * settings.size;
    const float damp = 0.2f + 0.6f * settings.damping;
    int combLengths[4];
    int total = 556 + 341;
    for (size_t c = 0; c < kCombs.size(); ++c) total += combLengths[c] = static_cast<int>(static_cast<float>(kCombs[c]) * scale);
    std::vector<float> lines(static_cast<size_t>(total), 0.0f);
    float* next = lines.data();
    DampedComb combs[4];
    for (int c = 0; c < 4; ++c) {
        combs[c] = {next, combLengths[c], 0, 0.0f};
        next += combLengths[c];
    }
    AllPass diffuse[2] = {{next, 556, 0}, {next + 556, 341, 0}};

    float* data = signal.begin();
    for (int i = 0, n = signal.frames(); i < n; ++i) {
        const float x = i < dry ? data[i] : 0.0f;
        float room = 0.0f;
        for (DampedComb& c : combs) {
            const float y = c.line[c.index];
            c.filtered = y * (1.0f - damp) + c.filtered * damp;
            c.line[c.index] = x + c.filtered * feedback;
            if (++c.index == c.length) c.index = 0;
            room += y;
        }
        room *= 0.25f;
        for (AllPass& a : diffuse) {
            const float delayed = a.line[a.index];
            a.line[a.index] = room + 0.5f * delayed;
            room = delayed - 0.5f * room;
            if (++a.index == a.length) a.index = 0;
        }
        data[i] = x + room * settings.wet;
    }
}

}  // namespace content
