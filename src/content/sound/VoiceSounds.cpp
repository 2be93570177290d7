// The family's voices and the cat: each character speaks at its own pitch and throat size
// (father lowest, then mother, the children, the baby highest), so the same "wheee" or "aaah"
// tells who it was.
#include <cmath>

#include "content/sound/EffectRecipes.h"
#include "content/sound/Instruments.h"
#include "content/sound/Noise.h"
#include "content/sound/Reverb.h"
#include "content/sound/Sequencer.h"
#include "content/sound/Vocal.h"

namespace content {
namespace {

struct Speaker {
    float hz;            // base pitch
    float formantScale;  // throat size
    std::uint32_t seed;
};

constexpr Speaker kFather{110.0f, 1.0f, 51};
constexpr Speaker kMother{210.0f, 1.15f, 52};
constexpr Speaker kSon{285.0f, 1.27f, 53};
constexpr Speaker kDaughter{315.0f, 1.3f, 54};
constexpr Speaker kBaby{410.0f, 1.45f, 55};

Vocal Say(const Speaker& who, float seconds, std::vector<VocalPoint> path) {
    return Vocal{.hz = who.hz, .formantScale = who.formantScale, .seconds = seconds, .path = std::move(path), .seed = who.seed};
}

// Picked up: a happy rising "wheee!".
Signal Pickup(const Speaker& who) {
    Signal s(0.5f);
    AddVocal(s, 0.0f, Say(who, 0.45f, {{0.0f, 0.95f, Vowel::U}, {0.25f, 1.1f, Vowel::E}, {1.0f, 1.4f, Vowel::I}}));
    return Finish(std::move(s));
}

// Food before the mouth: an eager opening "aaah".
Signal OpenMouth(const Speaker& who) {
    Signal s(0.6f);
    AddVocal(s, 0.0f, Say(who, 0.6f, {{0.0f, 1.0f, Vowel::O}, {0.3f, 1.08f, Vowel::A}, {1.0f, 1.0f, Vowel::A}}));
    return Finish(std::move(s));
}

// New clothes: a delighted "ooh!" that rises and settles.
Signal ChangeClothes(const Speaker& who) {
    Signal s(0.6f);
    AddVocal(s, 0.0f, Say(who, 0.6f, {{0.0f, 1.0f, Vowel::O}, {0.4f, 1.45f, Vowel::O}, {1.0f, 1.1f, Vowel::U}}));
    return Finish(std::move(s));
}

Signal FatherPickup() { return Pickup(kFather); }
Signal MotherPickup() { return Pickup(kMother); }
Signal SonPickup() { return Pickup(kSon); }
Signal DaughterPickup() { return Pickup(kDaughter); }

Signal BabyPickup() {
    // The baby giggles: three quick "hee"s stepping up.
    Signal s(0.6f);
    for (int i = 0; i < 3; ++i) {
        const float lift = 1.0f + 0.08f * static_cast<float>(i);
        Vocal hee = Say(kBaby, 0.15f, {{0.0f, lift, Vowel::E}, {1.0f, lift * 1.1f, Vowel::I}});
        hee.attack = 0.015f;
        hee.release = 0.05f;
        hee.breath = 0.15f;
        AddVocal(s, 0.17f * static_cast<float>(i), hee);
    }
    return Finish(std::move(s));
}

Signal CatPickup() {
    // Miaow: the pitch rises and falls while the mouth opens from "i" to "a" and closes to "u".
    Signal s(0.6f);
    Vocal meow{.hz = 520.0f, .formantScale = 1.6f, .seconds = 0.55f,
               .path = {{0.0f, 0.9f, Vowel::I}, {0.35f, 1.25f, Vowel::A}, {0.75f, 1.05f, Vowel::O}, {1.0f, 0.85f, Vowel::U}},
               .breath = 0.1f, .gain = 0.5f, .attack = 0.04f, .release = 0.15f, .seed = 56};
    AddVocal(s, 0.0f, meow);
    return Finish(std::move(s));
}

Signal FatherOpenMouth() { return OpenMouth(kFather); }
Signal MotherOpenMouth() { return OpenMouth(kMother); }
Signal SonOpenMouth() { return OpenMouth(kSon); }
Signal DaughterOpenMouth() { return OpenMouth(kDaughter); }
Signal FatherChangeClothes() { return ChangeClothes(kFather); }
Signal MotherChangeClothes() { return ChangeClothes(kMother); }
Signal SonChangeClothes() { return ChangeClothes(kSon); }
Signal DaughterChangeClothes() { return ChangeClothes(kDaughter); }
Signal BabyChangeClothes() { return ChangeClothes(kBaby); }

Signal CharacterEating() {
    // "Nom, nom, nom": closed-mouth hums opening briefly, with a soft crunch on each bite.
    Signal s(0.95f);
    const Speaker chewer{190.0f, 1.15f, 57};
    for (int i = 0; i < 3; ++i) {
        const float at = 0.3f * static_cast<float>(i);
        Vocal nom = Say(chewer, 0.24f, {{0.0f, 1.0f, Vowel::M}, {0.45f, 1.05f, Vowel::A}, {1.0f, 0.95f, Vowel::M}});
        nom.release = 0.06f;
        AddVocal(s, at, nom);
        AddNoise(s, at + 0.06f, NoiseBurst{.filter = FilterKind::BandPass, .hz = 2500.0f, .q = 1.5f, .held = 0.03f,
                                           .envelope = Envelope::Pluck(0.02f, 0.04f), .gain = 0.25f,
                                           .seed = static_cast<std::uint32_t>(58 + i)});
    }
    return Finish(std::move(s));
}

Signal CharacterDrinking() {
    // Gulp, gulp, gulp, then a contented "aah".
    Signal s(1.2f);
    for (int i = 0; i < 3; ++i) {
        const float at = 0.22f * static_cast<float>(i);
        AddTone(s, at, Tone{.hz = 180.0f, .endHz = 420.0f, .glide = 0.06f, .held = 0.07f, .envelope = Envelope::Pluck(0.04f, 0.04f),
                            .gain = 0.5f});
        AddThump(s, at, 110.0f, 0.2f);
    }
    Vocal aah = Say(Speaker{200.0f, 1.15f, 59}, 0.45f, {{0.0f, 1.1f, Vowel::A}, {1.0f, 0.9f, Vowel::A}});
    aah.breath = 0.3f;
    aah.gain = 0.35f;
    AddVocal(s, 0.72f, aah);
    return Finish(std::move(s));
}

Signal CharacterSleeping() {
    // A soft music-box lullaby phrase over a hushed chord; rendered round so it can repeat.
    constexpr float kLoop = 4.8f;
    Signal s(kLoop + 2.0f);
    const Sequencer seq(100.0f);
    seq.Play(s, "G5 E5 F5 D5 E5 C5 D5:2", [](Signal& out, float at, float, float hz, float) { AddMusicBox(out, at, hz, 0.3f); });
    AddPad(s, 0.0f, kLoop * 0.5f, ChordHz("C", 4), 0.05f);
    AddPad(s, kLoop * 0.5f, kLoop * 0.5f, ChordHz("G", 3), 0.05f);
    AddReverb(s, {.size = 0.7f, .wet = 0.3f, .tail = 1.0f});
    s.FoldLoop(kLoop);
    return FinishLoop(std::move(s), 0.7f);
}

Signal CatPurring() {
    // A purr: low rumble pulsing 26 times a second, louder on the out-breath. Every modulation
    // repeats a whole number of times in the loop, so the loop has no seam.
    constexpr float kLoop = 2.0f;
    constexpr float kOverlap = 0.3f;
    Signal s(kLoop + kOverlap);
    AddNoise(s, 0.0f, NoiseBurst{.color = NoiseColor::Pink, .hz = 260.0f, .held = kLoop + kOverlap, .envelope = {0.0005f, 1.0f, 1.0f, 0.0005f},
                                 .gain = 1.0f, .seed = 60});
    s.CrossfadeLoop(kOverlap);
    for (int i = 0; i < s.frames(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        const float pulse = 0.5f + 0.5f * std::sin(kTwoPi * 26.0f * t);
        const float breath = 0.65f + 0.35f * std::sin(kTwoPi * t / kLoop);
        s[i] *= pulse * pulse * breath;
        s[i] += 0.15f * std::sin(kTwoPi * 52.0f * t) * pulse * breath;
    }
    return FinishLoop(std::move(s), 0.6f);
}

}  // namespace

const std::vector<EffectRecipe>& VoiceRecipes() {
    static const std::vector<EffectRecipe> recipes{
        {"CharacterDrinking", CharacterDrinking}, {"CharacterEating", CharacterEating}, {"CharacterSleeping", CharacterSleeping},
        {"CatPurring", CatPurring}, {"FatherPickup", FatherPickup}, {"MotherPickup", MotherPickup}, {"SonPickup", SonPickup},
        {"DaughterPickup", DaughterPickup}, {"BabyPickup", BabyPickup}, {"CatPickup", CatPickup},
        {"FatherOpenMouth", FatherOpenMouth}, {"MotherOpenMouth", MotherOpenMouth}, {"SonOpenMouth", SonOpenMouth},
        {"DaughterOpenMouth", DaughterOpenMouth}, {"FatherChangeClothes", FatherChangeClothes},
        {"MotherChangeClothes", MotherChangeClothes}, {"SonChangeClothes", SonChangeClothes},
        {"DaughterChangeClothes", DaughterChangeClothes}, {"BabyChangeClothes", BabyChangeClothes},
    };
    return recipes;
}

}  // namespace content
