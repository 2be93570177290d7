// Back ends: what the engine submits each frame, the device ring, falling back without a
// device, and frames that allocate nothing.
#include <cmath>
#include <cstring>
#include <iterator>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioRing.h"
#include "support/AllocCounter.h"

using namespace platform;
using namespace audio_test;

// Frame after frame the engine hands the device exactly the output rate's worth of sound per
// second, stitched without a seam between frames.
TEST_F(AudioTest, FramesSubmitARealTimeStreamWithoutSeams) {
    std::vector<float> heard;
    heard.reserve(kOutputRate * 2 + 64);
    auto backend = std::make_unique<RecordingBackend>(&heard);
    // The pointer is taken before the move, after which the audio system owns the backend.
    RecordingBackend* rec = backend.get();
    audio().UseBackend(std::move(backend));
    const AudioClip clip = CosineClip(300.0f, 44100, 1);
    // The clip's 44100 rate differs from the output rate, so resampling is covered too. Looping
    // keeps the sound going for the whole second.
    AddSource(clip, true)->Play();
    world.Step(60);
    EXPECT_EQ(rec->submitted, kOutputRate);
    for (int i = 0; i < kOutputRate; ++i) {
        const float expected = 0.5f * std::cos(2.0f * math::kPi * 300.0f * static_cast<float>(i) / kOutputRate);
        // One unbroken cosine is the reference for all 60 steps. A single frame lost at a step
        // border would shift it by about 0.04 radians, an error of up to 0.02, four times the
        // tolerance.
        ASSERT_NEAR(Left(heard, i), expected, 5e-3f) << "frame " << i;
    }
}

TEST_F(AudioTest, WithTheGameTimeStoppedSourcesHoldAndTheDeviceGetsSilence) {
    std::vector<float> heard;
    heard.reserve(kOutputRate);
    audio().UseBackend(std::make_unique<RecordingBackend>(&heard));
    const AudioClip clip = ConstantClip(0.5f, kOutputRate);
    AudioSource* s = AddSource(clip);
    s->Play();
    world.Step(3);
    const float before = s->time();
    // Drops the sound from the first three steps so that only the stopped frames are measured.
    heard.clear();
    world.engine().time.timeScale = 0.0f;
    world.Step(10);
    EXPECT_EQ(s->time(), before);
    EXPECT_TRUE(s->isPlaying());
    // The device stream runs on real time even when the game time does not: 10 steps of 1/60 s
    // still deliver 8000 stereo frames, all zero.
    ASSERT_EQ(heard.size(), 8000u * 2);
    for (float v : heard) ASSERT_EQ(v, 0.0f);
}

TEST(AudioRing, AnUnderrunIsPaddedWithSilenceAndTheLateFramesStillPlay) {
    AudioRing ring(64, 8, 32);
    const std::vector<float> in = {0.1f, -0.1f, 0.2f, -0.2f};
    ring.Write(in.data(), 2);
    // The 9s make padding visible: a Read that left the missing frames untouched would leave 9
    // there instead of 0.
    std::vector<float> out(8, 9.0f);
    // Read returns the frames that were really queued, 2 of the 4 asked for, although it fills all
    // 4.
    EXPECT_EQ(ring.Read(out.data(), 4), 2);
    EXPECT_EQ(out, (std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f, 0, 0, 0, 0}));
    const std::vector<float> late = {0.3f, -0.3f};
    ring.Write(late.data(), 1);
    EXPECT_EQ(ring.Read(out.data(), 1), 1);
    EXPECT_EQ(out[0], 0.3f);
    EXPECT_EQ(ring.Queued(), 0);
}

TEST(AudioRing, ABacklogIsTrimmedToTheTargetLatencyKeepingTheNewestFrames) {
    AudioRing ring(64, 8, 32);
    std::vector<float> in;
    // Frame i holds the pair (i, -i), so a value read back tells which frame it came from.
    for (int i = 0; i < 40; ++i) in.insert(in.end(), {static_cast<float>(i), static_cast<float>(-i)});
    ASSERT_EQ(ring.Write(in.data(), 40), 40);
    std::vector<float> out(2);
    ring.Read(out.data(), 1);
    EXPECT_EQ(out[0], 32.0f);  // frames 0..31 skipped, 8 were left before this read
    EXPECT_EQ(ring.Queued(), 7);
}

