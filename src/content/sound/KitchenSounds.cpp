// The kitchen: pouring, refilling, sizzling pans, the toaster and the oven's bell.
#include "content/sound/EffectRecipes.h"
#include "content/sound/Instruments.h"
#include "content/sound/Noise.h"
#include "content/sound/Reverb.h"

namespace content {
namespace {

// Pouring into a vessel: a run of bubbles whose pitch climbs as it fills, over a soft stream.
Signal Pour(float seconds, float lowHz, float highHz, std::uint32_t seed) {
    Signal s(seconds);
    // The stream's band lies at three times the bubbles' pitch and climbs with them. Its hold of
    // 0.8 and release of 0.2 of the length end together with the pour.
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .filter = FilterKind::BandPass, .hz = lowHz * 3.0f, .endHz = highHz * 3.0f,
                                 .q = 1.0f, .held = seconds * 0.8f, .envelope = {0.05f, 1.0f, 1.0f, seconds * 0.2f}, .gain = 0.35f, .seed = seed});
    // A different seed from the stream's, so the jitter does not follow the same random sequence.
    NoiseSource pick(seed + 1);
    // The count is rounded down: 0.8 s gives 12.8, so 12 bubbles.
    const int bubbles = static_cast<int>(seconds * 16.0f);
    for (int i = 0; i < bubbles; ++i) {
        // Never reaches 1. The last of 12 bubbles has t = 11/12, which between 500 and 1100 Hz is
        // 1050 Hz before the jitter.
        const float t = static_cast<float>(i) / static_cast<float>(bubbles);
        const float hz = lowHz + (highHz - lowHz) * t + 60.0f * pick.White();
        // The constant 0.01 offsets the largest downward jitter, so the first bubble cannot start
        // before zero.
        AddBubble(s, t * seconds * 0.85f + 0.01f * pick.White() + 0.01f, hz, 0.35f);
    }
    return Finish(std::move(s));
}

Signal OnLiquidRefill() { return Pour(0.8f, 500.0f, 1100.0f, 101); }
Signal JarRefill() { return Pour(1.1f, 300.0f, 750.0f, 103); }

Signal OnFoodRefill() {
    Signal s(0.5f);
    AddThump(s, 0.0f, 220.0f, 0.5f);
    AddThump(s, 0.12f, 260.0f, 0.45f);
    // This bell rings until 0.22 + 0.24 + 0.1 = 0.56 s, longer than the signal's first 0.5 s, and
    // the cut at 0.6 s leaves it whole.
    AddBell(s, 0.22f, 1760.0f, 0.08f, 0.25f);
    // The cut comes before Finish, because the click-free edges have to be made at the final end.
    s.Truncate(ToFrames(0.6f));
    return Finish(std::move(s));
}

Signal CatFoodRefill() {
    // Kibble rattling into a tin bowl.
    Signal s(0.6f);
    NoiseSource pick(105);
    for (int i = 0; i < 28; ++i) {
        // Multiplying two random fractions crowds the grains towards the start: two halves give
        // 0.11 s, where a single one would give 0.225 s. The bowl fills with a rush that thins
        // out.
        const float at = 0.45f * (pick.White() * 0.5f + 0.5f) * (pick.White() * 0.5f + 0.5f);
        // Each grain has its own seed, otherwise the clicks would all be cut from the same noise.
        AddClick(s, at, 2200.0f + 900.0f * pick.White(), 0.2f, static_cast<std::uint32_t>(106 + i));
    }
    AddBell(s, 0.0f, 1900.0f, 0.06f, 0.15f);
    s.Truncate(ToFrames(0.65f));
    return Finish(std::move(s));
}

Signal OnOvenFinished() {
    // The oven's "ding-ding!".
    Signal s(1.2f);
    AddBell(s, 0.0f, 1760.0f, 0.3f, 0.4f);
    AddBell(s, 0.3f, 1760.0f, 0.35f, 0.4f);
    // The room is added before the cut, so its tail is trimmed along with the second ding, which
    // alone would ring until 0.3 + 1.05 + 0.1 = 1.45 s.
    AddReverb(s, {.size = 0.3f, .wet = 0.15f, .tail = 0.2f});
    s.Truncate(ToFrames(1.4f));
    return Finish(std::move(s));
}

