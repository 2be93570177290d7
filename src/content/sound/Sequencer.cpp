/*
 * Turns note text into frequencies and timed calls to an instrument. Play has ParsePattern split
 * the text into events, which looks up each name with NoteHz, and then converts beats to seconds.
 * Note names and chord symbols share PitchClass for the letter and Frequency for the
 * equal-tempered pitch, both counting semitones from C0.
 */
#include "content/sound/Sequencer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace content {
namespace {

// Three-note shapes leave the fourth slot at 0, so count decides how many entries are read.
struct ChordShape {
    std::string_view suffix;
    std::array<int, 4> semitones;
    int count;
};

// Longest suffixes first so "maj7" is not read as "m" + "aj7". A constant table, not a static
// object: recipes may run on a worker while the process exits and statics are torn down.
constexpr std::array<ChordShape, 8> kChordShapes{{
    {"maj7", {0, 4, 7, 11}, 4}, {"sus4", {0, 5, 7}, 3}, {"sus2", {0, 2, 7}, 3}, {"m7", {0, 3, 7, 10}, 4},
    {"6", {0, 4, 7, 9}, 4},     {"7", {0, 4, 7, 10}, 4}, {"m", {0, 3, 7}, 3},   {"", {0, 4, 7}, 3},
}};

// Semitones of a letter with its accidentals above C, and how many characters it used; -1 if none.
int PitchClass(std::string_view name, size_t& used) {
    static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // Lower-case letters, an empty name and the rest sign '-' all end here, which NoteHz turns
    // into 0 Hz.
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
    int semis = kLetters[name[0] - 'A'];
    used = 1;
    while (used < name.size() && (name[used] == '#' || name[used] == 'b')) {
        semis += name[used] == '#' ? 1 : -1;
        ++used;
    }
    return semis;
}

// A4 is 4 * 12 + 9 = 57 semitones above C0, so the exponent is 0 and the result is 440 Hz.
float Frequency(int semitonesAboveC0) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesAboveC0 - 57) / 12.0f); }

}  // namespace

float NoteHz(std::string_view name) {
    size_t used = 0;
    const int semis = PitchClass(name, used);
    // A letter without an octave, such as "A", is not a note.
    if (semis < 0 || used >= name.size()) return 0.0f;
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + used, name.data() + name.size(), octave);
    // The octave must use up the rest of the name, so "A4x" gives 0. "Bb5" passes with 5 * 12 + 10
    // = 70, 13 semitones above A4.
    if (error != std::errc() || end != name.data() + name.size()) return 0.0f;
    return Frequency(octave * 12 + semis);
}

float Transpose(float hz, float semitones) { return hz * std::pow(2.0f, semitones / 12.0f); }

std::vector<float> ChordHz(std::string_view symbol, int octave) {
    size_t used = 0;
    const int root = PitchClass(symbol, used);
    if (root < 0) return {};
    const std::string_view suffix = symbol.substr(used);
    for (const ChordShape& shape : kChordShapes) {
        // The whole suffix has to match; the empty one stands for a plain major chord. "Am" in
        // octave 3 has root 45 and gives semitones 45, 48 and 52, that is A3, C4 and E4.
        if (suffix != shape.suffix) continue;
        std::vector<float> notes;
        for (int i = 0; i < shape.count; ++i) notes.push_back(Frequency(octave * 12 + root + shape.semitones[static_cast<size_t>(i)]));
        return notes;
    }
    return {};
}

// "C4+E4:2 - G4" gives C4 and E4 at beat 0 for two beats, a rest at beat 2, G4 at beat 3 and an
// end beat of 4.
std::vector<NoteEvent> ParsePattern(std::string_view pattern, float* endBeat) {
    std::vector<NoteEvent> events;
    float beat = 0.0f;
    size_t pos = 0;
    while (pos < pattern.size()) {
        while (pos < pattern.size() && pattern[pos] == ' ') ++pos;
        if (pos >= pattern.size()) break;
        size_t end = pattern.find(' ', pos);
        if (end == std::string_view::npos) end = pattern.size();
        std::string_view token = pattern.substr(pos, end - pos);
        pos = end;

        float beats = 1.0f;
        if (const size_t colon = token.find(':'); colon != std::string_view::npos) {
            // strtof needs a terminated string, which a view into the pattern does not provide.
            // Text that is not a number yields 0 beats.
            const std::string digits(token.substr(colon + 1));
            beats = std::strtof(digits.c_str(), nullptr);
            token = token.substr(0, colon);
        }
        while (!token.empty()) {
            const size_t plus = token.find('+');
            const float hz = NoteHz(token.substr(0, plus));
            if (hz > 0.0f) events.push_back({beat, beats, hz});
            token = plus == std::string_view::npos ? std::string_view{} : token.substr(plus + 1);
        }
        // Time moves once per step, after all its joined notes, and also for rests and unknown
        // names.
        beat += beats;
    }
    if (endBeat) *endBeat = beat;
    return events;
}

// The returned beat can be passed as startBeat of the next call to play patterns back to back.
float Sequencer::Play(Signal& out, std::string_view pattern, const Instrument& instrument, float startBeat,
                      float velocity) const {
    float end = 0.0f;
    const float beat = BeatSeconds();
    for (const NoteEvent& e : ParsePattern(pattern, &end)) instrument(out, (startBeat + e.beat) * beat, e.beats * beat, e.hz, velocity);
    return startBeat + end;
}

}  // namespace content
