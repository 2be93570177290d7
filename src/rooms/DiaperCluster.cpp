/*
 * Picks the next diaper from the baby's current outfit when the pack leaves the pile; any other
 * outfit keeps the diaper's type but still refreshes its view.
 */
#include "rooms/DiaperCluster.h"

#include "characters/Character.h"
#include "rooms/BabyDiapers.h"

void DiaperCluster::OnInteractableReleased(Interactable*) {
    if (!baby || !diaper) return;
    switch (baby->characterOutfit) {
        case OutfitType::DIAPER1: diaper->outfitType = OutfitType::DIAPER2; break;
        case OutfitType::DIAPER2: diaper->outfitType = OutfitType::DIAPER3; break;
        case OutfitType::DIAPER3: diaper->outfitType = OutfitType::DIAPER1; break;
        default: break;
    }
    diaper->UpdateView();
}
