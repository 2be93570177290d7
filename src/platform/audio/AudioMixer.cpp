/*
 * Adds clips into a shared stereo buffer, then bends the summed peaks towards full scale. MixVoice
 * accumulates instead of overwriting, so the caller clears the buffer first, calls it once per
 * voice, and runs SoftClipBuffer once after the last voice.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace platform::audiomix {

void MixVoice(const AudioClip& clip, double position, double step, bool loop, float gain, float* out, int frames) {
    const int n = clip.frames();
    if (n <= 0 || frames <= 0 || gain == 0.0f) return;
    const int channels = clip.channels;
    const std::int16_t* s = clip.samples.data();
    constexpr float kScale = 1.0f / AudioClip::kFullScale;
    const double end = static_cast<double>(n);
    // Steps a local copy; the caller moves the source on by the same total afterwards.
    double pos = position < 0.0 ? 0.0 : position;
    for (int i = 0; i < frames; ++i) {
        if (pos >= end) {
            if (!loop) return;
            // fmod, not one subtraction, because a step may be longer than the clip: with 10
            // frames, 25 wraps to 5.
            pos = std::fmod(pos, end);
        }
        const int i0 = static_cast<int>(pos);
        // At position 3.25 the output is three quarters of frame 3 and one quarter of frame 4.
        const float t = static_cast<float>(pos - i0);
        // The frame after the last is the first when looping (no seam), silence otherwise.
        const int i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : -1);
        const std::int16_t* a = s + static_cast<std::ptrdiff_t>(i0) * channels;
        if (channels == 1) {
            const float a0 = static_cast<float>(a[0]) * kScale;
            const float b = i1 >= 0 ? static_cast<float>(s[i1]) * kScale : 0.0f;
            const float v = (a0 + (b - a0) * t) * gain;
            out[i * 2] += v;
            out[i * 2 + 1] += v;
        } else {
            const std::int16_t* b = i1 >= 0 ? s + static_cast<std::ptrdiff_t>(i1) * channels : nullptr;
            const float al = static_cast<float>(a[0]) * kScale, ar = static_cast<float>(a[1]) * kScale;
            const float bl = b ? static_cast<float>(b[0]) * kScale : 0.0f, br = b ? static_cast<float>(b[1]) * kScale : 0.0f;
            out[i * 2] += (al + (bl - al) * t) * gain;
            out[i * 2 + 1] += (ar + (br - ar) * t) * gain;
        }
        pos += step;
    }
}

float SoftClip(float sample) {
    const float level = std::fabs(sample);
    if (level <= kSoftClipKnee) return sample;
    // The room is the 0.2 between knee and full scale: an input of 1.0 gives 0.8 + 0.2 * tanh(1),
    // about 0.952.
    const float room = 1.0f - kSoftClipKnee;
    // tanh has slope 1 at 0, so the curve joins the straight part without a kink.
    return std::copysign(kSoftClipKnee + room * std::tanh((level - kSoftClipKnee) / room), sample);
}

void SoftClipBuffer(float* samples, int count) {
    for (int i = 0; i < count; ++i) samples[i] = SoftClip(samples[i]);
}

}  // namespace platform::audiomix
