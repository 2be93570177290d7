// SoundCatalogue: what the sound library makes: the recipes of the effects, in the scene sound
// table's order, and of the music tracks, with the version of the generator that makes them.
// The version keys the sound cache: change it whenever a recipe or a building block of the
// synthesis (instruments, filters, reverb, ...) changes what it draws, or old caches would
// still be read.
#pragma once

#include <cstdint>
#include <vector>

#include "content/sound/EffectRecipes.h"

namespace content {

struct SoundCatalogue {
    std::uint32_t generatorVersion = 0;
    std::vector<EffectRecipe> effects;
    std::vector<EffectRecipe> music;
};

// The game's 82 scene effects and 3 music tracks.
const SoundCatalogue& GameSoundCatalogue();

}  // namespace content
