// Envelope: the loudness shape of a note. An attack ramp, an exponential decay towards the
// sustain level while the note is held, then a release that falls smoothly to exact silence.
// Run it sample by sample with EnvelopeRunner (no exp() per sample).
#pragma once

namespace content {

struct Envelope {
    float attack = 0.005f;   // s, linear rise to full level
    float decay = 0.1f;      // s, time constant of the fall towards `sustain`
    float sustain = 1.0f;    // 0..1, level while held after the decay
    float release = 0.05f;   // s, time to fall from the held level to silence

    // A struck sound (bell, marimba, pluck): fast attack, exponential fall, no sustain.
    static Envelope Pluck(float decay, float release = 0.05f) { return {0.002f, decay, 0.0f, release}; }
    // A held sound that swells in and out (pads, flute, beds).
    static Envelope Swell(float attack, float release) { return {attack, 1.0f, 1.0f, release}; }

    // Total seconds a note held for `held` seconds lasts, release included.
    float Length(float held) const { return held + release; }
};

class EnvelopeRunner {
public:
    // `held` is the time in seconds before the release starts.
    EnvelopeRunner(const Envelope& envelope, float held);
    float Next();
    // The next `count` levels at once (a block of a note; cheaper than Next per sample).
    void Fill(float* levels, int count);
    bool Finished() const { return stage == Stage::Done; }

private:
    enum class Stage { Attack, Hold, Release, Done };
    void Advance(int stageFrames, Stage next);
    Envelope env;
    Stage stage = Stage::Attack;
    int attackFrames = 1;
    int holdFrames = 0;
    int releaseFrames = 1;
    int position = 0;
    float level = 0.0f;
    float decayFactor = 1.0f;   // per-sample multiplier of (level - sustain)
    float releaseStart = 0.0f;
};

}  // namespace content
