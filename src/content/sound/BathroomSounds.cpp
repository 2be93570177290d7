// The bathroom and laundry: water, soap, the toilet, hair dryer, shaver, tooth brush, the
// washing machine, and the broom's swish.
#include <cmath>

#include "content/sound/EffectRecipes.h"
#include "content/sound/Instruments.h"
#include "content/sound/Noise.h"
#include "content/sound/Reverb.h"
#include "content/sound/Sequencer.h"

namespace content {
namespace {

constexpr Envelope kFlat{0.0005f, 1.0f, 1.0f, 0.0005f};  // a bed that is cut to shape afterwards

// The rush is rendered 3.4 s long so that the extra 0.4 s can be blended over the seam. The
// droplets are made apart and folded instead, since fading them would dull those near the seam.
// Both are brought to 3 s before they are mixed.
Signal RunningWater() {
    // A steady stream: a soft rush with droplets glinting in it.
    constexpr float kLoop = 3.0f;
    constexpr float kOverlap = 0.4f;
    Signal rush(kLoop + kOverlap);
    AddNoise(rush, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .filter = FilterKind::BandPass, .hz = 1400.0f, .q = 0.6f,
                                    .held = kLoop + kOverlap, .envelope = kFlat, .gain = 0.6f, .seed = 201});
    AddNoise(rush, 0.0f, NoiseBurst{.filter = FilterKind::HighPass, .hz = 5000.0f, .held = kLoop + kOverlap, .envelope = kFlat,
                                    .gain = 0.04f, .seed = 202});
    rush.CrossfadeLoop(kOverlap);
    Signal drops(kLoop + 0.2f);
    // A fixed seed gives the same droplets on every render. White() spans -1 to 1, so half of it
    // plus a half spreads the starts over the loop, with pitches from 250 to 1150 Hz and gains
    // from 0.04 to 0.12.
    NoiseSource pick(203);
    for (int i = 0; i < 70; ++i) {
        const float at = (pick.White() * 0.5f + 0.5f) * kLoop;
        AddBubble(drops, at, 700.0f + 450.0f * pick.White(), 0.08f + 0.04f * pick.White());
    }
    // A droplet that starts just before 3 s rings on into the spare 0.2 s; folding adds that tail
    // to the loop's start, so it isn't cut off at the seam.
    drops.FoldLoop(kLoop);
    rush.Mix(drops);
    return FinishLoop(std::move(rush), 0.55f);
}

Signal WaterSplash() {
    Signal s(0.7f);
    // The cutoff falls from 6000 to 700 Hz, so the splash opens bright and dulls as it dies away.
    AddNoise(s, 0.0f, NoiseBurst{.filter = FilterKind::LowPass, .hz = 6000.0f, .endHz = 700.0f, .held = 0.1f,
                                 .envelope = {0.005f, 0.12f, 0.4f, 0.4f}, .gain = 0.6f, .seed = 210});
    AddThump(s, 0.0f, 120.0f, 0.3f);
    NoiseSource pick(211);
    // The starts fall between 0.05 and 0.5 s, which leaves the last bubble at least 0.2 s to ring.
    for (int i = 0; i < 10; ++i) AddBubble(s, 0.05f + 0.45f * (pick.White() * 0.5f + 0.5f), 800.0f + 500.0f * pick.White(), 0.15f);
    return Finish(std::move(s));
}

Signal OnFaucetTap() {
    Signal s(0.25f);
    AddBlip(s, 0.0f, 1000.0f, 1250.0f, 0.1f, 0.15f, Wave::Triangle);
    AddClick(s, 0.09f, 1700.0f, 0.45f, 212);
    return Finish(std::move(s));
}

Signal OnTapSoap() {
    // Squishy and bubbly.
    Signal s(0.4f);
    AddNoise(s, 0.0f, NoiseBurst{.filter = FilterKind::BandPass, .hz = 700.0f, .endHz = 2200.0f, .q = 3.0f, .held = 0.12f,
                                 .envelope = {0.01f, 0.1f, 0.6f, 0.08f}, .gain = 0.7f, .seed = 213});
    // Five bubbles climb from 900 to 1620 Hz between 0.08 and 0.28 s, carrying on the upward sweep
    // of the noise.
    for (int i = 0; i < 5; ++i) AddBubble(s, 0.08f + 0.05f * static_cast<float>(i), 900.0f + 180.0f * static_cast<float>(i), 0.25f);
    return Finish(std::move(s));
}

Signal ToiletFlush() {
    // The rush rises and drains away, with a gurgle at the end.
    Signal s(1.9f);
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .hz = 400.0f, .endHz = 1800.0f, .held = 0.7f, .envelope = {0.15f, 1.0f, 1.0f, 0.9f},
                                 .gain = 0.8f, .seed = 214});
    AddClick(s, 0.0f, 1200.0f, 0.3f, 215);
    // The gurgle runs the other way from the soap's bubbles: 600 Hz at 0.9 s down to 270 Hz at
    // 1.67 s, while the rush is fading out.
    for (int i = 0; i < 12; ++i) AddBubble(s, 0.9f + 0.07f * static_cast<float>(i), 600.0f - 30.0f * static_cast<float>(i), 0.2f);
    return Finish(std::move(s));
}

