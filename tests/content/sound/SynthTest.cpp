// The synthesis toolkit: note names, patterns, oscillators, filters, envelopes and the loop and
// level helpers the clips are finished with.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClipMeasures.h"
#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Noise.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Sequencer.h"
#include "content/sound/Signal.h"

using namespace content;

namespace {

// The phase comes from the frame index, so the signal starts at exactly 0. The gain isn't limited:
// values above 1 give an over-loud signal on purpose.
Signal Sine(float hz, float seconds, float gain = 1.0f) {
    Signal s(seconds);
    for (int i = 0; i < s.frames(); ++i) s[i] = gain * std::sin(kTwoPi * hz * static_cast<float>(i) / kSampleRate);
    return s;
}

// Zero counts as positive, so a sample that lands exactly on zero isn't counted twice. A steady
// tone gives two crossings per cycle, and silence gives none.
int ZeroCrossings(const Signal& s) {
    int count = 0;
    for (int i = 1; i < s.frames(); ++i) count += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return count;
}

// RMS of a one-second sine after the filter has settled.
float FilteredLevel(FilterKind kind, float cutoff, float hz) {
    Biquad filter(kind, cutoff, 0.707f);
    Signal s = Sine(hz, 1.0f);
    for (int i = 0; i < s.frames(); ++i) s[i] = filter.Process(s[i]);
    // Only the second half is measured, which leaves out the filter's start-up transient.
    const std::vector<float> settled(s.samples().begin() + s.frames() / 2, s.samples().end());
    // A sine of amplitude 1 has an RMS of 1/√2, so the factor turns the result into the filter's
    // gain: 1 means passed unchanged.
    return sound_test::Rms(settled) * std::sqrt(2.0f);
}

}  // namespace

