// CharacterClips: the animator states of the family, each a procedural clip sampled from a
// pose that changes over time: breathing idles, walking with swinging arms and legs, sitting,
// lying asleep, a surprised hop, a dressing wiggle, the tricycle's pedalling and the cat's
// eating and sitting. Every clip poses every animated part, so a change of state leaves no
// part where the last state put it. The state names are the ones the game asks for.
#pragma once

#include <span>
#include <string_view>

#include "content/characters/CharacterRig.h"

namespace platform {
class Animator;
}

namespace content {

// Where the clips find a human's joints.
struct HumanMeasures {
    float hip = 0.72f;    // hip joint above the floor
    float thigh = 0.36f;  // hip to knee
    float height = 1.7f;
    float width = 0.48f;  // shoulders
    float seat = 0.45f;   // hip height when sitting
};

struct BabyMeasures {
    float height = 0.6f;
    float width = 0.34f;
};

struct CatMeasures {
    float hip = 0.17f;         // the body's pivot at the hind legs, above the floor
    float bodyLength = 0.3f;   // hind legs to front legs
    float length = 0.6f;       // nose to tail tip
    float height = 0.35f;
};

// The states a rig of this kind carries, the idle first.
std::span<const std::string_view> StateNamesOf(RigKind kind);

void AddHumanStates(platform::Animator& animator, RigKind kind, const HumanMeasures& m);
void AddBabyStates(platform::Animator& animator, const BabyMeasures& m);
void AddCatStates(platform::Animator& animator, const CatMeasures& m);

}  // namespace content
