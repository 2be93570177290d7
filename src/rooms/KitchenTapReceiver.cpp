/*
 * Acts on whatever is dragged through the box while the tap runs, choosing by the object's type.
 * The drop itself is refused, so the object is only changed in passing.
 */
#include "rooms/KitchenTapReceiver.h"

#include "interaction/DrinkTypes.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDrinkable.h"
#include "interaction/Jug.h"
#include "interaction/Pot.h"
#include "platform/scene/GameObject.h"
#include "rooms/KitchenTap.h"

void KitchenTapReceiver::OnDraggingOver(Interactable* otherInteractable) {
    if (!otherInteractable || !KitchenTap || !KitchenTap->IsRunningWater()) return;
    switch (otherInteractable->InteractableType) {
        case InteractableType::TEACUP:
        case InteractableType::GLASS:
            // CanBeRefilled is asked at each drag event, so a cup that cannot take more is left as
            // it is.
            if (InteractableDrinkable* drink = otherInteractable->InteractableDrinkable; drink && drink->CanBeRefilled())
                drink->Refill(DrinkTypes::WATER);
            break;
        case InteractableType::GLASSFILLER:
            // The type alone does not prove the component is there, so it is looked up and tested.
            if (auto* jug = otherInteractable->gameObject()->GetComponent<Jug>()) jug->Refill();
            break;
        case InteractableType::COOKINGPOT:
            if (auto* pot = otherInteractable->gameObject()->GetComponent<Pot>()) pot->CleanContent();
            break;
        default: break;
    }
}
