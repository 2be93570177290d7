// Sequencer: melodies written as text. Notes are named ("A4" = 440 Hz, "F#3", "Bb5"), chords
// by symbol ("C", "Am", "G7", "Fmaj7"). A pattern is a list of steps separated by spaces, each
// NOTE[:beats] with notes joined by '+' sounding together and '-' a rest; beats default to 1.
// The sequencer turns a pattern into notes at a tempo and hands each to an instrument.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/sound/Signal.h"

namespace content {

// Frequency in Hz of a note name; 0 for a rest or a name that is not a note.
float NoteHz(std::string_view name);
// `hz` moved by `semitones` (negative goes down).
float Transpose(float hz, float semitones);
// The notes of a chord symbol with its root in `octave`, lowest first; empty if unknown.
std::vector<float> ChordHz(std::string_view symbol, int octave);

struct NoteEvent {
    float beat = 0.0f;   // start, in beats from the pattern's start
    float beats = 1.0f;  // length in beats
    float hz = 0.0f;
};

// The notes of `pattern`; rests advance time but produce no event. `endBeat` receives the
// beat after the last step when given.
std::vector<NoteEvent> ParsePattern(std::string_view pattern, float* endBeat = nullptr);

// Plays one note: start and length in seconds, pitch in Hz, velocity 0..1.
using Instrument = std::function<void(Signal& out, float at, float seconds, float hz, float velocity)>;

class Sequencer {
public:
    explicit Sequencer(float beatsPerMinute) : bpm(beatsPerMinute) {}
    float BeatSeconds() const { return 60.0f / bpm; }
    // Renders `pattern` from `startBeat`; returns the beat after its last step.
    float Play(Signal& out, std::string_view pattern, const Instrument& instrument, float startBeat = 0.0f,
               float velocity = 1.0f) const;

private:
    float bpm;
};

}  // namespace content