Signal Cooking() {
    // Sizzling: a bright hiss with crackles and the odd bubble. The hiss is cross-faded round
    // and the crackles are placed round the loop, so it repeats without a seam.
    constexpr float kLoop = 3.0f;
    // The hiss is made this much longer than the loop, to give CrossfadeLoop spare sound to blend
    // over the seam.
    constexpr float kOverlap = 0.3f;
    Signal hiss(kLoop + kOverlap);
    // Attack and release are almost instant, so the hiss is at full level throughout the blend and
    // the loop does not dip there.
    AddNoise(hiss, 0.0f, NoiseBurst{.filter = FilterKind::HighPass, .hz = 2600.0f, .held = kLoop + kOverlap,
                                    .envelope = {0.0005f, 1.0f, 1.0f, 0.0005f}, .gain = 0.25f, .seed = 140});
    hiss.CrossfadeLoop(kOverlap);
    // The extra 0.2 s holds crackles that start just before the end and ring past it; FoldLoop
    // carries them round to the start.
    Signal crackle(kLoop + 0.2f);
    NoiseSource pick(141);
    for (int i = 0; i < 90; ++i) {
        const float at = (pick.White() * 0.5f + 0.5f) * kLoop;
        AddNoise(crackle, at, NoiseBurst{.filter = FilterKind::BandPass, .hz = 3500.0f + 1500.0f * pick.White(), .q = 2.0f, .held = 0.002f,
                                         .envelope = Envelope::Pluck(0.004f, 0.008f), .gain = 0.5f + 0.4f * pick.White(),
                                         .seed = static_cast<std::uint32_t>(150 + i)});
    }
    // Bubbles sit at 0.25, 0.75 and so on up to 2.75 s, with pitches cycling through 350, 390 and
    // 430 Hz.
    for (int i = 0; i < 6; ++i) AddBubble(crackle, 0.25f + 0.5f * static_cast<float>(i), 350.0f + 40.0f * static_cast<float>(i % 3), 0.12f);
    // Folding comes before mixing, so that both layers have the loop's length when they meet.
    crackle.FoldLoop(kLoop);
    hiss.Mix(crackle);
    // Finish would shape the edges, and that would be heard as a gap at every repeat.
    return FinishLoop(std::move(hiss), 0.5f);
}

Signal Dish() {
    // Serving: a spoon clinks the plate and the food lands.
    Signal s(0.45f);
    AddBell(s, 0.0f, 2600.0f, 0.05f, 0.3f);
    // Thump and noise start together, 0.08 s after the clink, and so are heard as one landing.
    AddThump(s, 0.08f, 180.0f, 0.5f);
    AddNoise(s, 0.08f, NoiseBurst{.color = NoiseColor::Pink, .hz = 1200.0f, .held = 0.05f, .envelope = Envelope::Pluck(0.04f, 0.05f),
                                  .gain = 0.3f, .seed = 160});
    s.Truncate(ToFrames(0.5f));
    return Finish(std::move(s));
}

Signal ToasterDown() {
    Signal s(0.4f);
    AddClick(s, 0.0f, 1300.0f, 0.4f, 161);
    AddThump(s, 0.05f, 150.0f, 0.5f);
    // The vibrato is so fast and deep that it is heard as the buzz of a spring rather than as a
    // wavering note.
    AddTone(s, 0.05f, Tone{.hz = 420.0f, .held = 0.2f, .envelope = Envelope::Pluck(0.08f, 0.05f), .gain = 0.15f, .vibratoHz = 25.0f,
                           .vibratoDepth = 1.5f});
    return Finish(std::move(s));
}

Signal ToasterUp() {
    // Pop! A springy jump and a little ding.
    Signal s(0.5f);
    AddClick(s, 0.0f, 1500.0f, 0.4f, 162);
    // The jump triples the pitch in 0.12 s; the bell enters at 0.15 s, once the glide is over.
    AddTone(s, 0.0f, Tone{.hz = 300.0f, .endHz = 900.0f, .glide = 0.12f, .held = 0.2f, .envelope = {0.005f, 0.15f, 0.3f, 0.1f},
                          .gain = 0.4f, .vibratoHz = 20.0f, .vibratoDepth = 0.8f});
    AddBell(s, 0.15f, 2350.0f, 0.08f, 0.2f);
    s.Truncate(ToFrames(0.55f));
    return Finish(std::move(s));
}

}  // namespace

// The table is built on the first call and kept. The names point at string literals, so the views
// stay valid.
const std::vector<EffectRecipe>& KitchenRecipes() {
    static const std::vector<EffectRecipe> recipes{
        {"OnLiquidRefill", OnLiquidRefill}, {"OnFoodRefill", OnFoodRefill}, {"JarRefill", JarRefill},
        {"OnOvenFinished", OnOvenFinished}, {"CatFoodRefill", CatFoodRefill}, {"Cooking", Cooking}, {"Dish", Dish},
        {"ToasterDown", ToasterDown}, {"ToasterUp", ToasterUp},
    };
    return recipes;
}

}  // namespace content