TEST(AudioRing, AFullRingRefusesWhatDoesNotFit) {
    AudioRing ring(16, 4, 16);
    std::vector<float> in(40, 0.5f);
    // The 40 floats are 20 stereo frames and the ring holds 16. The return value tells the caller
    // how many were taken; the other 4 are not stored.
    EXPECT_EQ(ring.Write(in.data(), 20), 16);
    EXPECT_EQ(ring.Write(in.data(), 1), 0);
}

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Only the pointer to the variable's name is kept, so that string must outlive this object, as
    // a literal does.
    ScopedEnv(const char* variable, const std::string& value) : name(variable) {
        if (const char* old = std::getenv(variable)) {
            hadOld = true;
            // The old value is copied before setenv runs, since setenv may invalidate the pointer
            // getenv returned. The separate flag tells a variable set to an empty string from one
            // that was not set.
            oldValue = old;
        }
        setenv(variable, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (hadOld)
            setenv(name, oldValue.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    bool hadOld = false;
    std::string oldValue;
};

}  // namespace

// Without a device the game logs one warning, stays silent and plays on by game time.
TEST_F(AudioTest, NoOutputDeviceGivesOneWarningAndSoundKeepsWorking) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        ScopedEnv scoped("SDL_AUDIODRIVER", driver);
        // Cleared for each driver, so the warning from the first pass is not counted in the
        // second.
        world.ClearLog();
        audio().UseDeviceBackend();
        int warnings = 0;
        for (const LogLine& line : world.log().lines) {
            // Searching backwards from position 0 can only match at the start, which makes this a
            // prefix test.
            if (line.message.rfind("Audio: no output device (", 0) != 0) continue;
            ++warnings;
            EXPECT_EQ(line.level, LogLevel::Warning);
            EXPECT_TRUE(line.message.ends_with("); sound is off")) << line.message;
            // Longer than the same message with empty brackets, so some reason must stand between
            // them.
            EXPECT_GT(line.message.size(), std::string("Audio: no output device (); sound is off").size()) << "a reason";
        }
        EXPECT_EQ(warnings, 1) << driver;
        EXPECT_STREQ(audio().backend().Name(), "null");
        // A quarter of a second is 15 steps: the source still plays after 14 and has ended by 16.
        const AudioClip clip = ConstantClip(0.5f, kOutputRate / 4);
        AudioSource* s = AddSource(clip);
        s->Play();
        world.Step(14);
        EXPECT_TRUE(s->isPlaying());
        world.Step(2);
        EXPECT_FALSE(s->isPlaying()) << driver;
    }
}

namespace {

enum class Output { Null, Recording };

class SteadyStateTest : public AudioTest, public ::testing::WithParamInterface<Output> {};

}  // namespace

// With sources looping, one-shots restarting, volumes and pitch changing, frames allocate nothing.
TEST_P(SteadyStateTest, FramesWithSourcesPlayingAllocateNothing) {
    std::vector<float> unused;
    RecordingBackend* rec = nullptr;
    if (GetParam() == Output::Recording) {
        auto backend = std::make_unique<RecordingBackend>(&unused, false);
        rec = backend.get();
        audio().UseBackend(std::move(backend));
    }
    const AudioClip loopClip = CosineClip(300.0f, 22050, 2);
    const AudioClip shot = ConstantClip(0.2f, 3000, 44100);
    std::vector<AudioSource*> sources;
    // Loops take the even places and one-shots the odd ones, so the frame function changes volume
    // and mute on one-shots and pitch on a loop.
    for (int i = 0; i < 4; ++i) {
        sources.push_back(AddSource(loopClip, true));
        sources.push_back(AddSource(shot));
    }
    for (AudioSource* s : sources) s->Play();
    // Allocated before the count starts, because each frame mixes into it.
    std::vector<float> buffer(512 * 2);
    auto frame = [&](int n) {
        sources[1]->volume = 0.5f + 0.5f * std::sin(static_cast<float>(n) * 0.1f);
        sources[2]->pitch = 1.0f + 0.01f * static_cast<float>(n % 50);
        sources[3]->mute = (n / 30) % 2 == 0;
        if (n % 20 == 0) sources[1 + 2 * (n % 4)]->Play();
        world.Step();
        audio().MixInto(buffer.data(), 512);
    };
    // The first 120 frames let buffers reach their working size uncounted. The counted run goes on
    // from n = 120, so the changes in volume, pitch and mute continue without a jump.
    for (int n = 0; n < 120; ++n) frame(n);
    testing_support::AllocationScope scope;
    for (int n = 120; n < 3120; ++n) frame(n);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(sources[0]->isPlaying());
    // The pointer is null in the run with the null output, which has no submitted count to check.
    if (rec) {
        EXPECT_GT(rec->submitted, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SteadyStateTest, ::testing::Values(Output::Null, Output::Recording));
