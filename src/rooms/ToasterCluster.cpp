/*
 * Detaches the released toast from its parent cluster and opens the toaster to the next slice.
 */
#include "rooms/ToasterCluster.h"

#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "rooms/Toaster.h"

void ToasterCluster::OnInteractableReleased(Interactable* interactable) {
    if (interactable && interactable->InteractableCluster) interactable->InteractableCluster->SetParentCluster(nullptr);
    if (toaster) toaster->isEmpty = true;
}
