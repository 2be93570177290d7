#include "content/sound/SoundLibrary.h"

#include <array>
#include <string>

#include "content/sound/EffectRecipes.h"
#include "content/sound/MusicTracks.h"
#include "platform/core/Log.h"

namespace content {
namespace {

// The scene's sound fields in their table order.
constexpr std::array<std::string_view, 82> kEffectNames{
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

const EffectRecipe* FindRecipe(std::string_view name) {
    for (const auto* group : {&UiRecipes(), &VoiceRecipes(), &DoorRecipes(), &KitchenRecipes(), &BathroomRecipes(),
                              &YardRecipes()}) {
        for (const EffectRecipe& recipe : *group) {
            if (recipe.name == name) return &recipe;
        }
    }
    return nullptr;
}

platform::AudioClip ToClip(std::string_view name, Signal signal) {
    platform::AudioClip clip;
    clip.name = std::string(name);
    clip.sampleRate = kSampleRate;
    clip.channels = 1;
    clip.samples = std::move(signal.samples());
    return clip;
}

}  // namespace

Signal Finish(Signal s, float peak) {
    s.FadeEdges();
    s.Normalize(peak);
    return s;
}

Signal FinishLoop(Signal s, float peak) {
    s.Normalize(peak);
    return s;
}

SoundLibrary::SoundLibrary() {
    effectClips.reserve(kEffectNames.size());
    for (std::string_view name : kEffectNames) {
        const EffectRecipe* recipe = FindRecipe(name);
        if (!recipe) {
            // A missing recipe is a programming error; an empty clip keeps the game running.
            platform::Log::Error("SoundLibrary: no recipe for " + std::string(name));
            effectClips.push_back(ToClip(name, Signal{}));
            continue;
        }
        effectClips.push_back(ToClip(name, recipe->make()));
    }
    std::vector<Signal> tracks = BuildMusicTracks();
    for (size_t i = 0; i < tracks.size(); ++i) musicClips.push_back(ToClip("Music_" + std::to_string(i), std::move(tracks[i])));
}

const SoundLibrary& SoundLibrary::Get() {
    static const SoundLibrary library;
    return library;
}

const platform::AudioClip* SoundLibrary::Find(std::string_view name) const {
    for (const auto* list : {&effectClips, &musicClips}) {
        for (const platform::AudioClip& clip : *list) {
            if (clip.name == name) return &clip;
        }
    }
    return nullptr;
}

}  // namespace content
