// HumanFigure: the rig shared by father, mother, son and daughter: legs from the hips, a body
// with arms and a head, a face, the six outfits as pieces on the body, arms and legs, the
// haircut and beard variants, and the member's own fixed feature. The proportions and looks
// come from the member's HumanDesign.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/characters/CharacterClips.h"
#include "content/characters/FigureKit.h"

namespace content {

enum class OutfitCut { Trousers, Shorts, Skirt, Dress };

// One outfit: a top over the body and sleeves, a bottom over the legs (or a skirt).
struct OutfitLook {
    MaterialPtr top;
    MaterialPtr bottom;
    OutfitCut cut = OutfitCut::Trousers;
    bool shortSleeves = false;
    MaterialPtr collar = nullptr;  // a band at the neck, if any
    MaterialPtr tie = nullptr;     // a tie down the front, if any
};

// The animated parts of a human, as the clips and the fixed features find them.
struct HumanParts {
    platform::Transform* rig = nullptr;
    platform::Transform* body = nullptr;
    platform::Transform* head = nullptr;
    platform::Transform* leftArm = nullptr;
    platform::Transform* rightArm = nullptr;
    platform::Transform* leftLeg = nullptr;
    platform::Transform* rightLeg = nullptr;
    float headRadius = 0.2f;
    Vector3 headCentre{0.0f};  // in the head group
};

struct HumanDesign {
    FamilyMember member = FamilyMember::Father;
    float hip = 0.72f;        // hip joint above the floor: the legs' length
    float torso = 0.55f;      // hips to shoulders
    float width = 0.48f;      // shoulders
    float depth = 0.28f;
    float headRadius = 0.21f;
    float neck = 0.04f;
    float armLength = 0.56f;  // shoulder to the middle of the hand
    float armRadius = 0.065f;
    float legRadius = 0.085f;
    Color skin{1.0f, 0.85f, 0.72f, 1.0f};
    std::array<OutfitLook, 6> outfits;  // in OutfitType order
    int startOutfit = 0;
    std::vector<figure::VariantMaker> hairCuts;  // six cuts
    int startCut = 0;
    int startHairColour = 2;  // 0-based: brown
    std::vector<figure::VariantMaker> beards;  // the father's three, else none
    std::function<void(const HumanParts&, figure::Palette&)> feature;
};

HumanMeasures MeasuresOf(const HumanDesign& design);

// Builds the human standing at `position` (room-local floor point), facing the viewer (-Z).
CharacterRig BuildHuman(RoomParts& room, const HumanDesign& design, const Vector3& position);

}  // namespace content
