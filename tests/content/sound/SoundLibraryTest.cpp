// The generated effects and music: every scene sound exists, is audible, clean, as long as its
// use needs, loops without a seam where it loops, and the family's voices differ in pitch.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/sound/EffectRecipes.h"
#include "content/sound/SoundCatalogue.h"
#include "content/sound/SoundLibrary.h"
#include "ClipMeasures.h"

using content::SoundLibrary;
using platform::AudioClip;
using namespace sound_test;

namespace {

// The scene sound table, in its order.
const std::vector<std::string> kTableNames{
    "GenericButton", "OpenWindow", "CloseWindow", "ParentalGateRightButton", "ParentalGateWrongButton",
    "ParentalGateSuccess", "ChangeRoom", "MoreApps", "CharacterDrinking", "CharacterEating", "CharacterSleeping",
    "CatPurring", "FatherPickup", "MotherPickup", "SonPickup", "DaughterPickup", "BabyPickup", "CatPickup",
    "FatherOpenMouth", "MotherOpenMouth", "SonOpenMouth", "DaughterOpenMouth", "FatherChangeClothes",
    "MotherChangeClothes", "SonChangeClothes", "DaughterChangeClothes", "BabyChangeClothes", "OpenDoor", "CloseDoor",
    "OnTapSound", "OnSuccess", "OnCharacterCaptured", "OnSmoke", "OnDrag", "OnDrop", "RunningWater", "WaterSplash",
    "OnFaucetTap", "OnTapOnTree", "KidOnTricycle", "MailboxLidUp", "MailboxLidDown", "FountainWater",
    "BirdHouseBoing", "BirdHouseLeavesImpact", "BirdHouseComeBack", "BirdHouseRotate", "BirdHouseMoving",
    "BirdHouseBirdSinging", "OnSkateRolling", "KnockDoor", "OpenIntroDoor", "CloseIntroDoor", "PhoneConversation",
    "PhoneRing", "DusterBroom", "OnLiquidRefill", "OnFoodRefill", "JarRefill", "OnOvenFinished", "CatFoodRefill",
    "Cooking", "Dish", "ToasterDown", "ToasterUp", "MetalicDoorOpen", "MetalicDoorClose", "OpenDrawer",
    "OnTapAlarmClock", "RocketPrepare", "RocketLaunch", "RocketFloor", "BedRocking", "OnTapSoap", "ToiletFlush",
    "HairDryer", "Shaver", "BrushingTeeth", "WashingMachine", "WashingMachineEnd", "GuitarChord", "Stretch",
};

struct LengthRule {
    float minSeconds;
    float maxSeconds;
    bool loops;
};

constexpr LengthRule kShort{0.05f, 3.0f, false};
constexpr LengthRule kLoop{1.0f, 10.0f, true};
constexpr LengthRule kMusic{30.0f, 60.0f, true};

// Clips whose use bounds them more tightly than a short effect, or that loop.
const std::map<std::string, LengthRule> kSpecialLengths{
    // Started looping by their players.
    {"RunningWater", kLoop}, {"FountainWater", kLoop}, {"Cooking", kLoop}, {"HairDryer", kLoop}, {"Shaver", kLoop},
    {"BrushingTeeth", kLoop}, {"PhoneConversation", kLoop},
    // Held while a character sleeps, so they repeat cleanly.
    {"CharacterSleeping", kLoop}, {"CatPurring", kLoop},
    // Timed sequences: each must be over before the next sound of its sequence.
    {"RocketPrepare", {0.3f, 1.0f, false}},    // launch follows at 1 s
    {"RocketFloor", {0.1f, 0.55f, false}},     // plays at 3 s and again at 3.55 s
    {"KnockDoor", {0.3f, 1.0f, false}},        // the door opens 1 s after the knock
    {"BirdHouseBoing", {0.1f, 0.5f, false}},   // the truck boings every 0.5 s
    {"DusterBroom", {0.1f, 0.35f, false}},     // one swish per 0.35 s half swing
    {"PhoneRing", {0.3f, 1.0f, false}},        // the phone rocks for about a second per ring
    {"WashingMachine", {1.5f, 2.2f, false}},   // the drum turns for 2 s
};

LengthRule RuleFor(const AudioClip& clip) {
    if (clip.name.rfind("Music_", 0) == 0) return kMusic;
    const auto it = kSpecialLengths.find(clip.name);
    return it == kSpecialLengths.end() ? kShort : it->second;
}

// Every clip, the music included: waits for the tracks the workers are still making.
std::vector<const AudioClip*> AllClips() {
    SoundLibrary::Get().WaitForAll();
    std::vector<const AudioClip*> all;
    for (const AudioClip& c : SoundLibrary::Get().effects()) all.push_back(&c);
    for (const AudioClip& c : SoundLibrary::Get().music()) all.push_back(&c);
    return all;
}

const AudioClip& Clip(const std::string& name) {
    const AudioClip* clip = SoundLibrary::Get().Find(name);
    EXPECT_NE(clip, nullptr) << name;
    static const AudioClip empty;
    return clip ? *clip : empty;
}

}  // namespace

