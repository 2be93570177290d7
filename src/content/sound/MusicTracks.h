// MusicTracks: the three background tunes, composed here as note patterns and rendered with
// the instruments: a music-box waltz in F, a marimba walk in G and a flute lullaby in D. Each
// is rendered on a circle (ringing notes and room tail wrap into its start) so it can repeat.
#pragma once

#include <vector>

#include "content/sound/EffectRecipes.h"

namespace content {

// Music_0, Music_1, Music_2 in that order, each 30 to 60 s, mono. Each track is its own recipe
// so the three can be rendered at the same time.
const std::vector<EffectRecipe>& MusicRecipes();

}  // namespace content
