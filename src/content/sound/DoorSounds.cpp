// Doors, drawers, the mailbox, the telephone and the bedroom's clocks and cradle.
#include <cmath>

#include "content/sound/EffectRecipes.h"
#include "content/sound/Filter.h"
#include "content/sound/Instruments.h"
#include "content/sound/Noise.h"
#include "content/sound/Vocal.h"

namespace content {
namespace {

// A hinge creak: the stick-slip of wood on wood is a train of tiny impulses whose rate wanders
// between `fromRate` and `toRate` (Hz), ringing a resonance at `bodyHz`.
void AddCreak(Signal& s, float at, float seconds, float fromRate, float toRate, float bodyHz, float gain, std::uint32_t seed) {
    const int start = ToFrames(at);
    const int length = ToFrames(seconds);
    // Room must be made before `out` is taken below, because growing the signal may move its
    // samples and leave the pointer dangling.
    s.Reserve(start + length);
    Biquad body(FilterKind::BandPass, bodyHz, 9.0f);
    // A second, weaker resonance at 2.3 times the first, 1610 Hz for a 700 Hz body. Being no whole
    // multiple, it sounds like wood rather than a musical note.
    Biquad overtone(FilterKind::BandPass, bodyHz * 2.3f, 7.0f);
    NoiseSource jitter(seed);
    float phase = 0.0f;
    float* out = s.begin() + start;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(length);
        // The rate moves in a straight line from one end to the other, with up to 8 Hz of jitter
        // either way on each sample so that the ticks are not quite even.
        const float rate = fromRate + (toRate - fromRate) * t + 8.0f * jitter.White();
        // Phase counts the fraction of a tick that has passed: at 35 Hz an impulse falls about
        // every 29 ms. Taking away 1 instead of resetting to 0 keeps the remainder, so the rate
        // doesn't drift.
        phase += rate / static_cast<float>(kSampleRate);
        float impulse = 0.0f;
        if (phase >= 1.0f) {
            phase -= 1.0f;
            impulse = 1.0f;
        }
        // Half a sine: 0 at the start, 1 in the middle and back to nearly 0 at the end, so the
        // filters' ringing can be cut there without a click.
        const float shape = std::sin(t * kTwoPi * 0.5f);  // swells in and dies away
        out[i] += (body.Process(impulse) * 6.0f + overtone.Process(impulse) * 2.0f) * shape * gain;
    }
}

Signal OpenDoor() {
    Signal s(0.8f);
    AddClick(s, 0.0f, 1500.0f, 0.4f, 61);
    // The ticks quicken from 35 to 80 a second as the door swings open; the closing sounds run the
    // rate downwards instead.
    AddCreak(s, 0.05f, 0.65f, 35.0f, 80.0f, 700.0f, 0.6f, 62);
    return Finish(std::move(s));
}

Signal CloseDoor() {
    Signal s(0.5f);
    AddCreak(s, 0.0f, 0.25f, 70.0f, 40.0f, 650.0f, 0.4f, 63);
    // The thump lands just before the creak ends at 0.25 s, so the door seems to stop the hinge,
    // and the latch clicks 20 ms later.
    AddThump(s, 0.24f, 130.0f, 0.6f);
    AddClick(s, 0.26f, 1800.0f, 0.3f, 64);
    return Finish(std::move(s));
}

Signal KnockDoor() {
    // Knock-knock-knock on wood.
    Signal s(0.7f);
    for (int i = 0; i < 3; ++i) {
        const float at = 0.18f * static_cast<float>(i);
        AddThump(s, at, 190.0f, 0.6f);
        // Each knock has its own seed, so the three clicks differ slightly while the thumps are
        // alike.
        AddClick(s, at, 650.0f, 0.4f, static_cast<std::uint32_t>(65 + i));
    }
    return Finish(std::move(s));
}

Signal OpenIntroDoor() {
    Signal s(1.2f);
    AddClick(s, 0.0f, 1400.0f, 0.4f, 68);
    AddClick(s, 0.06f, 1100.0f, 0.3f, 69);
    // Slower than the ordinary door: the creak lasts 0.95 s against 0.65 and starts at a lower
    // rate, ending at 1.05 s within the 1.2 s signal.
    AddCreak(s, 0.1f, 0.95f, 30.0f, 90.0f, 620.0f, 0.6f, 70);
    return Finish(std::move(s));
}

Signal CloseIntroDoor() {
    Signal s(0.6f);
    AddCreak(s, 0.0f, 0.3f, 80.0f, 45.0f, 600.0f, 0.4f, 71);
    AddThump(s, 0.3f, 110.0f, 0.7f);
    AddClick(s, 0.32f, 1600.0f, 0.35f, 72);
    return Finish(std::move(s));
}

// A light metal panel: inharmonic FM partials ring briefly.
void AddClank(Signal& s, float at, float hz, float gain) {
    // A modulator at 1.41 times the carrier puts the sidebands off the harmonic series, which the
    // ear takes for metal. The quieter partial below is at 2.76 times, about 1435 Hz for a 520 Hz
    // panel, and dies sooner.
    AddTone(s, at, Tone{.hz = hz, .held = 0.25f, .envelope = Envelope::Pluck(0.08f, 0.08f), .gain = gain, .fmRatio = 1.41f, .fmIndex = 3.0f});
    AddTone(s, at, Tone{.hz = hz * 2.76f, .held = 0.1f, .envelope = Envelope::Pluck(0.04f, 0.05f), .gain = gain * 0.3f});
}

Signal MetalicDoorOpen() {
    Signal s(0.5f);
    AddClank(s, 0.0f, 520.0f, 0.4f);
    AddBlip(s, 0.05f, 900.0f, 1300.0f, 0.25f, 0.12f, Wave::Triangle);
    return Finish(std::move(s));
}

Signal MetalicDoorClose() {
    Signal s(0.5f);
    AddThump(s, 0.0f, 150.0f, 0.5f);
    // Lower than the 520 Hz of the opening, and together with the thump it reads as the heavier
    // end of the movement.
    AddClank(s, 0.0f, 420.0f, 0.4f);
    return Finish(std::move(s));
}

Signal OpenDrawer() {
    // Wood sliding on wood, then the stop.
    Signal s(0.45f);
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .filter = FilterKind::BandPass, .hz = 450.0f, .endHz = 700.0f, .q = 1.5f,
                                 .held = 0.25f, .envelope = {0.05f, 1.0f, 1.0f, 0.06f}, .gain = 0.8f, .seed = 73});
    // The slide is held for 0.25 s and fades over 0.06, so the stop at 0.3 s arrives just as it
    // runs out.
    AddClick(s, 0.3f, 900.0f, 0.4f, 74);
    AddThump(s, 0.3f, 160.0f, 0.3f);
    return Finish(std::move(s));
}

