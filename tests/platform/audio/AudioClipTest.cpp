// Clips keep 16-bit PCM: what goes in as float comes back within half a step, and the ends of
// the range are clamped symmetrically.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"

using platform::AudioClip;

// Converts values between float and 16-bit samples with AudioClip's static functions and with
// SetSamples, checking the rounding, the clamping and the clip length that follows.
TEST(AudioClipTest, FloatSamplesRoundTripThroughSixteenBitsWithinHalfAStep) {
    const float halfStep = 0.5f / AudioClip::kFullScale;
    for (int i = -2000; i <= 2000; ++i) {
        // The small offset keeps the inputs off a regular grid. It can push values past 1, as i =
        // 2000 gives 1.000615, and those are skipped because clamping would break the half-step
        // bound.
        const float v = static_cast<float>(i) / 2000.0f + 0.000123f * static_cast<float>(i % 7);
        if (std::fabs(v) > 1.0f) continue;
        ASSERT_NEAR(AudioClip::ToFloat(AudioClip::ToPcm(v)), v, halfStep * 1.001f) << v;
    }
}

TEST(AudioClipTest, FullScaleAndBeyondClampToTheSameMagnitudeBothWays) {
    struct Case {
        float in;
        std::int16_t pcm;
    };
    // Values round to the nearest step: 0.25 * 32767 is 8191.75 and becomes 8192.
    for (const Case& c : {Case{0.0f, 0}, Case{1.0f, 32767}, Case{-1.0f, -32767}, Case{1.5f, 32767}, Case{-3.0f, -32767},
                          Case{0.25f, 8192}, Case{-0.5f / 32767.0f * 0.99f, 0}, Case{1.0f / 32767.0f, 1}}) {
        EXPECT_EQ(AudioClip::ToPcm(c.in), c.pcm) << c.in;
    }
    EXPECT_EQ(AudioClip::ToFloat(32767), 1.0f);
    EXPECT_EQ(AudioClip::ToFloat(-32767), -1.0f);
}

TEST(AudioClipTest, SetSamplesConvertsEveryValueAndTheLengthFollowsTheChannels) {
    AudioClip clip;
    clip.channels = 2;
    clip.sampleRate = 100;
    clip.SetSamples({0.5f, -0.5f, 2.0f, -2.0f, 0.0f, 0.1f});
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{16384, -16384, 32767, -32767, 0, 3277}));
    // Six values over 2 channels make 3 frames, which last 0.03 s at 100 frames per second.
    EXPECT_EQ(clip.frames(), 3);
    EXPECT_FLOAT_EQ(clip.length(), 0.03f);
}
