/*
 * Makes the chosen holder the disposed member's parent first, then has that holder collect it.
 */
#include "interaction/BackToClusterOnDispose.h"

#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/ReceiverCluster.h"

void BackToClusterOnDispose::Start() { interactable = GetComponent<Interactable>(); }

void BackToClusterOnDispose::OnDispose() {
    if (!interactable) interactable = GetComponent<Interactable>();
    InteractableCluster* member = interactable ? interactable->InteractableCluster : nullptr;
    // A member whose parent is already this holder is left as it is, not collected again.
    if (!member || !clusterOnDispose || member->ParentCluster == clusterOnDispose) return;
    member->SetParentCluster(clusterOnDispose);
    clusterOnDispose->CollectInteractableCluster(member, false);
}
