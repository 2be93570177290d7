// AudioSource play state over game time: how long it plays, stop, pause, destruction, the
// listener's pause, and what happens around enabling.
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioListener.h"

using namespace platform;
using namespace audio_test;
using testing_support::TestWorld;

namespace {

// Follows the play state and position of AudioSource as time passes, either by stepping the world
// or by calling Mix, which moves sources by an exact number of output frames. Constant clips serve
// the tests about duration and summed volume. Ramp clips have a different value at each frame, so
// a single mixed frame shows where a source stands. DurationCase feeds the parameterized test that
// relates length, pitch and time scale.
struct DurationCase {
    float pitch;
    float timeScale;
    int framesHeard;  // whole 1/60 s frames of a one-second clip
};

// GoogleTest calls this to describe a parameter and finds it by argument-dependent lookup, so it
// must stay in the same namespace as DurationCase.
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << "pitch " << c.pitch << ", time scale " << c.timeScale;
}

class DurationTest : public AudioTest, public ::testing::WithParamInterface<DurationCase> {};

}  // namespace

// A one-shot plays for length / pitch of game time, then stops and rewinds.
TEST_P(DurationTest, AOneShotStopsAfterItsLengthOverPitchOfGameTime) {
    const DurationCase dc = GetParam();
    const AudioClip clip = ConstantClip(0.5f, kOutputRate);
    AudioSource* s = AddSource(clip);
    s->pitch = dc.pitch;
    world.engine().time.timeScale = dc.timeScale;
    s->Play();
    // Stops one frame short of the end. At pitch 2, for example, 29 frames have moved the position
    // to about 0.967 s of the one-second clip.
    world.Step(dc.framesHeard - 1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), (dc.framesHeard - 1) * TestWorld::kFrame * dc.pitch * dc.timeScale, 1e-4f);
    // The second step is a margin for rounding, so the end is passed even if the sum of the frame
    // times falls just short of it.
    world.Step(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

// The frame counts are 60 / (pitch * time scale), so pitch 0.5 and time scale 0.5 both give 120.
INSTANTIATE_TEST_SUITE_P(PitchAndTimeScale, DurationTest,
                         ::testing::Values(DurationCase{1.0f, 1.0f, 60}, DurationCase{2.0f, 1.0f, 30},
                                           DurationCase{0.5f, 1.0f, 120}, DurationCase{1.0f, 0.5f, 120}));

TEST_F(AudioTest, ALoopingSourceKeepsPlayingAndWrapsItsTime) {
    const AudioClip clip = ConstantClip(0.5f, kOutputRate / 2);
    AudioSource* s = AddSource(clip, true);
    s->Play();
    world.Step(40);  // 0.667 s into a 0.5 s loop
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 40 * TestWorld::kFrame - 0.5f, 1e-4f);
}

TEST_F(AudioTest, StopRewindsAndPlayStartsFromTheBeginning) {
    const AudioClip clip = RampClip(4800);
    AudioSource* s = AddSource(clip);
    s->Play();
    // Moves the source away from the start, so the zero position below can only come from Stop.
    Mix(500);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    for (float v : Mix(100)) ASSERT_EQ(v, 0.0f);
    s->Play();
    // The ramp's first value shows that playback began at frame 0 and not at frame 500, where Stop
    // cut it off.
    EXPECT_FLOAT_EQ(Left(Mix(1), 0), RampValue(0, 4800));
    // Play while playing restarts too.
    Mix(300);
    s->Play();
    EXPECT_FLOAT_EQ(Left(Mix(1), 0), RampValue(0, 4800));
}