// A machine bed: `hum` cycles a second (a whole number in the loop) plus air, cross-faded round.
Signal MotorLoop(float loop, float humHz, Wave wave, float humCutoff, float airHz, float airGain, std::uint32_t seed) {
    constexpr float kOverlap = 0.2f;
    Signal s(loop + kOverlap);
    // With whole cycles in the loop, such as 120 Hz over 2 s making 240, the hum one loop later is
    // in step with itself and the cross-fade leaves it steady. A part cycle left over would make
    // the level dip at the seam. The octave above it keeps the rule by itself.
    AddTone(s, 0.0f, Tone{.wave = wave, .hz = humHz, .held = loop + kOverlap, .envelope = kFlat, .gain = 0.35f, .cutoff = humCutoff});
    AddTone(s, 0.0f, Tone{.hz = humHz * 2.0f, .held = loop + kOverlap, .envelope = kFlat, .gain = 0.12f});
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .filter = FilterKind::BandPass, .hz = airHz, .q = 0.5f,
                                 .held = loop + kOverlap, .envelope = kFlat, .gain = airGain, .seed = seed});
    s.CrossfadeLoop(kOverlap);
    return s;
}

// The dryer is mostly air over a muffled hum; the shaver has little air and a brighter square
// buzz.
Signal HairDryer() { return FinishLoop(MotorLoop(2.0f, 120.0f, Wave::Saw, 500.0f, 1800.0f, 0.7f, 220), 0.5f); }
Signal Shaver() { return FinishLoop(MotorLoop(1.0f, 100.0f, Wave::Square, 1200.0f, 3000.0f, 0.15f, 221), 0.5f); }

Signal BrushingTeeth() {
    // Scrub, scrub: four overlapping strokes a second, alternating up and down.
    constexpr float kLoop = 2.0f;
    Signal s(kLoop + 0.3f);
    for (int i = 0; i < 8; ++i) {
        // Even strokes glide down from 4600 to 3800 Hz and odd ones up from 3600 to 4200. Each
        // lasts 0.28 s with its fade but the next starts after 0.25 s, which gives the overlap.
        // The seed changes per stroke so they don't sound like copies.
        AddNoise(s, 0.25f * static_cast<float>(i),
                 NoiseBurst{.filter = FilterKind::BandPass, .hz = i % 2 ? 3600.0f : 4600.0f, .endHz = i % 2 ? 4200.0f : 3800.0f, .q = 1.5f,
                            .held = 0.16f, .envelope = {0.05f, 1.0f, 1.0f, 0.12f}, .gain = 0.7f, .seed = static_cast<std::uint32_t>(230 + i)});
    }
    // The last stroke starts at 1.75 s and ends at about 2.03 s, so its end is wrapped onto the
    // first stroke.
    s.FoldLoop(kLoop);
    return FinishLoop(std::move(s), 0.5f);
}

Signal WashingMachine() {
    // The drum turns for two seconds: a rumble rocking three times a second and a water swish.
    constexpr float kSeconds = 2.0f;
    Signal s(kSeconds);
    // Holding for 1.7 s leaves exactly the 0.3 s that the release needs within the two seconds.
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .hz = 280.0f, .held = kSeconds - 0.3f, .envelope = {0.2f, 1.0f, 1.0f, 0.3f},
                                 .gain = 1.0f, .seed = 240});
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .filter = FilterKind::BandPass, .hz = 900.0f, .q = 1.0f, .held = kSeconds - 0.3f,
                                 .envelope = {0.2f, 1.0f, 1.0f, 0.3f}, .gain = 0.5f, .seed = 241});
    for (int i = 0; i < s.frames(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        // The gain swings between 0.2 and 1.0, so the water never falls silent. The thumps are
        // added after this loop and keep their full strength.
        s[i] *= 0.6f + 0.4f * std::sin(kTwoPi * 3.0f * t);
    }
    for (int i = 0; i < 6; ++i) AddThump(s, 0.15f + 0.3f * static_cast<float>(i), 90.0f, 0.12f);
    // Brings the sound back to exactly two seconds in case an added voice has lengthened it.
    s.Truncate(ToFrames(kSeconds));
    return Finish(std::move(s), 0.6f);
}

Signal WashingMachineEnd() {
    // All clean: a little tune.
    Signal s(1.2f);
    const Sequencer seq(360.0f);
    // The callback uses only the start and the pitch of a note, so every bell has the same
    // loudness and ring whatever the note's length.
    seq.Play(s, "G5 E5 G5 C6:3", [](Signal& out, float at, float, float hz, float) { AddBell(out, at, hz, 0.2f, 0.3f); });
    AddReverb(s, {.size = 0.4f, .wet = 0.2f, .tail = 0.3f});
    // The cut comes after the reverb, so some of its tail is kept beyond the first 1.2 s.
    s.Truncate(ToFrames(1.3f));
    return Finish(std::move(s));
}

Signal DusterBroom() {
    Signal s(0.3f);
    AddNoise(s, 0.0f, NoiseBurst{.filter = FilterKind::BandPass, .hz = 1800.0f, .endHz = 4200.0f, .q = 0.9f, .held = 0.12f,
                                 .envelope = {0.06f, 1.0f, 1.0f, 0.12f}, .gain = 0.7f, .seed = 250});
    return Finish(std::move(s), 0.6f);
}

}  // namespace

const std::vector<EffectRecipe>& BathroomRecipes() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The rows hold the functions themselves; building the table renders no sound.
    static const std::vector<EffectRecipe> recipes{
        {"RunningWater", RunningWater}, {"WaterSplash", WaterSplash}, {"OnFaucetTap", OnFaucetTap}, {"OnTapSoap", OnTapSoap},
        {"ToiletFlush", ToiletFlush}, {"HairDryer", HairDryer}, {"Shaver", Shaver}, {"BrushingTeeth", BrushingTeeth},
        {"WashingMachine", WashingMachine}, {"WashingMachineEnd", WashingMachineEnd}, {"DusterBroom", DusterBroom},
    };
    return recipes;
}

}  // namespace content