Signal MailboxLidUp() {
    Signal s(0.35f);
    AddBlip(s, 0.0f, 800.0f, 1400.0f, 0.12f, 0.25f, Wave::Triangle);
    AddBell(s, 0.12f, 2100.0f, 0.05f, 0.3f);
    // The bell may ring past the 0.35 s asked for above; this keeps the sound to 0.4 s at most.
    s.Truncate(ToFrames(0.4f));
    return Finish(std::move(s));
}

Signal MailboxLidDown() {
    Signal s(0.35f);
    AddBell(s, 0.0f, 1250.0f, 0.05f, 0.35f);
    AddThump(s, 0.0f, 200.0f, 0.4f);
    s.Truncate(ToFrames(0.4f));
    return Finish(std::move(s));
}

Signal PhoneConversation() {
    // A small, far voice chattering down the line; rendered round so it loops.
    constexpr float kLoop = 3.0f;
    Signal voice(kLoop + 0.5f);
    // The two arrays are read by the same index and the loop counts the vowels, so they must stay
    // equally long.
    const Vowel vowels[] = {Vowel::A, Vowel::E, Vowel::O, Vowel::I, Vowel::A, Vowel::U, Vowel::E, Vowel::A, Vowel::O};
    const float lengths[] = {0.16f, 0.12f, 0.22f, 0.1f, 0.18f, 0.14f, 0.2f, 0.12f, 0.26f};
    float at = 0.05f;
    for (size_t i = 0; i < std::size(vowels); ++i) {
        // Lifts the pitch by up to 15 per cent either way from syllable to syllable, so the voice
        // has a tune. Within one, it opens from a closed M to the vowel in the first 30 per cent
        // and then sinks.
        const float lift = 1.0f + 0.15f * std::sin(static_cast<float>(i) * 1.7f);
        AddVocal(voice, at, Vocal{.hz = 230.0f, .formantScale = 1.15f, .seconds = lengths[i],
                                  .path = {{0.0f, lift, Vowel::M}, {0.3f, lift * 1.05f, vowels[i]}, {1.0f, lift * 0.92f, vowels[i]}},
                                  .gain = 0.5f, .attack = 0.02f, .release = 0.04f, .seed = static_cast<std::uint32_t>(80 + i)});
        // A longer pause after every third syllable makes three phrases. The last syllable ends at
        // about 2.17 s, which leaves some 0.8 s of quiet before the loop comes round.
        at += lengths[i] + (i % 3 == 2 ? 0.16f : 0.05f);
    }
    // The telephone band: no deep bass, no sparkle.
    Biquad low(FilterKind::HighPass, 400.0f);
    Biquad high(FilterKind::LowPass, 3000.0f);
    for (int i = 0; i < voice.frames(); ++i) voice[i] = high.Process(low.Process(voice[i]));
    // Folding follows the filters, so the wrapped tail has already been through the telephone band
    // like the rest.
    voice.FoldLoop(kLoop);
    return FinishLoop(std::move(voice), 0.6f);
}

