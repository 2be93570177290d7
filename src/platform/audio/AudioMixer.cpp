#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace platform::audiomix {

void MixVoice(const AudioClip& clip, double position, double step, bool loop, float gain, float* out, int frames) {
    const int n = clip.frames();
    if (n <= 0 || frames <= 0 || gain == 0.0f) return;
    const int channels = clip.channels;
    const float* s = clip.samples.data();
    const double end = static_cast<double>(n);
    double pos = position < 0.0 ? 0.0 : position;
    for (int i = 0; i < frames; ++i) {
        if (pos >= end) {
            if (!loop) return;
            pos = std::fmod(pos, end);
        }
        const int i0 = static_cast<int>(pos);
        const float t = static_cast<float>(pos - i0);
        // The frame after the last is the first when looping (no seam), silence otherwise.
        const int i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : -1);
        const float* a = s + static_cast<std::ptrdiff_t>(i0) * channels;
        if (channels == 1) {
            const float b = i1 >= 0 ? s[i1] : 0.0f;
            const float v = (a[0] + (b - a[0]) * t) * gain;
            out[i * 2] += v;
            out[i * 2 + 1] += v;
        } else {
            const float* b = i1 >= 0 ? s + static_cast<std::ptrdiff_t>(i1) * channels : nullptr;
            const float bl = b ? b[0] : 0.0f, br = b ? b[1] : 0.0f;
            out[i * 2] += (a[0] + (bl - a[0]) * t) * gain;
            out[i * 2 + 1] += (a[1] + (br - a[1]) * t) * gain;
        }
        pos += step;
    }
}

float SoftClip(float sample) {
    const float level = std::fabs(sample);
    if (level <= kSoftClipKnee) return sample;
    const float room = 1.0f - kSoftClipKnee;
    // tanh has slope 1 at 0, so the curve joins the straight part without a kink.
    return std::copysign(kSoftClipKnee + room * std::tanh((level - kSoftClipKnee) / room), sample);
}

void SoftClipBuffer(float* samples, int count) {
    for (int i = 0; i < count; ++i) samples[i] = SoftClip(samples[i]);
}

}  // namespace platform::audiomix
