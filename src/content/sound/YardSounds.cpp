// The backyard and the toys: trees, the fountain, the bird house, tricycle, skateboard, rocket.
#include "content/sound/EffectRecipes.h"
#include "content/sound/Instruments.h"
#include "content/sound/Noise.h"
#include "content/sound/Reverb.h"

namespace content {
namespace {

// Leaves shaken: a handful of short airy rustles.
void AddRustle(Signal& s, float at, float seconds, float gain, std::uint32_t seed) {
    // This source only scatters the timing and pitch; each burst has its own seed, counted on from
    // `seed + 1`.
    NoiseSource pick(seed);
    // About thirty rustles a second, rounded down: 0.45 s gives 13. A length too short for one
    // gives 0, and the loop with its divisions by `count` is skipped.
    const int count = static_cast<int>(seconds * 30.0f);
    for (int i = 0; i < count; ++i) {
        // Starts are spread over the first 80% of the time, leaving the rest for the last bursts
        // to die away, and each is shifted by up to 10 ms either way.
        const float when = at + seconds * 0.8f * static_cast<float>(i) / static_cast<float>(count) + 0.01f * pick.White();
        // The shift can put the first burst before zero when `at` is 0, hence the floor. Pitch
        // varies between 2000 and 4400 Hz, and the gain sinks towards 40% of its start.
        AddNoise(s, std::max(0.0f, when), NoiseBurst{.filter = FilterKind::BandPass, .hz = 3200.0f + 1200.0f * pick.White(), .q = 1.2f,
                                                     .held = 0.015f, .envelope = Envelope::Pluck(0.015f, 0.03f),
                                                     .gain = gain * (1.0f - 0.6f * static_cast<float>(i) / static_cast<float>(count)),
                                                     .seed = seed + static_cast<std::uint32_t>(i) + 1});
    }
}

// A spring: a tone that wobbles fast and settles.
void AddBoing(Signal& s, float at, float hz, float seconds, float gain) {
    // The hold is `seconds` less the 0.1 s release, so `seconds` must be more than 0.1. For 240 Hz
    // over 0.42 s the pitch rises to 360 Hz in 0.126 s and wobbles there until the end.
    AddTone(s, at, Tone{.hz = hz, .endHz = hz * 1.5f, .glide = seconds * 0.3f, .held = seconds - 0.1f, .envelope = {0.004f, seconds * 0.4f, 0.2f, 0.1f},
                        .gain = gain, .vibratoHz = 16.0f, .vibratoDepth = 1.2f});
}

Signal OnTapOnTree() {
    Signal s(0.5f);
    AddThump(s, 0.0f, 170.0f, 0.4f);
    // The leaves answer 20 ms after the knock, so the thump is heard first.
    AddRustle(s, 0.02f, 0.45f, 0.5f, 300);
    return Finish(std::move(s));
}

Signal KidOnTricycle() {
    // Ring-ring on the handlebar bell, and the pedals squeaking round.
    Signal s(1.5f);
    AddBell(s, 0.0f, 2300.0f, 0.12f, 0.35f);
    // The same bell again with a longer decay, so the second ring closes the pair.
    AddBell(s, 0.2f, 2300.0f, 0.18f, 0.35f);
    // Squeaks at 0.55, 0.77, 0.99 and 1.21 s, far quieter than the bell so that they stay in the
    // background.
    for (int i = 0; i < 4; ++i) AddBlip(s, 0.55f + 0.22f * static_cast<float>(i), 1100.0f, 1350.0f, 0.09f, 0.08f, Wave::Triangle);
    s.Truncate(ToFrames(1.5f));
    return Finish(std::move(s));
}

Signal FountainWater() {
    // A gentle burble; the bed is cross-faded round and the bubbles are placed round the loop.
    constexpr float kLoop = 4.0f;
    // Extra material for the cross-fade at the seam; the bed has to be rendered this much longer
    // than the loop.
    constexpr float kOverlap = 0.4f;
    Signal s(kLoop + kOverlap);
    // Half-millisecond fades keep the bed level across the overlap. A slower attack or release
    // would be blended into the seam and heard as a dip on each round.
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .hz = 1100.0f, .held = kLoop + kOverlap,
                                 .envelope = {0.0005f, 1.0f, 1.0f, 0.0005f}, .gain = 0.5f, .seed = 310});
    s.CrossfadeLoop(kOverlap);
    // The bubbles get their own buffer because they wrap differently: one starting near 4.0 s
    // rings into the spare 0.2 s, and FoldLoop brings that tail round to the start. Fold before
    // mixing, so that both layers have the loop's length.
    Signal bubbles(kLoop + 0.2f);
    NoiseSource pick(311);
    for (int i = 0; i < 60; ++i) AddBubble(bubbles, (pick.White() * 0.5f + 0.5f) * kLoop, 550.0f + 300.0f * pick.White(), 0.12f);
    bubbles.FoldLoop(kLoop);
    s.Mix(bubbles);
    return FinishLoop(std::move(s), 0.5f);
}

