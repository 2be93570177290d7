/*
 * Composes the three looping background tracks from written-out tunes and chord symbols. In each
 * one the sequencer plays the melody string, while LayOutChords turns the list of bars into chords
 * with a start and length in beats, from which the bass, plucks and pads are placed. Beats become
 * seconds only when notes are added. The number of bars sets the loop's length, so the melody must
 * add up to the same number of beats. FinishTrack comes last and closes the loop.
 */
#include "content/sound/MusicTracks.h"

#include <array>
#include <string>
#include <string_view>

#include "content/sound/Instruments.h"
#include "content/sound/Noise.h"
#include "content/sound/Reverb.h"
#include "content/sound/Sequencer.h"

namespace content {
namespace {

// One chord symbol per bar; a bar may hold two ("Am D7"), each taking half of it.
struct ChordSlot {
    // Owns its text, so a slot does not depend on the list of bars it was read from.
    std::string symbol;
    float beat = 0.0f;   // start within the song, in beats
    float beats = 0.0f;  // length in beats
};

// In 4/4, "Am D7" as the fifteenth bar gives Am at beat 56 and D7 at beat 58, two beats each. An
// empty bar adds no slot, so nothing accompanies it.
std::vector<ChordSlot> LayOutChords(const std::vector<std::string_view>& bars, float beatsPerBar) {
    std::vector<ChordSlot> slots;
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        std::vector<std::string> symbols;
        std::string_view rest = bars[bar];
        // Symbols must be parted by exactly one space; a second one would add an empty symbol that
        // takes a share of the bar.
        while (!rest.empty()) {
            const size_t space = rest.find(' ');
            symbols.emplace_back(rest.substr(0, space));
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        }
        const float each = beatsPerBar / static_cast<float>(symbols.size());
        for (size_t i = 0; i < symbols.size(); ++i)
            slots.push_back({symbols[i], static_cast<float>(bar) * beatsPerBar + static_cast<float>(i) * each, each});
    }
    return slots;
}

// Returns 0 when the symbol yields no notes.
float Root(const ChordSlot& slot, int octave) {
    const std::vector<float> notes = ChordHz(slot.symbol, octave);
    return notes.empty() ? 0.0f : notes[0];
}

// Adds the room, wraps everything that rang past the end onto the start and levels the track.
Signal FinishTrack(Signal song, float seconds, const ReverbSettings& room) {
    // The order matters: the reverb's tail must exist before it can be folded round to the start,
    // and folding adds sounds together, so the peak is only known afterwards.
    AddReverb(song, room);
    song.FoldLoop(seconds);
    song.Normalize(0.8f);
    return song;
}

// Music_0: a music-box waltz in F major, 3/4 at 132 beats a minute, 32 bars (about 44 s).
Signal MusicBoxWaltz() {
    const Sequencer seq(132.0f);
    const float beat = seq.BeatSeconds();
    // A note without a number lasts one beat, so "C5 F5 A5" fills the first bar and "G5:2 F5" the
    // second. Each of the three sections comes to 24 beats, or eight bars.
    const std::string a =
        "C5 F5 A5 G5:2 F5 D5 E5 F5 E5:2 C5 Bb4 C5 D5 E5 G5 F5 E5 D5 E5 F5:3 ";
    const std::string b =
        "D5:2 F5 Bb5:2 A5 A5 G5 F5 C5:3 Bb4 D5 G5 E5 G5 Bb5 A5 F5 C5 E5 G5 C6 ";
    // Differs from `b` in its last two bars, which settle on F; `b` instead climbs over C7 to lead
    // back into the first section.
    const std::string bEnd =
        "D5:2 F5 Bb5:2 A5 A5 G5 F5 C5:3 Bb4 D5 G5 E5 G5 Bb5 A5 G5 E5 F5:3 ";
    const std::vector<std::string_view> sectionA{"F", "F", "Gm", "C7", "C7", "C7", "F", "F"};
    const std::vector<std::string_view> sectionB{"Bb", "Bb", "F", "F", "Gm", "C7", "F", "C7"};
    const std::vector<std::string_view> sectionBEnd{"Bb", "Bb", "F", "F", "Gm", "C7", "C7", "F"};
    std::vector<std::string_view> bars;
    // The sections follow the same order as the melody strings joined below. A change to one must
    // be made to the other, or tune and chords drift apart.
    for (const auto* s : {&sectionA, &sectionB, &sectionA, &sectionBEnd}) bars.insert(bars.end(), s->begin(), s->end());
    // 32 bars of 3 beats at 60/132 s each make 43.6 s.
    const float seconds = static_cast<float>(bars.size()) * 3.0f * beat;

    // The extra seconds give the last notes and the room space to ring out before they are folded
    // round.
    Signal song(seconds + 3.0f);
    // The note's length is ignored, because a music-box tine rings for its own time once struck.
    seq.Play(song, a + b + a + bEnd, [](Signal& out, float at, float, float hz, float velocity) { AddMusicBox(out, at, hz, 0.32f * velocity); });
    // Oom-pah-pah: bass on the first beat, a soft harp chord on the second and third.
    std::uint32_t seed = 100;
    for (const ChordSlot& slot : LayOutChords(bars, 3.0f)) {
        const float at = slot.beat * beat;
        AddSoftBass(song, at, beat * 0.9f, Root(slot, 2), 0.30f);
        const std::vector<float> chord = ChordHz(slot.symbol, 4);
        // Counting notes from 1 leaves the root to the bass: a plain triad adds two plucks per
        // beat and a seventh chord three.
        for (int b2 = 1; b2 <= 2; ++b2)
            for (size_t n = 1; n < chord.size() && n < 4; ++n) AddPluck(song, at + static_cast<float>(b2) * beat, chord[n], 0.35f, 0.07f, ++seed);
        AddPad(song, at, 3.0f * beat, ChordHz(slot.symbol, 3), 0.03f);
    }
    return FinishTrack(std::move(song), seconds, {.size = 0.6f, .damping = 0.4f, .wet = 0.25f, .tail = 2.5f});
}

// Music_1: a marimba walk in G major, 4/4 at 104 beats a minute, 16 bars (about 37 s).
Signal MarimbaWalk() {
    const Sequencer seq(104.0f);
    const float beat = seq.BeatSeconds();
    const std::string melody =
        "B4:0.5 D5:0.5 G5 F#5:0.5 E5:0.5 D5  E5:0.5 G5:0.5 B5 A5:0.5 G5:0.5 E5 "
        "C5:0.5 E5:0.5 G5 E5:0.5 G5:0.5 C6  A5 F#5:0.5 E5:0.5 D5:2 "
        "B4:0.5 D5:0.5 G5 A5:0.5 B5:0.5 G5  E5 B5 A5:0.5 G5:0.5 E5 "
        "C5:0.5 E5:0.5 G5:0.5 C6:0.5 B5 A5  F#5 A5 D5:2 "
        "E5 G5 C6 G5  D5 G5 B5 G5  C5:0.5 E5:0.5 A5 G5:0.5 E5:0.5 C5  D5:0.5 F#5:0.5 A5 C6 A5 "
        "G5 E5 C5 E5  D5:0.5 G5:0.5 B5 A5:0.5 G5:0.5 D5  C5 E5 F#5 A5  G5:2 B4 D5";
    const std::vector<std::string_view> bars{"G", "Em", "C", "D7", "G", "Em", "C", "D7",
                                             "C", "G", "Am", "D7", "C", "G", "Am D7", "G"};
    // 16 bars of 4 beats at 60/104 s each make 36.9 s.
    const float seconds = static_cast<float>(bars.size()) * 4.0f * beat;

    Signal song(seconds + 3.0f);
    seq.Play(song, melody, [](Signal& out, float at, float, float hz, float velocity) { AddMarimba(out, at, hz, 0.34f * velocity); });
    const std::vector<ChordSlot> slots = LayOutChords(bars, 4.0f);
    // Every pluck takes the next seed, so repeated notes differ slightly, yet the track comes out
    // the same each time it is made.
    std::uint32_t seed = 200;
    for (size_t i = 0; i < slots.size(); ++i) {
        const ChordSlot& slot = slots[i];
        const float at = slot.beat * beat;
        // The symbols used here must give at least three notes, as the bass reads the root, third
        // and fifth directly.
        const std::vector<float> chord = ChordHz(slot.symbol, 2);
        // Walking bass: root, third, fifth, then a step into the next chord's root.
        const float nextRoot = Root(slots[(i + 1) % slots.size()], 2);
        // The fourth note approaches the next root from below if that root is higher, and from
        // above if it is lower or the same. The last chord looks round to the first one, so the
        // line also leads across the loop. A half-bar chord has just two beats and plays root and
        // fifth.
        const std::vector<float> walk = slot.beats > 2.0f
            ? std::vector<float>{chord[0], chord[1], chord[2], Transpose(nextRoot, nextRoot > chord[0] ? -1.0f : 1.0f)}
            : std::vector<float>{chord[0], chord[2]};
        for (size_t n = 0; n < walk.size(); ++n) AddSoftBass(song, at + static_cast<float>(n) * beat, beat * 0.8f, walk[n], 0.34f);
        // Soft strummed chords on the off-beats.
        const std::vector<float> upper = ChordHz(slot.symbol, 4);
        // Strums fall on the second and fourth beats of a full bar, and on the second beat of a
        // half-bar chord. Starting each string 12 ms after the one before makes it a strum rather
        // than a block chord.
        for (float off = 1.0f; off < slot.beats; off += 2.0f)
            for (size_t n = 0; n < upper.size() && n < 3; ++n)
                AddPluck(song, at + off * beat + 0.012f * static_cast<float>(n), upper[n], 0.25f, 0.05f, ++seed);
    }
    // A whisper of shaker on the eighths, louder on the off-beat.
    for (int e = 0; e < static_cast<int>(bars.size()) * 8; ++e)
        AddNoise(song, static_cast<float>(e) * 0.5f * beat,
                 NoiseBurst{.filter = FilterKind::HighPass, .hz = 6000.0f, .held = 0.02f, .envelope = Envelope::Pluck(0.02f, 0.03f),
                            .gain = e % 2 ? 0.05f : 0.025f, .seed = static_cast<std::uint32_t>(300 + e)});
    return FinishTrack(std::move(song), seconds, {.size = 0.4f, .damping = 0.5f, .wet = 0.18f, .tail = 2.0f});
}

// Music_2: a flute lullaby in D major, 6/8 (eighths at 168 a minute), 20 bars (about 43 s).
Signal FluteLullaby() {
    const Sequencer seq(168.0f);
    // The sequencer's beat is an eighth here, 60/168 = 0.357 s, so the numbers in the melody count
    // eighths and six of them fill a bar.
    const float eighth = seq.BeatSeconds();
    // Two bars of rest at each end leave the harp and pad alone, which gives four quiet bars in a
    // row where the loop comes round.
    const std::string melody =
        "-:12 "
        "F#5:3 E5 D5:2  D5:3 B4 D5:2  A5:4 F#5:2  E5:6  F#5:3 A5 F#5:2  G5:3 F#5 E5:2  C#5:2 E5:2 A5:2  D5:6 "
        "B5:3 A5 F#5:2  G5:3 A5 B5:2  A5:3 F#5 D5:2  E5:4 C#5:2  D5:2 F#5:2 B5:2  B5:3 A5 G5:2  G5:3 E5 C#5:2  D5:6 "
        "-:12";
    const std::vector<std::string_view> bars{"D", "A", "D", "G", "D", "A", "D", "G", "A", "D",
                                             "Bm", "G", "D", "A", "Bm", "G", "Em A", "D", "G", "A"};
    const float seconds = static_cast<float>(bars.size()) * 6.0f * eighth;

    Signal song(seconds + 4.0f);
    // Holding each note for 95% of its length parts it slightly from the next, while the flute's
    // release bridges the gap.
    seq.Play(song, melody, [](Signal& out, float at, float length, float hz, float velocity) {
        AddFlute(out, at, length * 0.95f, hz, 0.22f * velocity);
    });
    std::uint32_t seed = 400;
    for (const ChordSlot& slot : LayOutChords(bars, 6.0f)) {
        const float at = slot.beat * eighth;
        const std::vector<float> chord = ChordHz(slot.symbol, 3);
        // The bass holds for the whole chord here instead of marking the beats, which keeps the
        // lullaby calm.
        AddSoftBass(song, at, slot.beats * eighth * 0.95f, Root(slot, 2), 0.26f);
        AddPad(song, at, slot.beats * eighth, chord, 0.025f);
        // Harp rocking up and down the chord: root, fifth, octave, tenth, octave, fifth.
        const float root = chord[0];
        // Doubling a frequency raises it by an octave, so the third becomes the tenth. Over D
        // major this plays D, A, D, F sharp, D, A.
        const std::array<float, 6> arpeggio{root, chord[2], root * 2.0f, chord[1] * 2.0f, root * 2.0f, chord[2]};
        // A full bar runs through all six notes. Each half of "Em A" has three eighths and gets
        // only the rising part: root, fifth, octave.
        const int steps = static_cast<int>(slot.beats);
        for (int n = 0; n < steps; ++n) AddPluck(song, at + static_cast<float>(n) * eighth, arpeggio[static_cast<size_t>(n % 6)], 0.6f, 0.09f, ++seed);
    }
    return FinishTrack(std::move(song), seconds, {.size = 0.8f, .damping = 0.5f, .wet = 0.3f, .tail = 3.0f});
}

}  // namespace

// Building this table composes nothing: a track is made only when its function is called.
const std::vector<EffectRecipe>& MusicRecipes() {
    static const std::vector<EffectRecipe> recipes{
        {"Music_0", MusicBoxWaltz}, {"Music_1", MarimbaWalk}, {"Music_2", FluteLullaby}};
    return recipes;
}

}  // namespace content
