// ClipMeasures: the numbers the sound tests judge a clip by (level, clipping, seams, pitch).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sound_test {

// A clip's samples as floats in -1..1, as the mixer reads them.
inline std::vector<float> Floats(const platform::AudioClip& clip) {
    std::vector<float> out(clip.samples.size());
    std::transform(clip.samples.begin(), clip.samples.end(), out.begin(), platform::AudioClip::ToFloat);
    return out;
}

inline float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

inline float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

inline bool AllFinite(const std::vector<float>& s) {
    return std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); });
}

// Longest run of consecutive samples at or beyond `rail` in magnitude: flat tops of clipping.
inline int LongestRailRun(const std::vector<float>& s, float rail = 0.99f) {
    int longest = 0, run = 0;
    for (float v : s) {
        run = std::fabs(v) >= rail ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The sample-to-sample step that only one step in `1 / (1 - quantile)` exceeds.
inline float StepQuantile(const std::vector<float>& s, double quantile) {
    std::vector<float> steps;
    steps.reserve(s.size());
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    if (steps.empty()) return 0.0f;
    const auto k = static_cast<size_t>(quantile * static_cast<double>(steps.size() - 1));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
    return steps[k];
}

// The step from the last sample back to the first, as heard when the clip loops.
inline float SeamStep(const std::vector<float>& s) { return s.empty() ? 0.0f : std::fabs(s.front() - s.back()); }

// Fundamental in Hz of one window, by normalised autocorrelation over 70..1200 Hz; the
// shortest period scoring near the best avoids octave-down errors. 0 when nothing is periodic.
inline float WindowPitch(const std::vector<float>& s, int start, int window, int sampleRate) {
    const int minLag = sampleRate / 1200;
    const int maxLag = sampleRate / 70;
    std::vector<double> score(static_cast<size_t>(maxLag + 1), 0.0);
    double top = 0.0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double num = 0.0, a = 0.0, b = 0.0;
        for (int i = 0; i < window; ++i) {
            const double x = s[static_cast<size_t>(start + i)];
            const double y = s[static_cast<size_t>(start + i + lag)];
            num += x * y;
            a += x * x;
            b += y * y;
        }
        score[static_cast<size_t>(lag)] = num / std::sqrt(a * b + 1e-12);
        top = std::max(top, score[static_cast<size_t>(lag)]);
    }
    for (int lag = minLag + 1; lag < maxLag; ++lag) {
        const double v = score[static_cast<size_t>(lag)];
        const bool localPeak = v >= score[static_cast<size_t>(lag - 1)] && v >= score[static_cast<size_t>(lag + 1)];
        if (localPeak && v >= 0.9 * top && v > 0.5) return static_cast<float>(sampleRate) / static_cast<float>(lag);
    }
    return 0.0f;
}

// Median fundamental in Hz over the loud 40 ms windows of a mono clip (voiced parts of a voice).
inline float EstimatePitch(const platform::AudioClip& clip) {
    const std::vector<float> s = Floats(clip);
    const int window = clip.sampleRate * 40 / 1000;
    const int hop = clip.sampleRate * 25 / 1000;
    const int reach = window + clip.sampleRate / 70;
    std::vector<std::pair<int, double>> windows;
    double loudest = 0.0;
    for (int start = 0; start + reach < static_cast<int>(s.size()); start += hop) {
        double e = 0.0;
        for (int i = 0; i < window; ++i) e += static_cast<double>(s[static_cast<size_t>(start + i)]) * s[static_cast<size_t>(start + i)];
        windows.emplace_back(start, e);
        loudest = std::max(loudest, e);
    }
    std::vector<float> pitches;
    for (const auto& [start, energy] : windows) {
        if (energy < 0.25 * loudest) continue;
        if (const float hz = WindowPitch(s, start, window, clip.sampleRate); hz > 0.0f) pitches.push_back(hz);
    }
    if (pitches.empty()) return 0.0f;
    std::nth_element(pitches.begin(), pitches.begin() + static_cast<long>(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}

}  // namespace sound_test