Signal BirdHouseBoing() {
    Signal s(0.45f);
    AddBoing(s, 0.0f, 240.0f, 0.42f, 0.5f);
    return Finish(std::move(s));
}

Signal BirdHouseLeavesImpact() {
    Signal s(0.35f);
    AddThump(s, 0.0f, 200.0f, 0.35f);
    // Rustle and thump start together here, so the floor at zero in AddRustle matters.
    AddRustle(s, 0.0f, 0.3f, 0.5f, 320);
    return Finish(std::move(s));
}

Signal BirdHouseComeBack() {
    Signal s(0.4f);
    AddBlip(s, 0.0f, 900.0f, 420.0f, 0.22f, 0.4f);
    // The thump comes 20 ms before the falling blip ends, so the landing cuts into the fall with
    // no gap.
    AddThump(s, 0.2f, 180.0f, 0.35f);
    return Finish(std::move(s));
}

Signal BirdHouseRotate() {
    // A whirr that speeds up as it spins.
    Signal s(1.0f);
    AddNoise(s, 0.0f, NoiseBurst{.filter = FilterKind::BandPass, .hz = 600.0f, .endHz = 2400.0f, .q = 2.0f, .held = 0.6f,
                                 .envelope = {0.05f, 1.0f, 1.0f, 0.35f}, .gain = 0.6f, .seed = 330});
    // Hold and envelope match the noise above, so both layers swell and stop as one, at 0.95 s.
    // The noise climbs two octaves while the tone only triples; change their timing together.
    AddTone(s, 0.0f, Tone{.wave = Wave::Triangle, .hz = 300.0f, .endHz = 900.0f, .glide = 0.6f, .held = 0.6f, .envelope = {0.05f, 1.0f, 1.0f, 0.35f},
                          .gain = 0.2f, .vibratoHz = 9.0f, .vibratoDepth = 0.5f, .cutoff = 2000.0f});
    return Finish(std::move(s));
}

Signal BirdHouseMoving() {
    // A wobbly sway.
    Signal s(1.0f);
    // Hold and release add up to exactly the 1.0 s of the signal. The pitch barely drops, so the
    // sway comes from the slow, deep vibrato of about six swings.
    AddTone(s, 0.0f, Tone{.hz = 330.0f, .endHz = 300.0f, .held = 0.8f, .envelope = {0.01f, 0.3f, 0.4f, 0.2f}, .gain = 0.4f,
                          .vibratoHz = 6.0f, .vibratoDepth = 2.0f});
    AddRustle(s, 0.0f, 0.4f, 0.25f, 340);
    return Finish(std::move(s));
}

Signal BirdHouseBirdSinging() {
    // Tweet-tweet-tweedle.
    Signal s(0.9f);
    // Each row is a start time, a first and a last pitch. From 0.32 s on, falling and rising
    // chirps alternate every 0.1 s, and with 0.08 s each they stay separate. The last ends at 0.7
    // s, which leaves 0.2 s for the reverb before the cut.
    const float chirps[][3] = {{0.0f, 2600.0f, 3900.0f}, {0.14f, 2800.0f, 4100.0f}, {0.32f, 3600.0f, 2500.0f},
                               {0.42f, 2500.0f, 3800.0f}, {0.52f, 3600.0f, 2500.0f}, {0.62f, 2600.0f, 4200.0f}};
    for (const auto& c : chirps) AddBlip(s, c[0], c[1], c[2], 0.08f, 0.35f);
    AddReverb(s, {.size = 0.3f, .wet = 0.15f, .tail = 0.1f});
    s.Truncate(ToFrames(0.9f));
    return Finish(std::move(s));
}

