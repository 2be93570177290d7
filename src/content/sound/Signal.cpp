/*
 * Grows, mixes, levels and joins the sample buffer in place. Mix and FoldLoop first make the
 * buffer long enough and then add into it, while both loop methods blend the end into the start
 * before cutting it off.
 */
#include "content/sound/Signal.h"

#include <algorithm>

namespace content {

// Growing can move the samples, so pointers taken from begin() earlier must be fetched again.
void Signal::Reserve(int frameCount) {
    if (frameCount > frames()) data.resize(static_cast<size_t>(frameCount), 0.0f);
}

void Signal::Truncate(int frameCount) {
    if (frameCount >= 0 && frameCount < frames()) data.resize(static_cast<size_t>(frameCount));
}

void Signal::Mix(const Signal& other, float at, float gain) {
    // A negative start is moved to 0 rather than cutting off the head of the other signal.
    const int offset = std::max(0, ToFrames(at));
    Reserve(offset + other.frames());
    float* out = data.data() + offset;
    const float* in = other.data.data();
    for (int i = 0, n = other.frames(); i < n; ++i) out[i] += in[i] * gain;
}

void Signal::Scale(float gain) {
    for (float& s : data) s *= gain;
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float s : data) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Signal::Rms() const {
    if (data.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : data) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(data.size())));
}

void Signal::Normalize(float peak) {
    const float current = Peak();
    // Silence is left as it is, which avoids dividing by a peak near zero.
    if (current > 1e-9f) Scale(peak / current);
}

void Signal::FadeEdges(float fadeIn, float fadeOut) {
    const int n = frames();
    const int in = std::min(n, ToFrames(fadeIn));
    const int out = std::min(n, ToFrames(fadeOut));
    for (int i = 0; i < in; ++i) data[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(in);
    for (int i = 0; i < out; ++i) data[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(out);
}

void Signal::CrossfadeLoop(float overlap) {
    // Limiting the overlap to half the length keeps the tail being read apart from the head being
    // written. With 10 frames and an overlap of 2, frames 8 and 9 blend into 0 and 1, and 8 frames
    // remain.
    const int x = std::min(ToFrames(overlap), frames() / 2);
    if (x <= 0) return;
    const int loop = frames() - x;
    for (int i = 0; i < x; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(x);
        const float head = std::sin(t * kTwoPi * 0.25f);
        const float tail = std::cos(t * kTwoPi * 0.25f);
        float& s = data[static_cast<size_t>(i)];
        s = s * head + data[static_cast<size_t>(loop + i)] * tail;
    }
    Truncate(loop);
}

void Signal::FoldLoop(float loopSeconds) {
    const int loop = ToFrames(loopSeconds);
    if (loop <= 0) return;
    Reserve(loop);
    // The modulo wraps tails longer than one pass: with a loop of 100 frames, frame 250 lands on
    // 50.
    for (int i = loop; i < frames(); ++i) data[static_cast<size_t>(i % loop)] += data[static_cast<size_t>(i)];
    Truncate(loop);
}

}  // namespace content
