// Signal: a mono float buffer at 44.1 kHz that sound recipes draw into, with the mixing,
// levelling and edge helpers every clip needs (gain, peak normaliser, click-free fades and
// seamless loop joins).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

constexpr int kSampleRate = 44100;
constexpr float kTwoPi = 6.28318530718f;

// Seconds to whole frames at kSampleRate.
inline int ToFrames(float seconds) { return static_cast<int>(std::lround(seconds * static_cast<float>(kSampleRate))); }

class Signal {
public:
    Signal() = default;
    // A silent signal of the given length in seconds.
    explicit Signal(float seconds) : data(static_cast<size_t>(std::max(0, ToFrames(seconds))), 0.0f) {}

    int frames() const { return static_cast<int>(data.size()); }
    float seconds() const { return static_cast<float>(data.size()) / static_cast<float>(kSampleRate); }
    float* begin() { return data.data(); }
    float& operator[](int i) { return data[static_cast<size_t>(i)]; }
    float operator[](int i) const { return data[static_cast<size_t>(i)]; }
    std::vector<float>& samples() { return data; }
    const std::vector<float>& samples() const { return data; }

    // Grows (never shrinks) to hold at least `frameCount` frames.
    void Reserve(int frameCount);
    void Truncate(int frameCount);

    // Adds `other` scaled by `gain`, starting `at` seconds in; grows to fit.
    void Mix(const Signal& other, float at = 0.0f, float gain = 1.0f);
    void Scale(float gain);

    float Peak() const;
    float Rms() const;
    // Scales so that the loudest sample is `peak` (0.8 leaves headroom for the mixer).
    void Normalize(float peak = 0.8f);
    // Short linear ramps at both ends so a one-shot starts and stops without a click.
    void FadeEdges(float fadeIn = 0.003f, float fadeOut = 0.01f);
    // Makes the signal loop without a seam: the last `overlap` seconds are cross-faded into the
    // start (equal power, for noisy beds) and removed, so the end runs straight into the start.
    void CrossfadeLoop(float overlap);
    // Keeps `loopSeconds` and adds everything past that point onto the start, as if the signal
    // had been rendered on a circle: ringing notes wrap round into the next pass of a loop.
    void FoldLoop(float loopSeconds);

private:
    std::vector<float> data;
};

}  // namespace content
