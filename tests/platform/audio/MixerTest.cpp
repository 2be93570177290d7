// The mix at sample level: resampling, pitch, looping, volume, mute and the clip guard.
#include <cmath>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"

using namespace platform;
using namespace audio_test;

namespace {

struct ToneCase {
    int clipRate;
    int channels;
    float pitch;
};

void PrintTo(const ToneCase& c, std::ostream* os) {
    *os << c.clipRate << " Hz, " << c.channels << " channel(s), pitch " << c.pitch;
}

class ToneTest : public AudioTest, public ::testing::WithParamInterface<ToneCase> {};

}  // namespace

// A looping 300 Hz cosine, read at any clip rate and pitch, comes out as a cosine of 300 x pitch
// Hz at 48 kHz: resampled, on the right sides, and continuous over several loop seams.
TEST_P(ToneTest, ALoopingToneIsResampledToTheOutputRateWithoutASeam) {
    const ToneCase tc = GetParam();
    const AudioClip clip = CosineClip(300.0f, tc.clipRate, tc.channels);
    AudioSource* s = AddSource(clip, true);
    s->pitch = tc.pitch;
    s->Play();
    const int frames = kOutputRate * 35 / 100;  // 0.35 s: three to seven loops
    const std::vector<float> mix = Mix(frames);
    for (int i = 0; i < frames; ++i) {
        const float expected = 0.5f * std::cos(2.0f * math::kPi * 300.0f * tc.pitch * static_cast<float>(i) / kOutputRate);
        ASSERT_NEAR(Left(mix, i), expected, 2e-3f) << "frame " << i;
        ASSERT_NEAR(Right(mix, i), tc.channels == 2 ? -expected : expected, 2e-3f) << "frame " << i;
    }
    EXPECT_TRUE(s->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Rates, ToneTest,
                         ::testing::Values(ToneCase{48000, 1, 1.0f}, ToneCase{24000, 1, 1.0f}, ToneCase{44100, 2, 1.0f},
                                           ToneCase{22050, 2, 2.0f}, ToneCase{32000, 1, 0.5f}));

// Pitch is playback rate: at pitch 2 a 0.1 s clip is heard for 0.05 s, at 0.5 for 0.2 s.
TEST_F(AudioTest, PitchScalesHowLongAOneShotIsHeard) {
    const AudioClip clip = ConstantClip(0.5f, 4800);
    for (const auto& [pitch, heardFrames] : std::vector<std::pair<float, int>>{{1.0f, 4800}, {2.0f, 2400}, {0.5f, 9600}}) {
        AudioSource* s = AddSource(clip);
        s->pitch = pitch;
        s->Play();
        const std::vector<float> mix = Mix(12000);
        int heard = 0;
        while (heard < 12000 && Left(mix, heard) != 0.0f) ++heard;
        EXPECT_EQ(heard, heardFrames) << "pitch " << pitch;
        for (int i = heard; i < 12000; ++i) ASSERT_EQ(Left(mix, i), 0.0f) << "pitch " << pitch << " frame " << i;
        EXPECT_FALSE(s->isPlaying());
        Object::Destroy(s->gameObject());
        world.Step();
    }
}

// Source volume and listener volume multiply; both can change between any two mixes.
TEST_F(AudioTest, VolumeScalesTheSamples) {
    const AudioClip clip = ConstantClip(0.5f, 48000);
    AudioSource* s = AddSource(clip, true);
    s->Play();
    struct Row {
        float source, listener, expected;
    };
    const float sample = Stored(0.5f);
    for (const Row& r : {Row{1.0f, 1.0f, sample}, Row{0.5f, 1.0f, 0.5f * sample}, Row{0.25f, 0.5f, 0.125f * sample},
                         Row{0.0f, 1.0f, 0.0f}, Row{1.5f, 1.0f, sample}, Row{1.0f, 0.0f, 0.0f}}) {
        s->volume = r.source;
        AudioListener::SetVolume(r.listener);
        const std::vector<float> mix = Mix(64);
        for (int i = 0; i < 64; ++i) {
            ASSERT_FLOAT_EQ(Left(mix, i), r.expected) << r.source << " x " << r.listener;
            ASSERT_FLOAT_EQ(Right(mix, i), r.expected);
        }
    }
}

// A muted source keeps playing silently: unmuted, it is heard from where it has got to.
TEST_F(AudioTest, MuteSilencesWithoutDisturbingThePlayPosition) {
    const AudioClip clip = RampClip(4800);
    AudioSource* s = AddSource(clip);
    s->Play();
    Mix(100);
    s->mute = true;
    const std::vector<float> muted = Mix(1000);
    for (float v : muted) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1100.0f / kOutputRate, 1e-6f);
    s->mute = false;
    const std::vector<float> heard = Mix(50);
    for (int i = 0; i < 50; ++i) ASSERT_NEAR(Left(heard, i), RampValue(1100 + i, 4800), 1e-6f) << i;
}

// Sources add up; what would pass full scale is bent smoothly below it.
TEST_F(AudioTest, LoudSumsAreSoftClippedBelowFullScale) {
    const AudioClip clip = ConstantClip(0.5f, 4800);
    for (int i = 0; i < 3; ++i) AddSource(clip)->Play();
    const std::vector<float> mix = Mix(16);
    EXPECT_GT(Left(mix, 0), 0.95f);
    EXPECT_LT(Left(mix, 0), 1.0f);
}

TEST(SoftClip, LeavesQuietSamplesAloneAndBendsLoudOnesSmoothlyAndSymmetrically) {
    using audiomix::SoftClip;
    for (float x : {0.0f, 0.3f, -0.5f, audiomix::kSoftClipKnee}) EXPECT_EQ(SoftClip(x), x);
    float previous = audiomix::kSoftClipKnee;
    for (float x = audiomix::kSoftClipKnee + 0.01f; x < 8.0f; x += 0.01f) {
        const float y = SoftClip(x);
        // Louder in stays louder out over the range sums reach; far beyond it the curve may
        // round to full scale, but never past it.
        if (x < 1.6f) {
            ASSERT_GT(y, previous) << x;
        }
        ASSERT_GE(y, previous) << x;
        ASSERT_LE(y, 1.0f) << x;
        ASSERT_EQ(SoftClip(-x), -y);
        previous = y;
    }
    // No kink at the knee: just above it the curve still has slope ~1.
    EXPECT_NEAR(SoftClip(audiomix::kSoftClipKnee + 1e-3f), audiomix::kSoftClipKnee + 1e-3f, 1e-5f);
}
