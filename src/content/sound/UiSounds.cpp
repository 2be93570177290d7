// Buttons, windows, drag and drop, success and the other light interface sounds.
#include "content/sound/EffectRecipes.h"
#include "content/sound/Instruments.h"
#include "content/sound/Noise.h"
#include "content/sound/Reverb.h"
#include "content/sound/Sequencer.h"

namespace content {
namespace {

// A soft rising or falling air sweep, as of something sliding past.
void AddWhoosh(Signal& s, float at, float seconds, float fromHz, float toHz, float gain, std::uint32_t seed) {
    // The half-length hold plus the half-length release make the sweep last `seconds`. For 0.3 s
    // that is 0.12 s of swell, release from 0.15 s and silence at 0.3 s. The attack share must
    // stay below the hold share, or the fade would start before the peak.
    AddNoise(s, at, NoiseBurst{.color = NoiseColor::Pink, .filter = FilterKind::BandPass, .hz = fromHz, .endHz = toHz, .q = 1.2f,
                               .held = seconds * 0.5f, .envelope = {seconds * 0.4f, 1.0f, 1.0f, seconds * 0.5f}, .gain = gain, .seed = seed});
}

Signal GenericButton() {
    Signal s(0.15f);
    AddBlip(s, 0.0f, 620.0f, 940.0f, 0.09f, 0.5f);
    AddClick(s, 0.0f, 2400.0f, 0.15f);
    return Finish(std::move(s));
}

Signal OpenWindow() {
    Signal s(0.5f);
    AddWhoosh(s, 0.0f, 0.3f, 500.0f, 2500.0f, 0.5f, 31);
    // The two bells climb from C6 to G6 while the air sweep is still rising, so noise and notes
    // move the same way.
    AddBell(s, 0.08f, NoteHz("C6"), 0.12f, 0.3f);
    AddBell(s, 0.17f, NoteHz("G6"), 0.15f, 0.3f);
    return Finish(std::move(s));
}

Signal CloseWindow() {
    Signal s(0.45f);
    // Opening turned round: the sweep falls and the notes drop from G5 to C5. Keep both directions
    // opposed to OpenWindow if either is retuned.
    AddWhoosh(s, 0.0f, 0.25f, 2200.0f, 500.0f, 0.4f, 32);
    AddMarimba(s, 0.03f, NoteHz("G5"), 0.4f);
    AddMarimba(s, 0.13f, NoteHz("C5"), 0.4f);
    s.Truncate(ToFrames(0.45f));
    return Finish(std::move(s));
}

Signal ParentalGateRightButton() {
    Signal s(0.2f);
    AddMarimba(s, 0.0f, NoteHz("E6"), 0.5f);
    // The limit is 0.25 s, a little past the 0.2 s the signal is created with, which leaves the
    // note some room to ring.
    s.Truncate(ToFrames(0.25f));
    return Finish(std::move(s));
}

Signal ParentalGateWrongButton() {
    // A gentle low "bup-bup": it says no without scolding.
    Signal s(0.35f);
    // Both blips slide down and the second starts lower, which gives the falling "no". The first
    // ends at 0.11 s and the second starts at 0.14 s, so a 30 ms gap keeps them apart.
    AddBlip(s, 0.0f, 262.0f, 247.0f, 0.11f, 0.5f, Wave::Triangle);
    AddBlip(s, 0.14f, 220.0f, 196.0f, 0.15f, 0.5f, Wave::Triangle);
    return Finish(std::move(s));
}

Signal ParentalGateSuccess() {
    Signal s(0.9f);
    // At 480 beats a minute a step is 0.125 s, so C6 enters at 0.375 s and its four steps end at
    // 0.875 s, inside the 0.9 s signal.
    const Sequencer seq(480.0f);
    // The callback takes only the start time and pitch. Every bell gets the same decay and gain,
    // so ":4" does not make the last one ring longer.
    seq.Play(s, "C5 E5 G5 C6:4", [](Signal& out, float at, float, float hz, float) { AddBell(out, at, hz, 0.2f, 0.3f); });
    AddReverb(s, {.size = 0.4f, .wet = 0.2f, .tail = 0.3f});
    // The cut follows the reverb so that it bounds the tail as well as the notes.
    s.Truncate(ToFrames(1.1f));
    return Finish(std::move(s));
}

Signal ChangeRoom() {
    Signal s(0.5f);
    AddWhoosh(s, 0.0f, 0.45f, 350.0f, 1800.0f, 0.6f, 33);
    // The pluck lands while the whoosh is still swelling; the sweep's attack lasts 0.18 s. It has
    // its own seed, apart from the whoosh's.
    AddPluck(s, 0.05f, NoteHz("G4"), 0.15f, 0.25f, 34);
    return Finish(std::move(s));
}

Signal MoreApps() {
    Signal s(0.7f);
    // Steps of about 0.067 s make the run a quick flourish: the last note enters at 0.33 s.
    const Sequencer seq(900.0f);
    seq.Play(s, "G5 A5 C6 D6 E6 G6:6", [](Signal& out, float at, float, float hz, float) { AddBell(out, at, hz, 0.12f, 0.25f); });
    AddReverb(s, {.size = 0.3f, .wet = 0.2f, .tail = 0.2f});
    s.Truncate(ToFrames(0.8f));
    return Finish(std::move(s));
}

Signal OnTapSound() {
    Signal s(0.18f);
    AddClick(s, 0.0f, 1100.0f, 0.5f, 35);
    AddBell(s, 0.0f, NoteHz("A6"), 0.04f, 0.15f);
    return Finish(std::move(s));
}

Signal OnSuccess() {
    // Cheerful: a quick rising major arpeggio that lands on a bright chord with a sparkle.
    Signal s(1.0f);
    const Sequencer seq(600.0f);
    seq.Play(s, "C6 E6 G6 C6+E6+G6+C7:6", [](Signal& out, float at, float, float hz, float) { AddBell(out, at, hz, 0.25f, 0.25f); });
    // Sparkle over the chord, which enters at 0.3 s: five faint bells from 0.35 s to 0.59 s. Their
    // pitch multiples are 1.0, 1.06, 1.12, 1.18 and 1.24, equal steps in hertz and not in
    // semitones.
    for (int i = 0; i < 5; ++i) AddBell(s, 0.35f + 0.06f * static_cast<float>(i), NoteHz("E7") * (1.0f + 0.06f * static_cast<float>(i)), 0.05f, 0.05f);
    AddReverb(s, {.size = 0.5f, .wet = 0.25f, .tail = 0.3f});
    s.Truncate(ToFrames(1.3f));
    return Finish(std::move(s));
}

Signal OnCharacterCaptured() {
    Signal s(0.55f);
    // The glide ends at 0.3 s and the hold at 0.35 s, so the wobble sits briefly on 720 Hz before
    // the release.
    AddTone(s, 0.0f, Tone{.hz = 280.0f, .endHz = 720.0f, .glide = 0.3f, .held = 0.35f, .envelope = {0.01f, 0.3f, 0.5f, 0.15f},
                          .gain = 0.5f, .vibratoHz = 14.0f, .vibratoDepth = 1.0f});
    AddThump(s, 0.0f, 160.0f, 0.4f);
    return Finish(std::move(s));
}

Signal OnSmoke() {
    Signal s(0.55f);
    // The pitch limit falls tenfold, so the puff darkens as it fades. The hold ends before attack
    // and decay have run their 0.13 s, and the long release does most of the shaping.
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .hz = 3500.0f, .endHz = 350.0f, .held = 0.1f,
                                 .envelope = {0.01f, 0.12f, 0.3f, 0.4f}, .gain = 0.8f, .seed = 36});
    AddThump(s, 0.0f, 120.0f, 0.3f);
    return Finish(std::move(s));
}

