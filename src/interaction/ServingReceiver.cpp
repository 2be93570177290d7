/*
 * Fills a glass from a serving vessel that is held over it. OnDraggingOver first asks CanTakeAPour
 * whether the glass can be reached and refilled, then whether the vessel has content and is idle.
 * Only after the glass has accepted the drink does the vessel show its pour and its owner hear of
 * the serving.
 */
#include "interaction/ServingReceiver.h"

#include "interaction/IServingEvents.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableStorable.h"
#include "interaction/ReceiverCluster.h"
#include "interaction/ReceiverStorable.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDrinkable.h"
#include "interaction/InteractableServing.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"

// A true answer also promises that interactable and its InteractableDrinkable are set, and
// OnDraggingOver relies on that when it calls Refill. With isDrink off, as on a plate, nothing is
// poured here.
bool ServingReceiver::CanTakeAPour() const {
    if (!isDrink || !interactable) return false;
    const InteractableDrinkable* glass = interactable->InteractableDrinkable;
    if (!glass || !glass->CanBeRefilled()) return false;
    // A glass its holder does not let go (behind a closed door) is out of reach of a jug, and
    // so is one stored in a covered place or sitting in a covered holder.
    if (!interactable->RolesAllowDrag()) return false;
    // The cover counts only while the glass is actually stored there; a glass that has been taken
    // out is not held back by it.
    if (const InteractableStorable* stored = interactable->InteractableStorable;
        stored && stored->IsStored && stored->receiverOwner && stored->receiverOwner->IsCovered)
        return false;
    if (const InteractableCluster* member = interactable->InteractableCluster;
        member && member->IsInCluster && member->CurrentCluster() && member->CurrentCluster()->IsCovered)
        return false;
    return true;
}

void ServingReceiver::OnDraggingOver(Interactable* otherInteractable) {
    if (!otherInteractable || otherInteractable == interactable || !CanTakeAPour()) return;
    InteractableServing* serving = otherInteractable->InteractableServing;
    // IsBusy keeps a vessel that is occupied from serving again while it stays over the glass.
    if (!serving || !serving->hasContent || serving->IsBusy) return;
    // A refused refill ends here, so the vessel shows no pour and its owner is not told of a
    // serving that did not happen.
    if (!interactable->InteractableDrinkable->Refill(serving->drinkType)) return;
    serving->ShowServingTransition();
    if (auto* owner = serving->gameObject()->GetComponent<IServingEvents>()) owner->OnServedContent();
}

void ServingReceiver::Inspect(platform::FieldReport& out) const {
    out.Field("isDrink", isDrink);
    out.Field("isFood", isFood);
}
