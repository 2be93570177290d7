#include "rooms/LaundryHolder.h"

#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/ReceiverCluster.h"

bool LaundryHolder::TakeWashing(Interactable* interactable, const platform::Vector3* slot) {
    if (!interactable || interactable->InteractableType != InteractableType::LAUNDRY_CLOTHES) return false;
    ::InteractableCluster* member = interactable->InteractableCluster;
    if (!member || !ReceiverCluster) return false;
    member->SetParentCluster(ReceiverCluster);
    if (slot) ReceiverCluster->FirstMemberLocalPosition = *slot;
    // Taken even when the pile is full: the piece then stays where it was let go.
    ReceiverCluster->CollectInteractableCluster(member, false);
    return true;
}
