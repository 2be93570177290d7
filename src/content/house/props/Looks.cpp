/*
 * Connects a character's built rig to its outfits purely by object name. NamesUnder maps each name
 * under the character's View to its object, and the two public functions look names up in that
 * map: AttachOutfit to fill the outfit component, OutfitClothsOf to read materials. The View must
 * therefore be complete before either is called, as objects added later are not picked up. A name
 * that isn't found is skipped or left null, not reported.
 */
#include "content/house/props/Looks.h"

#include <string>
#include <unordered_map>

#include "characters/Character.h"
#include "characters/CharacterOutfit.h"
#include "characters/StartingLook.h"
#include "interaction/Interactable.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using Names = std::unordered_map<std::string, platform::GameObject*>;

// The order matters: AttachOutfit's list of arrays and the result of OutfitClothsOf both go by
// position in this table.
constexpr const char* kOutfitNames[] = {"Dress1", "Dress2", "Pijama1", "Pijama2", "Shirt1", "Shirt2"};
constexpr const char* kPieces[] = {"Top",       "Waist",      "Skirt",     "Collar",   "Tie",      "LeftSleeve",
                                   "RightSleeve", "LeftThigh", "RightThigh", "LeftShin", "RightShin"};

void Collect(platform::GameObject* go, Names& names) {
    names.emplace(go->name, go);  // the first of a name wins: the rig's names are unique
    for (int i = 0; i < go->ChildCount(); ++i) Collect(go->ChildObject(i), names);
}

// Uses the character's own interactable if it is set, otherwise looks for one on the same object.
// With no interactable or no View the map is empty, and every lookup then gives null.
Names NamesUnder(const Character& character) {
    Names names;
    const Interactable* it = character.interactable ? character.interactable
                                                    : character.gameObject()->GetComponent<Interactable>();
    if (it && it->View) Collect(it->View, names);
    return names;
}

platform::GameObject* FindNamed(const Names& names, const std::string& name) {
    auto found = names.find(name);
    return found == names.end() ? nullptr : found->second;
}

// Variants "<prefix><row>_Colour<colour>", row-major, as long as they are found.
std::vector<platform::GameObject*> Rows(const Names& names, const char* prefix) {
    // The first colour decides whether a row exists, so numbering must start at 1 without gaps:
    // rows 1 and 3 alone give only row 1. A later colour that is missing still takes its place as
    // null, which keeps each row the same length. With four colours, say, row 2 colour 3 would be
    // at index 4 + 2 = 6.
    std::vector<platform::GameObject*> out;
    for (int row = 1;; ++row) {
        platform::GameObject* first = FindNamed(names, prefix + std::to_string(row) + "_Colour1");
        if (!first) return out;
        for (int colour = 1; colour <= CharacterOutfit::kHairColours; ++colour)
            out.push_back(FindNamed(names, prefix + std::to_string(row) + "_Colour" + std::to_string(colour)));
    }
}

MaterialPtr MaterialOf(const Names& names, const std::string& name) {
    platform::GameObject* go = FindNamed(names, name);
    auto* renderer = go ? go->GetComponent<platform::MeshRenderer>() : nullptr;
    return renderer ? renderer->sharedMaterial : nullptr;
}

}  // namespace

CharacterOutfit* AttachOutfit(Character& character, OutfitType startOutfit) {
    if (character.CharacterType == CharacterType::Cat || character.CharacterType == CharacterType::None) return nullptr;
    const Names names = NamesUnder(character);
    auto* outfit = character.gameObject()->AddComponent<CharacterOutfit>();
    std::vector<platform::GameObject*>* arrays[] = {&outfit->Dress1Outfit,  &outfit->Dress2Outfit,
                                                     &outfit->Pijama1Outfit, &outfit->Pijama2Outfit,
                                                     &outfit->Shirt1Outfit,  &outfit->Shirt2Outfit};
    for (std::size_t o = 0; o < std::size(kOutfitNames); ++o)
        for (const char* piece : kPieces)
            if (platform::GameObject* go = FindNamed(names, std::string(kOutfitNames[o]) + piece)) arrays[o]->push_back(go);
    outfit->Diaper1 = FindNamed(names, "Diaper1");
    outfit->Diaper2 = FindNamed(names, "Diaper2");
    outfit->Diaper3 = FindNamed(names, "Diaper3");
    outfit->HairCuts = Rows(names, "HairCut");
    outfit->Beards = Rows(names, "Beard");
    // Stops at the first missing number, so a gap hides the eye colours after it.
    for (int i = 1; platform::GameObject* eye = FindNamed(names, "EyeColor" + std::to_string(i)); ++i)
        outfit->EyeColors.push_back(eye);

    auto* look = character.gameObject()->AddComponent<StartingLook>();
    // A baby starts in the diaper whatever outfit the caller asked for.
    look->StartOutfit = character.CharacterType == CharacterType::Baby ? OutfitType::DIAPER1 : startOutfit;
    return outfit;
}

std::array<OutfitCloth, 6> OutfitClothsOf(const Character& character) {
    std::array<OutfitCloth, 6> cloths{};
    const Names names = NamesUnder(character);
    for (std::size_t o = 0; o < cloths.size(); ++o) {
        const std::string outfit = kOutfitNames[o];
        cloths[o].top = MaterialOf(names, outfit + "Top");
        // The first of these with a material wins. A dress with a skirt but no waist piece takes
        // the skirt's cloth, and the thigh is never looked up.
        for (const char* bottom : {"Waist", "Skirt", "LeftThigh"}) {
            if (cloths[o].bottom) break;
            cloths[o].bottom = MaterialOf(names, outfit + bottom);
        }
        // An outfit with none of those pieces shows its top's cloth twice; if the top has none
        // either, both stay null.
        if (!cloths[o].bottom) cloths[o].bottom = cloths[o].top;
    }
    return cloths;
}

}  // namespace content