TEST(SoundLibraryTest, EveryTableNameIsAnEffectInTableOrderAndFoundByName) {
    const SoundLibrary& library = SoundLibrary::Get();
    std::vector<std::string> names;
    for (const AudioClip& c : library.effects()) names.push_back(c.name);
    EXPECT_EQ(names, kTableNames);
    for (const std::string& name : kTableNames) EXPECT_EQ(library.Find(name), &Clip(name)) << name;
    ASSERT_EQ(library.music().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(library.Find("Music_" + std::to_string(i)), &library.music()[static_cast<size_t>(i)]);
    EXPECT_EQ(library.Find("Generic"), nullptr);
    EXPECT_EQ(library.Find(""), nullptr);
}

TEST(SoundLibraryTest, EveryClipIsAudibleFiniteAndFreeOfClipping) {
    for (const AudioClip* clip : AllClips()) {
        SCOPED_TRACE(clip->name);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_TRUE(clip->channels == 1 || (clip->channels == 2 && clip->name.rfind("Music_", 0) == 0));
        const std::vector<float> s = Floats(*clip);
        EXPECT_GT(Rms(s), 0.03f);
        EXPECT_LT(Peak(s), 1.0f);
        EXPECT_GT(Peak(s), 0.3f);  // levelled, not left faint
        EXPECT_LT(LongestRailRun(s), 2);
    }
}

TEST(SoundLibraryTest, EveryClipLastsAsLongAsItsUseNeeds) {
    for (const AudioClip* clip : AllClips()) {
        const LengthRule rule = RuleFor(*clip);
        EXPECT_GE(clip->length(), rule.minSeconds) << clip->name;
        EXPECT_LE(clip->length(), rule.maxSeconds) << clip->name;
    }
}

TEST(SoundLibraryTest, LoopingClipsRunFromTheirEndIntoTheirStartWithoutAJump) {
    for (const AudioClip* clip : AllClips()) {
        if (!RuleFor(*clip).loops) continue;
        SCOPED_TRACE(clip->name);
        // The join must be no bigger than the steps the sound takes anyway.
        const std::vector<float> s = Floats(*clip);
        EXPECT_LE(SeamStep(s), std::max(0.002f, StepQuantile(s, 0.999)));
        // And the sound carries on across it: no fade to silence at the end and back in.
        const int edge = clip->sampleRate / 50;
        const std::vector<float> head(s.begin(), s.begin() + edge);
        const std::vector<float> tail(s.end() - edge, s.end());
        // (Music phrases and a telephone chat may breathe at the join.)
        if (clip->name != "PhoneConversation" && clip->name.rfind("Music_", 0) != 0) {
            EXPECT_GT(Rms(head), 0.1f * Rms(s));
            EXPECT_GT(Rms(tail), 0.1f * Rms(s));
        }
    }
}

TEST(SoundLibraryTest, OneShotsStartAndEndWithoutAClick) {
    for (const AudioClip* clip : AllClips()) {
        if (RuleFor(*clip).loops) continue;
        EXPECT_LT(std::fabs(AudioClip::ToFloat(clip->samples.front())), 0.01f) << clip->name;
        EXPECT_LT(std::fabs(AudioClip::ToFloat(clip->samples.back())), 0.01f) << clip->name;
    }
}

TEST(SoundLibraryTest, VoicesRiseInPitchFromFatherToMotherToChildrenToBaby) {
    for (const std::string sound : {"Pickup", "OpenMouth", "ChangeClothes"}) {
        SCOPED_TRACE(sound);
        const float father = EstimatePitch(Clip("Father" + sound));
        const float mother = EstimatePitch(Clip("Mother" + sound));
        const float son = EstimatePitch(Clip("Son" + sound));
        const float daughter = EstimatePitch(Clip("Daughter" + sound));
        EXPECT_GT(father, 70.0f);
        EXPECT_LT(father * 1.1f, mother);
        EXPECT_LT(mother * 1.1f, std::min(son, daughter));
        if (const AudioClip* baby = SoundLibrary::Get().Find("Baby" + sound)) {
            EXPECT_LT(std::max(son, daughter) * 1.1f, EstimatePitch(*baby));
        }
    }
    // The cat's miaow sits above every human voice.
    EXPECT_GT(EstimatePitch(Clip("CatPickup")), EstimatePitch(Clip("BabyPickup")));
}

// The library makes its clips on several worker threads at once; made again one after the
// other on this thread, every recipe gives exactly the same samples, and they are finite.
TEST(SoundLibraryTest, WorkerThreadsGiveExactlyTheSamplesOfSerialSynthesis) {
    SoundLibrary& library = SoundLibrary::Get();
    library.WaitForAll();
    const content::SoundCatalogue& catalogue = content::GameSoundCatalogue();
    for (const auto* list : {&catalogue.effects, &catalogue.music}) {
        for (const content::EffectRecipe& recipe : *list) {
            SCOPED_TRACE(std::string(recipe.name));
            const content::Signal serial = recipe.make();
            ASSERT_TRUE(AllFinite(serial.samples()));
            AudioClip expected;
            expected.SetSamples(serial.samples());
            const AudioClip* made = library.Find(recipe.name);
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(made->samples == expected.samples);
        }
    }
}