TEST_F(AudioTest, SetTimeBeforePlayStartsThere) {
    const AudioClip clip = RampClip(4800);
    AudioSource* s = AddSource(clip);
    s->SetTime(0.05f);  // frame 2400
    s->Play();
    EXPECT_NEAR(Left(Mix(1), 0), RampValue(2400, 4800), 1e-6f);
    s->SetTime(5.0f);  // past the end: clamped, so the next mix ends it
    Mix(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionUntilUnPauseOrPlay) {
    const AudioClip clip = RampClip(4800);
    AudioSource* s = AddSource(clip);
    s->Play();
    Mix(500);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    for (float v : Mix(1000)) ASSERT_EQ(v, 0.0f);
    // Stepping the world must not move a paused source either: it stays at the 500 frames mixed
    // before the pause.
    world.Step(10);
    EXPECT_NEAR(s->time(), 500.0f / kOutputRate, 1e-6f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(Left(Mix(1), 0), RampValue(500, 4800), 1e-6f);
    s->Pause();
    s->Play();  // Play on a paused source resumes as well
    // Frame 501, because the single frame mixed after UnPause was number 500.
    EXPECT_NEAR(Left(Mix(1), 0), RampValue(501, 4800), 1e-6f);
}

TEST_F(AudioTest, TheListenersPauseHoldsEverySourceStillAndSilent) {
    const AudioClip clip = RampClip(4800);
    AudioSource* s = AddSource(clip);
    s->Play();
    Mix(200);
    AudioListener::SetPause(true);
    for (float v : Mix(500)) ASSERT_EQ(v, 0.0f);
    world.Step(5);
    // Unlike Pause on the source itself, the listener's pause leaves isPlaying true; only sound
    // and position stand still.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 200.0f / kOutputRate, 1e-6f);
    // The pause is set through a static call, not on this source, so it has to be lifted again
    // before the source can go on.
    AudioListener::SetPause(false);
    EXPECT_NEAR(Left(Mix(1), 0), RampValue(200, 4800), 1e-6f);
}

// Whichever way a source goes away, it is silent from that moment on.
TEST_F(AudioTest, ARemovedSourceStopsContributing) {
    enum class Way { DestroySource, DestroyParentObject, DeactivateObject };
    const AudioClip clip = ConstantClip(0.25f, kOutputRate);
    for (Way way : {Way::DestroySource, Way::DestroyParentObject, Way::DeactivateObject}) {
        GameObject* parent = world.Create("Parent");
        GameObject* child = world.Create("Child", parent->transform());
        // The reference tests as empty once the object is destroyed, which lets the cleanup below
        // work for all three ways.
        const Ref<GameObject> parentRef(parent);
        auto* gone = child->AddComponent<AudioSource>();
        gone->clip = &clip;
        gone->loop = true;
        AudioSource* kept = AddSource(clip, true);
        gone->Play();
        kept->Play();
        // Both sources add up. Stored gives 0.25 as it comes back from 16-bit samples, which is
        // not exactly 0.25.
        EXPECT_FLOAT_EQ(Left(Mix(1), 0), 2.0f * Stored(0.25f));
        switch (way) {
            case Way::DestroySource: Object::Destroy(gone); break;
            case Way::DestroyParentObject: Object::Destroy(parent); break;
            case Way::DeactivateObject: child->SetActive(false); break;
        }
        // Nothing has been stepped since the removal, so the silence must not wait for the end of
        // the frame.
        EXPECT_FLOAT_EQ(Left(Mix(1), 0), Stored(0.25f)) << "before the end of the frame, way " << static_cast<int>(way);
        world.Step();
        EXPECT_FLOAT_EQ(Left(Mix(1), 0), Stored(0.25f)) << "after the frame, way " << static_cast<int>(way);
        // A deactivated object's source leaves the count as well, although the object still
        // exists.
        EXPECT_EQ(audio().sourceCount(), 1);
        // Destroying only the source, or deactivating the child, leaves the parent alive. It is
        // removed here so the next pass starts with no sources.
        if (parentRef) Object::Destroy(parentRef.Get());
        Object::Destroy(kept->gameObject());
        world.Step();
        ASSERT_EQ(audio().sourceCount(), 0);
    }
}

TEST_F(AudioTest, ADisabledSourceRefusesToPlayAndPlayOnAwakeStartsItWhenEnabled) {
    const AudioClip clip = ConstantClip(0.5f, kOutputRate);
    GameObject* go = world.Create("Radio");
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = &clip;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(world.log().Contains("Can not play a disabled audio source on Radio"));
    // Setting the flag on an inactive object plays nothing yet; the activation that follows starts
    // the source.
    s->playOnAwake = true;
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    go->SetActive(true);  // stopped by the deactivation, started again by playOnAwake
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, ASourceWithoutAClipOrWithAnEmptyOneIsSilentAndStops) {
    AudioSource* none = world.Create("None")->AddComponent<AudioSource>();
    // Without a clip the source is not playing even directly after Play.
    none->Play();
    EXPECT_FALSE(none->isPlaying());
    const AudioClip empty;
    AudioSource* s = AddSource(empty);
    s->Play();
    // The clip exists but has no frames, so the mix yields zeros and ends the source; its state is
    // checked only after that mix.
    for (float v : Mix(16)) ASSERT_EQ(v, 0.0f);
    EXPECT_FALSE(s->isPlaying());
}