Signal PhoneRing() {
    // A friendly bell trill: two close tones warbling eighteen times a second.
    Signal s(0.8f);
    const int n = ToFrames(0.75f);
    s.Reserve(n);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        // The warble goes from 0 to 1 and weighs the two tones against each other, so one rises as
        // the other falls and their weights add up to 1. The steady octave at 2640 Hz stays
        // outside it.
        const float warble = 0.5f + 0.5f * std::sin(kTwoPi * 18.0f * t);
        const float tone = SineCycles(1320.0f * t) * warble + SineCycles(1660.0f * t) * (1.0f - warble) + 0.2f * SineCycles(2640.0f * t);
        // Rises over 10 ms and falls over the last 0.12 s; at 0.69 s it stands at a half. The 0.75
        // here must match the length in `n`: a longer loop would turn the factor negative and
        // bring the sound back inverted.
        const float env = std::fmin(1.0f, t / 0.01f) * std::fmin(1.0f, (0.75f - t) / 0.12f);
        s[i] += tone * env * 0.4f;
    }
    return Finish(std::move(s));
}

Signal OnTapAlarmClock() {
    Signal s(0.6f);
    AddClick(s, 0.0f, 2200.0f, 0.4f, 90);
    AddClick(s, 0.12f, 1600.0f, 0.4f, 91);
    // Six short bells from 0.25 to 0.475 s, alternating between 2400 and 2000 Hz and close enough
    // to blur into a rattle.
    for (int i = 0; i < 6; ++i) AddBell(s, 0.25f + 0.045f * static_cast<float>(i), i % 2 ? 2000.0f : 2400.0f, 0.03f, 0.18f);
    s.Truncate(ToFrames(0.7f));
    return Finish(std::move(s));
}

Signal BedRocking() {
    // The cradle swaying: two soft, low wooden creaks, back and forth.
    Signal s(1.0f);
    AddCreak(s, 0.0f, 0.42f, 25.0f, 45.0f, 320.0f, 0.5f, 92);
    // Mirrors the first creak's rate, so the cradle swings back, and starts 50 ms after that one
    // has ended.
    AddCreak(s, 0.47f, 0.42f, 45.0f, 25.0f, 290.0f, 0.45f, 93);
    return Finish(std::move(s), 0.6f);
}

}  // namespace

// The sounds above are private to this file, so a new one can be reached from outside only through
// a row in this table.
const std::vector<EffectRecipe>& DoorRecipes() {
    static const std::vector<EffectRecipe> recipes{
        {"OpenDoor", OpenDoor}, {"CloseDoor", CloseDoor}, {"KnockDoor", KnockDoor}, {"OpenIntroDoor", OpenIntroDoor},
        {"CloseIntroDoor", CloseIntroDoor}, {"MetalicDoorOpen", MetalicDoorOpen}, {"MetalicDoorClose", MetalicDoorClose},
        {"OpenDrawer", OpenDrawer}, {"MailboxLidUp", MailboxLidUp}, {"MailboxLidDown", MailboxLidDown},
        {"PhoneConversation", PhoneConversation}, {"PhoneRing", PhoneRing}, {"OnTapAlarmClock", OnTapAlarmClock},
        {"BedRocking", BedRocking},
    };
    return recipes;
}

}  // namespace content
