// CharacterOutfit: the look of one human character: which of its outfits it wears (the baby:
// which diaper), its haircut and hair colour, the father's beard and the eye colour. The looks
// are variant objects of the model, only the chosen one of each kind active.
//
// Haircut and beard variants are laid out by cut and colour: the object with index i (0-based)
// is active exactly when i + 1 = hairColorNum + 4 x hairNum (for beards, x numBeard), so each
// cut has its four colours in a row, colour 1 first, and the beard always has the hair's colour.
#pragma once

#include <vector>

#include "characters/OutfitType.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}  // namespace platform

class Character;

class CharacterOutfit : public platform::Component {
public:
    static constexpr int maxHairs = 5;      // highest haircut of father, mother, son and daughter
    static constexpr int maxBabyHairs = 2;  // the baby's cuts: 0 and 1
    static constexpr int maxBeards = 3;
    static constexpr int kHairColours = 4;

    // Scene settings.
    std::vector<platform::GameObject*> Dress1Outfit;
    std::vector<platform::GameObject*> Dress2Outfit;
    std::vector<platform::GameObject*> Pijama1Outfit;
    std::vector<platform::GameObject*> Pijama2Outfit;
    std::vector<platform::GameObject*> Shirt1Outfit;
    std::vector<platform::GameObject*> Shirt2Outfit;
    platform::GameObject* Diaper1 = nullptr;
    platform::GameObject* Diaper2 = nullptr;
    platform::GameObject* Diaper3 = nullptr;
    std::vector<platform::GameObject*> Beards;
    std::vector<platform::GameObject*> HairCuts;
    std::vector<platform::GameObject*> EyeColors;

    ::Character* character = nullptr;  // on the same object, found on creation
    int numBeard = 0;                  // 0 .. 2
    int hairNum = 0;                   // 0 .. 5 (the baby 0 .. 1)
    int hairColorNum = 1;              // 1 .. 4

    // Shows the outfit's pieces (the baby: the diaper) and writes it into the character; the cat
    // has no outfits and nothing happens.
    void ChangeOutfit(OutfitType outfit);
    // Next haircut, wrapping; `isStart` sets the starting cut of the kind instead.
    void ToggleHairCut(bool isStart);
    // Next hair colour 1..4, wrapping; `isStart` sets the starting colour. The beard follows.
    void ToggleHairColor(bool isStart);
    // The father only: next beard, wrapping; `isRandom` sets beard 0 (the starting one).
    void ToggleBeard(bool isRandom);
    // One eye colour, drawn uniformly from the engine's seeded random.
    void SetRandomEyeColor();
    void UpdateBeardView();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;

private:
    bool IsBaby() const;
    bool IsOlderHuman() const;  // father, mother, son or daughter
    void UpdateHairView();
    const std::vector<platform::GameObject*>* PiecesOf(OutfitType outfit) const;
};