Signal OnSkateRolling() {
    // Wheels rolling away: a low rumble with a tick at each seam of the pavement.
    Signal s(1.2f);
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .hz = 500.0f, .endHz = 300.0f, .held = 0.6f, .envelope = {0.02f, 1.0f, 1.0f, 0.55f},
                                 .gain = 0.8f, .seed = 350});
    // A tick every 0.1 s, from 0 to 0.9 s. The gain falls evenly from 0.25 to about 0.05 and would
    // turn negative from the thirteenth tick, so raising the count means lowering the 0.09.
    for (int i = 0; i < 10; ++i) AddClick(s, 0.1f * static_cast<float>(i), 900.0f, 0.25f * (1.0f - 0.09f * static_cast<float>(i)),
                                          static_cast<std::uint32_t>(351 + i));
    return Finish(std::move(s));
}

Signal RocketPrepare() {
    // Countdown: beep, beep, and a rising whine before the launch at one second.
    Signal s(0.95f);
    AddBlip(s, 0.0f, 880.0f, 880.0f, 0.1f, 0.3f, Wave::Triangle);
    AddBlip(s, 0.25f, 880.0f, 880.0f, 0.1f, 0.3f, Wave::Triangle);
    // The last beep is half as high again as the first two, a fifth up, to mark the end of the
    // count.
    AddBlip(s, 0.5f, 1320.0f, 1320.0f, 0.12f, 0.3f, Wave::Triangle);
    // The whine swells for 0.3 s and is silent at 0.93 s, just inside the signal. Its glide
    // outlasts the hold by 0.05 s, so it is still rising as it is let go.
    AddTone(s, 0.3f, Tone{.hz = 300.0f, .endHz = 700.0f, .glide = 0.6f, .held = 0.55f, .envelope = {0.3f, 1.0f, 1.0f, 0.08f}, .gain = 0.2f});
    s.Truncate(ToFrames(0.95f));
    return Finish(std::move(s));
}

Signal RocketLaunch() {
    Signal s(1.6f);
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .filter = FilterKind::BandPass, .hz = 300.0f, .endHz = 3500.0f, .q = 0.8f,
                                 .held = 0.9f, .envelope = {0.05f, 1.0f, 1.0f, 0.6f}, .gain = 0.8f, .seed = 360});
    // Noise and tone split their time differently, 0.9 + 0.6 s and 1.0 + 0.5 s, but both end at
    // 1.5 s. The glide runs on into the release, so the rocket keeps climbing while it fades.
    AddTone(s, 0.0f, Tone{.hz = 200.0f, .endHz = 1200.0f, .glide = 1.2f, .held = 1.0f, .envelope = {0.05f, 1.0f, 1.0f, 0.5f}, .gain = 0.2f});
    return Finish(std::move(s));
}

Signal RocketFloor() {
    Signal s(0.4f);
    AddThump(s, 0.0f, 140.0f, 0.6f);
    // Two small clicks after the thump, the second higher and quieter, as of something settling.
    AddClick(s, 0.05f, 1200.0f, 0.2f, 361);
    AddClick(s, 0.11f, 1500.0f, 0.12f, 362);
    return Finish(std::move(s));
}

}  // namespace

const std::vector<EffectRecipe>& YardRecipes() {
    // Initialised once, on first use; later calls return the same vector.
    static const std::vector<EffectRecipe> recipes{
        {"OnTapOnTree", OnTapOnTree}, {"KidOnTricycle", KidOnTricycle}, {"FountainWater", FountainWater},
        {"BirdHouseBoing", BirdHouseBoing}, {"BirdHouseLeavesImpact", BirdHouseLeavesImpact},
        {"BirdHouseComeBack", BirdHouseComeBack}, {"BirdHouseRotate", BirdHouseRotate}, {"BirdHouseMoving", BirdHouseMoving},
        {"BirdHouseBirdSinging", BirdHouseBirdSinging}, {"OnSkateRolling", OnSkateRolling}, {"RocketPrepare", RocketPrepare},
        {"RocketLaunch", RocketLaunch}, {"RocketFloor", RocketFloor},
    };
    return recipes;
}

}  // namespace content
