/*
 * Shows a character's look by switching variant objects on and off. ChangeOutfit picks between
 * piece lists for older humans and single diapers for the baby, then records the outfit in the
 * character. The toggles step or reset the cut, colour and beard numbers and redraw from them;
 * hair and beard share the colour number, so a colour change redraws both. Awake has to find the
 * character before outfits, cuts or beards can change.
 */
#include "characters/CharacterOutfit.h"

#include <array>

#include "characters/Character.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"

namespace {

// Every object of `row` active exactly when its 1-based index is `shown`.
void ShowOneOf(const std::vector<platform::GameObject*>& row, int shown) {
    // Null entries are skipped but still hold their place in the count. A `shown` outside 1 to the
    // row's size turns the whole row off.
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i]) row[i]->SetActive(static_cast<int>(i) + 1 == shown);
}

void SetAll(const std::vector<platform::GameObject*>& pieces, bool on) {
    for (platform::GameObject* piece : pieces)
        if (piece) piece->SetActive(on);
}

}  // namespace

void CharacterOutfit::Awake() { character = GetComponent<::Character>(); }

bool CharacterOutfit::IsBaby() const { return character && character->CharacterType == CharacterType::Baby; }

bool CharacterOutfit::IsOlderHuman() const {
    return character && Matches(character->CharacterType, CharacterType::Any_GrownUp);
}

const std::vector<platform::GameObject*>* CharacterOutfit::PiecesOf(OutfitType outfit) const {
    switch (outfit) {
        case OutfitType::DRESS1: return &Dress1Outfit;
        case OutfitType::DRESS2: return &Dress2Outfit;
        case OutfitType::PIJAMA1: return &Pijama1Outfit;
        case OutfitType::PIJAMA2: return &Pijama2Outfit;
        case OutfitType::SHIRT1: return &Shirt1Outfit;
        case OutfitType::SHIRT2: return &Shirt2Outfit;
        default: return nullptr;
    }
}

void CharacterOutfit::ChangeOutfit(OutfitType outfit) {
    if (IsOlderHuman()) {
        // Off first, then on: two outfits may share a piece.
        const std::array<OutfitType, 6> all{OutfitType::DRESS1,  OutfitType::DRESS2, OutfitType::PIJAMA1,
                                            OutfitType::PIJAMA2, OutfitType::SHIRT1, OutfitType::SHIRT2};
        // PiecesOf is dereferenced unchecked here, so `all` may hold only outfits that have a case
        // there.
        for (OutfitType o : all)
            if (o != outfit) SetAll(*PiecesOf(o), false);
        // An outfit without a list, such as a diaper, leaves all six sets off on an older human
        // and is still recorded below.
        if (const auto* wanted = PiecesOf(outfit)) SetAll(*wanted, true);
    } else if (IsBaby()) {
        if (Diaper1) Diaper1->SetActive(outfit == OutfitType::DIAPER1);
        if (Diaper2) Diaper2->SetActive(outfit == OutfitType::DIAPER2);
        if (Diaper3) Diaper3->SetActive(outfit == OutfitType::DIAPER3);
    } else {
        return;
    }
    // Both branches above require a character, so the pointer is not null here.
    character->characterOutfit = outfit;
}

void CharacterOutfit::ToggleHairCut(bool isStart) {
    if (!character) return;
    if (isStart) {
        switch (character->CharacterType) {
            case CharacterType::Adult_Male:
            case CharacterType::Adult_Female: hairNum = 5; break;
            case CharacterType::Kid_Male: hairNum = 0; break;
            case CharacterType::Kid_Female: hairNum = 4; break;
            case CharacterType::Baby: hairNum = platform::Engine::Current().random.Range(0, maxBabyHairs); break;
            default: break;
        }
    } else {
        ++hairNum;
    }
    // The two limits differ in kind: maxHairs is the highest cut, maxBabyHairs a count. Stepping
    // on from cut 5 gives 6 and wraps to 0; the baby's cut 1 gives 2 and wraps to 0.
    if (IsOlderHuman() && hairNum > maxHairs) hairNum = 0;
    if (IsBaby() && hairNum > maxBabyHairs - 1) hairNum = 0;
    UpdateHairView();
}

void CharacterOutfit::ToggleHairColor(bool isStart) {
    if (isStart) {
        if (IsOlderHuman())
            hairColorNum = 3;
        else if (IsBaby())
            hairColorNum = 1;
        else if (hairColorNum > kHairColours)
            hairColorNum = 1;
    } else {
        ++hairColorNum;
        if (hairColorNum > kHairColours) hairColorNum = 1;
    }
    UpdateHairView();
    UpdateBeardView();
}

void CharacterOutfit::ToggleBeard(bool isRandom) {
    if (!character || character->CharacterType != CharacterType::Adult_Male) return;
    if (isRandom) {
        numBeard = 0;
    } else {
        ++numBeard;
        // maxBeards is a count, so beard 2 steps to 3 and wraps to 0.
        if (numBeard > maxBeards - 1) numBeard = 0;
    }
    UpdateBeardView();
}

// Colour 3 with cut 5 shows number 3 + 4 x 5 = 23, the object at index 22.
void CharacterOutfit::UpdateHairView() { ShowOneOf(HairCuts, hairColorNum + kHairColours * hairNum); }

void CharacterOutfit::UpdateBeardView() { ShowOneOf(Beards, hairColorNum + kHairColours * numBeard); }

void CharacterOutfit::SetRandomEyeColor() {
    if (EyeColors.empty()) return;
    // The draw is 0-based while ShowOneOf counts from 1, hence the added one below.
    const int chosen = platform::Engine::Current().random.Range(0, static_cast<int>(EyeColors.size()));
    ShowOneOf(EyeColors, chosen + 1);
}

void CharacterOutfit::Inspect(platform::FieldReport& out) const {
    out.Field("characterOutfit", character ? static_cast<int>(character->characterOutfit) : -1);
    out.Field("hairNum", hairNum);
    out.Field("hairColorNum", hairColorNum);
    out.Field("numBeard", numBeard);
}
