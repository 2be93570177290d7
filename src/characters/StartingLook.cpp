/*
 * Dresses and grooms the human once, in Start, through its CharacterOutfit; without that component
 * nothing happens.
 */
#include "characters/StartingLook.h"

#include "characters/CharacterOutfit.h"

void StartingLook::Start() {
    auto* outfit = GetComponent<CharacterOutfit>();
    if (!outfit) return;
    outfit->ChangeOutfit(StartOutfit);
    outfit->ToggleHairCut(true);
    outfit->ToggleHairColor(true);
    outfit->ToggleBeard(true);
    outfit->SetRandomEyeColor();
}
