#include "interaction/ServingReceiver.h"

#include "interaction/IServingEvents.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDrinkable.h"
#include "interaction/InteractableServing.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"

bool ServingReceiver::CanTakeAPour() const {
    if (!isDrink || !interactable) return false;
    const InteractableDrinkable* glass = interactable->InteractableDrinkable;
    if (!glass || !glass->CanBeRefilled()) return false;
    // A glass its holder does not let go (behind a closed door) is out of reach of a jug.
    if (!interactable->RolesAllowDrag()) return false;
    // UNBUILT(storage): a glass stored in a covered storage (IsCovered) takes no pour either.
    // UNBUILT(piles): nor does one that sits in a covered holder.
    return true;
}

void ServingReceiver::OnDraggingOver(Interactable* otherInteractable) {
    if (!otherInteractable || otherInteractable == interactable || !CanTakeAPour()) return;
    InteractableServing* serving = otherInteractable->InteractableServing;
    if (!serving || !serving->hasContent || serving->IsBusy) return;
    if (!interactable->InteractableDrinkable->Refill(serving->drinkType)) return;
    serving->ShowServingTransition();
    if (auto* owner = serving->gameObject()->GetComponent<IServingEvents>()) owner->OnServedContent();
}

void ServingReceiver::Inspect(platform::FieldReport& out) const {
    out.Field("isDrink", isDrink);
    out.Field("isFood", isFood);
}
