/*
 * Tells the pot and the pan when they come onto the stove and when they leave it. Start registers
 * with the stove on the same object, then sends what already stands there through
 * OnStoredInteractable, so both cases take one path.
 */
#include "rooms/CookerSteam.h"

#include "interaction/Interactable.h"
#include "interaction/InteractableStorable.h"
#include "interaction/ReceiverStorable.h"
#include "platform/scene/GameObject.h"
#include "rooms/PanCluster.h"
#include "rooms/PotReceiver.h"

void CookerSteam::Start() {
    auto* stove = GetComponent<ReceiverStorable>();
    if (!stove) return;
    stove->SetEventsReceiver(this);
    // What stands on the stove from the start is on it without having been put there.
    for (InteractableStorable* kept : stove->InteractablesStoredOnStart)
        if (kept && kept->IsStored && kept->receiverOwner == stove) OnStoredInteractable(kept->interactable);
}

void CookerSteam::OnStoredInteractable(Interactable* interactable) {
    if (!interactable) return;
    // The choice goes by type, not by object: any COOKINGPOT reports to the one potReceiver. Other
    // types pass without effect.
    if (interactable->InteractableType == InteractableType::COOKINGPOT && potReceiver) potReceiver->PotIsInCooker();
    if (interactable->InteractableType == InteractableType::COOKINGPAN && panCluster) panCluster->PanIsInCooker();
}

// Mirrors OnStoredInteractable; the two must handle the same types, or something would go on
// cooking off the stove.
void CookerSteam::OnReleasedInteractable(Interactable* interactable) {
    if (!interactable) return;
    if (interactable->InteractableType == InteractableType::COOKINGPOT && potReceiver) potReceiver->PotNotInCooker();
    if (interactable->InteractableType == InteractableType::COOKINGPAN && panCluster) panCluster->PanNotInCooker();
}
