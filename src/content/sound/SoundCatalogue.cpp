/*
 * Assembles, once per run, the ordered list of recipes that the sound library turns into clips.
 * Each effect name is looked up in the recipe groups, and the music recipes are taken as they
 * come. A recipe's place here becomes its clip's index in the library and its position in the
 * cache file, so adding, removing or reordering names makes SoundCache reject older files.
 */
#include "content/sound/SoundCatalogue.h"

#include <array>
#include <string>

#include "content/sound/MusicTracks.h"
#include "platform/core/Log.h"

namespace content {
namespace {

// Bump on every change to what any recipe or synthesis helper produces.
constexpr std::uint32_t kGeneratorVersion = 1;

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

// Stands in as the `make` function of an effect that has no recipe.
Signal Silence() { return Signal{}; }

// Searches the groups in the order listed and returns a copy of the first match, so a name used in
// two groups gets the earlier recipe.
EffectRecipe FindRecipe(std::string_view name) {
    for (const auto* group : {&UiRecipes(), &VoiceRecipes(), &DoorRecipes(), &KitchenRecipes(), &BathroomRecipes(),
                              &YardRecipes()}) {
        for (const EffectRecipe& recipe : *group) {
            if (recipe.name == name) return recipe;
        }
    }
    // A missing recipe is a programming error; an empty clip keeps the game running.
    platform::Log::Error("SoundLibrary: no recipe for " + std::string(name));
    // The entry keeps its name and place, so the effects after it keep their indices.
    return {name, Silence};
}

SoundCatalogue BuildCatalogue() {
    SoundCatalogue catalogue;
    catalogue.generatorVersion = kGeneratorVersion;
    // Driven by the name table, not by the groups: a recipe whose name is not in the table is
    // never made.
    for (std::string_view name : kEffectNames) catalogue.effects.push_back(FindRecipe(name));
    catalogue.music = MusicRecipes();
    return catalogue;
}

}  // namespace

const SoundCatalogue& GameSoundCatalogue() {
    // Built by the first caller, with later or simultaneous callers getting the same object.
    // Libraries keep a reference to it, so it must not be rebuilt or changed.
    static const SoundCatalogue catalogue = BuildCatalogue();
    return catalogue;
}

}  // namespace content