// Each semitone multiplies the pitch by 2^(1/12): C4 lies nine below A4, so 440 · 2^(-9/12) =
// 261.626. The zero cases are a rest, an unknown letter, a missing octave, trailing text and an
// empty name.
TEST(SynthTest, NoteNamesGiveEqualTemperedPitchesAndNonNotesGiveZero) {
    const struct { const char* name; float hz; } cases[] = {
        {"A4", 440.0f}, {"C4", 261.626f}, {"F#3", 184.997f}, {"Bb5", 932.328f}, {"A0", 27.5f}, {"C#8", 4434.92f},
        {"-", 0.0f},    {"H2", 0.0f},     {"C", 0.0f},       {"C4x", 0.0f},     {"", 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(NoteHz(c.name), c.hz, 0.01f) << c.name;
}

TEST(SynthTest, ChordSymbolsStackTheirIntervalsAboveTheRoot) {
    const struct { const char* symbol; std::vector<const char*> notes; } cases[] = {
        {"C", {"C4", "E4", "G4"}},        {"Am", {"A4", "C5", "E5"}},        {"G7", {"G4", "B4", "D5", "F5"}},
        {"Fmaj7", {"F4", "A4", "C5", "E5"}}, {"Dsus4", {"D4", "G4", "A4"}}, {"Bb", {"Bb4", "D5", "F5"}},
    };
    for (const auto& c : cases) {
        // The 4 is the octave of the root alone; higher chord notes may run into the next one, as
        // Am does with C5 and E5.
        const std::vector<float> chord = ChordHz(c.symbol, 4);
        ASSERT_EQ(chord.size(), c.notes.size()) << c.symbol;
        for (size_t i = 0; i < chord.size(); ++i) EXPECT_NEAR(chord[i], NoteHz(c.notes[i]), 0.01f) << c.symbol << " " << i;
    }
    EXPECT_TRUE(ChordHz("Xm", 4).empty());
    // The root is valid here but the suffix isn't, and the whole symbol is refused instead of
    // falling back to a plain C chord.
    EXPECT_TRUE(ChordHz("Cdim9", 4).empty());
}

TEST(SynthTest, APatternTimesItsStepsAndRestsAndSoundsJoinedNotesTogether) {
    float end = 0.0f;
    // C4 has no length and takes one beat; the rest moves on to 1.5 without making an event; E4
    // and G4 share beat 1.5 and last two beats; A4 starts at 3.5 and ends at 3.75.
    const std::vector<NoteEvent> events = ParsePattern("C4  -:0.5 E4+G4:2 A4:0.25", &end);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_FLOAT_EQ(events[0].beat, 0.0f);
    EXPECT_FLOAT_EQ(events[0].beats, 1.0f);
    EXPECT_FLOAT_EQ(events[1].beat, 1.5f);
    EXPECT_FLOAT_EQ(events[2].beat, 1.5f);
    EXPECT_FLOAT_EQ(events[2].beats, 2.0f);
    EXPECT_NEAR(events[2].hz, NoteHz("G4"), 0.01f);
    EXPECT_FLOAT_EQ(events[3].beat, 3.5f);
    EXPECT_FLOAT_EQ(end, 3.75f);
}

TEST(SynthTest, TheSequencerPlacesNotesAtTheTempo) {
    const Sequencer seq(120.0f);  // half a second a beat
    std::vector<float> starts;
    Signal out(1.0f);
    // Starting at beat 2, C4 falls at 1 s, the rest fills beat 3, and D4 falls at beat 4, or 2 s.
    // The callback gets seconds, while the return value is the next free beat: 4 + 2 = 6.
    const float next = seq.Play(out, "C4 - D4:2", [&](Signal&, float at, float seconds, float, float) {
        starts.push_back(at);
        EXPECT_GT(seconds, 0.0f);
    }, 2.0f);
    EXPECT_EQ(starts, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_FLOAT_EQ(next, 6.0f);
}

TEST(SynthTest, EveryWaveformRunsAtItsPitchWithinItsRange) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        Oscillator osc(wave, 0.1f);
        Signal s(1.0f);
        for (int i = 0; i < s.frames(); ++i) s[i] = osc.Next(441.0f);
        // 441 Hz for one second gives 882 crossings; the tolerance of 2 covers the edges of the
        // signal.
        EXPECT_NEAR(ZeroCrossings(s), 882, 2) << static_cast<int>(wave);
        EXPECT_LT(s.Peak(), 1.15f) << static_cast<int>(wave);
        EXPECT_GT(s.Peak(), 0.9f) << static_cast<int>(wave);
    }
}

TEST(SynthTest, AToneGlidesExponentiallyToItsEndPitch) {
    Signal s;
    // The signal starts empty and AddTone lengthens it as needed. The pitch follows 200 · 4^(t /
    // 0.5), so it reaches 400 Hz after a quarter second. A straight-line glide would be at 500 Hz
    // by then and average 350, outside the tolerance below.
    AddTone(s, 0.0f, Tone{.hz = 200.0f, .endHz = 800.0f, .glide = 0.5f, .held = 1.0f, .envelope = {0.001f, 1.0f, 1.0f, 0.001f}, .gain = 1.0f});
    Signal first, last;
    first.samples().assign(s.samples().begin(), s.samples().begin() + ToFrames(0.25f));
    last.samples().assign(s.samples().begin() + ToFrames(0.75f), s.samples().begin() + ToFrames(1.0f));
    // The first quarter second averages about 283 Hz on the way up; the held end is at 800 Hz.
    EXPECT_NEAR(ZeroCrossings(first) / 0.5f, 283.0f, 15.0f);
    // The divisor is a quarter second times two crossings per cycle: 400 crossings / 0.5 = 800 Hz.
    EXPECT_NEAR(ZeroCrossings(last) / 0.5f, 800.0f, 8.0f);
}

TEST(SynthTest, FiltersPassTheirBandAndCutTheRest) {
    // The stop-band cases lie a factor of ten from the cutoff. There a second-order low-pass or
    // high-pass leaves about 0.01, while a band-pass falls half as steeply on each side and leaves
    // about 0.14, hence its looser limit.
    const struct { FilterKind kind; float cutoff; float hz; float minLevel; float maxLevel; } cases[] = {
        {FilterKind::LowPass, 500.0f, 100.0f, 0.95f, 1.05f},   {FilterKind::LowPass, 500.0f, 5000.0f, 0.0f, 0.02f},
        {FilterKind::HighPass, 2000.0f, 8000.0f, 0.95f, 1.05f}, {FilterKind::HighPass, 2000.0f, 200.0f, 0.0f, 0.02f},
        {FilterKind::BandPass, 1000.0f, 1000.0f, 0.95f, 1.05f}, {FilterKind::BandPass, 1000.0f, 100.0f, 0.0f, 0.15f},
        {FilterKind::BandPass, 1000.0f, 10000.0f, 0.0f, 0.15f},
    };
    for (const auto& c : cases) {
        const float level = FilteredLevel(c.kind, c.cutoff, c.hz);
        EXPECT_GE(level, c.minLevel) << static_cast<int>(c.kind) << " at " << c.hz;
        EXPECT_LE(level, c.maxLevel) << static_cast<int>(c.kind) << " at " << c.hz;
    }
}

TEST(SynthTest, AnEnvelopeRisesDecaysToSustainAndReleasesToExactSilence) {
    const Envelope env{0.01f, 0.02f, 0.5f, 0.1f};
    EnvelopeRunner run(env, 0.3f);
    std::vector<float> levels;
    while (!run.Finished()) levels.push_back(run.Next());
    // The release follows the held time instead of being part of it: 13230 + 4410 frames at 44100
    // Hz.
    EXPECT_EQ(static_cast<int>(levels.size()), ToFrames(0.3f) + ToFrames(0.1f));
    EXPECT_NEAR(levels[static_cast<size_t>(ToFrames(0.01f)) - 1], 1.0f, 1e-4f);
    // At 0.29 s the attack and decay, 0.03 s together, are long over and the release at 0.3 s
    // hasn't begun.
    EXPECT_NEAR(levels[static_cast<size_t>(ToFrames(0.29f))], 0.5f, 0.01f);
    EXPECT_NEAR(levels.back(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(run.Next(), 0.0f);
}

TEST(SynthTest, NoiseIsTheSameForTheSameSeedAndCentredOnZero) {
    NoiseSource a(42), b(42), c(43);
    double sum = 0.0;
    bool differs = false;
    for (int i = 0; i < 44100; ++i) {
        const float x = a.Next();
        EXPECT_EQ(x, b.Next());
        // Once a difference is found, c is no longer advanced; that does no harm, as only a and b
        // must stay in step.
        differs = differs || x != c.Next();
        EXPECT_LE(std::fabs(x), 1.0f);
        sum += x;
    }
    EXPECT_TRUE(differs);
    EXPECT_NEAR(sum / 44100.0, 0.0, 0.02);
}

TEST(SynthTest, NormalizeSetsThePeakAndKeepsSilenceSilent) {
    Signal s = Sine(300.0f, 0.1f, 2.5f);
    s.Normalize(0.8f);
    EXPECT_NEAR(s.Peak(), 0.8f, 1e-5f);
    // Silence has a peak of 0, so scaling by target over peak would divide by zero.
    Signal quiet(0.1f);
    quiet.Normalize(0.8f);
    EXPECT_EQ(quiet.Peak(), 0.0f);
}

TEST(SynthTest, FadeEdgesStartAndEndAtZero) {
    Signal s = Sine(300.0f, 0.2f);
    // The sine only supplies the length. On a constant level, any change must come from the fade.
    for (int i = 0; i < s.frames(); ++i) s[i] = 0.7f;
    s.FadeEdges(0.003f, 0.01f);
    EXPECT_EQ(s[0], 0.0f);
    // The last frame may sit one fade step above zero: 0.7 / 441, about 0.0016.
    EXPECT_LT(std::fabs(s[s.frames() - 1]), 0.7f / static_cast<float>(ToFrames(0.01f)) + 1e-6f);
    EXPECT_FLOAT_EQ(s[s.frames() / 2], 0.7f);
}

TEST(SynthTest, CrossfadeLoopRemovesTheJumpOfACutSignal) {
    // 10.25 cycles in a second: cut at one second it would jump from 1 back to 0.
    Signal s = Sine(10.25f, 1.2f);
    Signal cut = s;
    cut.Truncate(ToFrames(1.0f));
    // Proves that the plain cut really has the jump; otherwise the final check would pass without
    // showing anything.
    ASSERT_GT(sound_test::SeamStep(cut.samples()), 0.9f);
    s.CrossfadeLoop(0.2f);
    // The overlap is used up by the fade: 1.2 s less 0.2 s leaves 1 s.
    EXPECT_EQ(s.frames(), ToFrames(1.0f));
    EXPECT_LT(sound_test::SeamStep(s.samples()), 0.01f);
}

TEST(SynthTest, FoldLoopWrapsWhatRingsPastTheEndOntoTheStart) {
    Signal s(1.0f);
    // The tone is held until 1.2 s and released by 1.25 s, so a quarter second of it lies past the
    // loop end.
    AddTone(s, 0.9f, Tone{.hz = 500.0f, .held = 0.3f, .envelope = {0.001f, 1.0f, 1.0f, 0.05f}, .gain = 0.5f});
    Signal unfolded = s;
    s.FoldLoop(1.0f);
    ASSERT_EQ(s.frames(), ToFrames(1.0f));
    // Exact equality holds because the start was silent before folding, so the wrapped sample is
    // added to 0. At 0.95 s, beyond the folded quarter second, nothing is added.
    EXPECT_EQ(s[ToFrames(0.1f)], unfolded[ToFrames(1.1f)]);
    EXPECT_EQ(s[ToFrames(0.95f)], unfolded[ToFrames(0.95f)]);
    EXPECT_LT(sound_test::SeamStep(s.samples()), 0.05f);  // the tone carries straight across
}
