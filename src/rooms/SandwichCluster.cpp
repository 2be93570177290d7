/*
 * Switches a plate between two states as its holder collects or releases something. While it holds
 * content, the plate's own between-interactables collider and trigger are off and the content's
 * touch area is active; once released, both are reversed. Start sets only the touch areas, for an
 * empty plate.
 */
#include "rooms/SandwichCluster.h"

#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableContainer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

void SandwichCluster::Start() { SetContentTouch(false); }

void SandwichCluster::SetPlateSolidToOthers(bool on) {
    if (!Interactable) return;
    if (Interactable->BetweenInteractablesCollider) Interactable->BetweenInteractablesCollider->SetEnabled(on);
    if (Interactable->BetweenInteractablesTrigger) Interactable->BetweenInteractablesTrigger->SetEnabled(on);
}

void SandwichCluster::SetContentTouch(bool contentTakesTheFinger) {
    if (TouchDetectorCluster) TouchDetectorCluster->SetActive(contentTakesTheFinger);
    if (TouchDetectorDish) TouchDetectorDish->SetActive(!contentTakesTheFinger);
}

void SandwichCluster::OnInteractableCollected(::Interactable*) {
    SetPlateSolidToOthers(false);
    SetContentTouch(true);
}

void SandwichCluster::OnInteractableReleased(::Interactable* interactable) {
    // SandwichReceiver records its content both in this slot and as the member's parent cluster,
    // so both are cleared here.
    if (Interactable && Interactable->interactableContainer) Interactable->interactableContainer->RemoveContent();
    SetPlateSolidToOthers(true);
    if (interactable && interactable->InteractableCluster) interactable->InteractableCluster->SetParentCluster(nullptr);
    SetContentTouch(false);
}

// Does nothing for a thing still in a cluster or with a ParentCluster left.
void GrowBackWhenUsedUp::OnDispose() {
    auto* member = GetComponent<InteractableCluster>();
    auto* thing = GetComponent<::Interactable>();
    if (thing && member && !member->IsInCluster && !member->ParentCluster) thing->DieAndRespawn();
}