Signal OnDrag() {
    Signal s(0.13f);
    AddBlip(s, 0.0f, 480.0f, 1000.0f, 0.08f, 0.5f);
    AddClick(s, 0.0f, 3000.0f, 0.1f, 37);
    return Finish(std::move(s));
}

Signal OnDrop() {
    // A plop: a quick downward water-drop glide over a soft landing.
    Signal s(0.22f);
    // Glide and hold are both 0.07 s, so the pitch reaches 260 Hz just as the note is let go.
    AddTone(s, 0.0f, Tone{.hz = 900.0f, .endHz = 260.0f, .glide = 0.07f, .held = 0.07f, .envelope = Envelope::Pluck(0.06f, 0.05f), .gain = 0.5f});
    AddThump(s, 0.01f, 140.0f, 0.35f);
    return Finish(std::move(s));
}

Signal GuitarChord() {
    // A slow down-strum of a G major chord on six strings.
    Signal s(1.6f);
    // Low to high is what makes this a down-strum; reversing the array would reverse the stroke.
    const char* strings[] = {"G2", "B2", "D3", "G3", "B3", "G4"};
    std::uint32_t seed = 40;
    float at = 0.0f;
    for (const char* note : strings) {
        // The seed is raised before use, so the strings get 41 to 46 and no two plucks share one.
        AddPluck(s, at, NoteHz(note), 0.45f, 0.22f, ++seed);
        // An 18 ms delay per string puts the sixth at 0.09 s: heard as one chord, but spread.
        at += 0.018f;
    }
    s.Truncate(ToFrames(1.6f));
    return Finish(std::move(s));
}

Signal Stretch() {
    // A rubbery pull upwards.
    Signal s(0.65f);
    // The pitch climbs for the whole 0.5 s hold, so the pull never settles. Even its top, 620 Hz,
    // stays under the 900 Hz cutoff.
    AddTone(s, 0.0f, Tone{.wave = Wave::Saw, .hz = 180.0f, .endHz = 620.0f, .glide = 0.5f, .held = 0.5f, .envelope = {0.03f, 0.5f, 0.8f, 0.12f},
                          .gain = 0.4f, .vibratoHz = 11.0f, .vibratoDepth = 0.7f, .cutoff = 900.0f});
    return Finish(std::move(s));
}

}  // namespace

const std::vector<EffectRecipe>& UiRecipes() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The functions are listed here, not called; no sound is rendered by asking for
    // the table.
    static const std::vector<EffectRecipe> recipes{
        {"GenericButton", GenericButton}, {"OpenWindow", OpenWindow}, {"CloseWindow", CloseWindow},
        {"ParentalGateRightButton", ParentalGateRightButton}, {"ParentalGateWrongButton", ParentalGateWrongButton},
        {"ParentalGateSuccess", ParentalGateSuccess}, {"ChangeRoom", ChangeRoom}, {"MoreApps", MoreApps},
        {"OnTapSound", OnTapSound}, {"OnSuccess", OnSuccess}, {"OnCharacterCaptured", OnCharacterCaptured},
        {"OnSmoke", OnSmoke}, {"OnDrag", OnDrag}, {"OnDrop", OnDrop}, {"GuitarChord", GuitarChord}, {"Stretch", Stretch},
    };
    return recipes;
}

}  // namespace content
