// EffectRecipes: how each scene sound effect is made. A recipe is a name and a function that
// draws the sound; the recipes live in one file per part of the house and are gathered by the
// SoundLibrary. Finish and FinishLoop are the common last steps.
#pragma once

#include <string_view>
#include <vector>

#include "content/sound/Signal.h"

namespace content {

// A recipe runs on a worker thread, possibly while the process is exiting: it must draw only
// into its own buffers and use no static object with a destructor (constant tables are fine).
struct EffectRecipe {
    std::string_view name;
    Signal (*make)();
};

// One-shot: click-free edges, then the loudest sample at `peak`.
Signal Finish(Signal s, float peak = 0.8f);
// Loop: levelled only; the recipe has already joined its end to its start.
Signal FinishLoop(Signal s, float peak = 0.6f);

const std::vector<EffectRecipe>& UiRecipes();        // buttons, windows, drag and drop, success
const std::vector<EffectRecipe>& VoiceRecipes();     // the family and the cat
const std::vector<EffectRecipe>& DoorRecipes();      // doors, drawers, mailbox, phone, bedroom
const std::vector<EffectRecipe>& KitchenRecipes();   // refills, cooking, toaster, oven
const std::vector<EffectRecipe>& BathroomRecipes();  // water, toilet, dryer, shaver, laundry, broom
const std::vector<EffectRecipe>& YardRecipes();      // garden, bird house, toys

}  // namespace content
