/*
 * Decides whether a dropped food goes into the pan, and moves it there. The checks come first,
 * before the food's look, the pan's slot or the food's parent cluster is touched; collecting into
 * the cluster comes last. PanCluster empties the slot again when the food is released.
 */
#include "rooms/PanReceiver.h"

#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableContainer.h"
#include "interaction/InteractableIngredient.h"
#include "interaction/ReceiverCluster.h"
#include "platform/scene/GameObject.h"
#include "rooms/EggIngredient.h"
#include "rooms/SpaghettiIngredient.h"

namespace {

bool PanTakes(InteractableType type) {
    return type == InteractableType::COOKING_INGREDIENT || type == InteractableType::FRUIT || type == InteractableType::SANDWICH;
}

}  // namespace

bool PanReceiver::OnDragEndedOverThis(Interactable* otherInteractable) {
    if (!otherInteractable || !interactable || !panCluster || !PanTakes(otherInteractable->InteractableType)) return false;
    InteractableContainer* slot = interactable->interactableContainer;
    if (!slot || slot->HasContent()) return false;
    // Only a thing the pan's cluster can hold goes in, so nothing is left half in the pan.
    InteractableCluster* member = otherInteractable->InteractableCluster;
    // A food already in some cluster is refused, as is one more than the pan's cluster has room
    // for.
    if (!member || member->IsInCluster || panCluster->ActualClusterMembers >= panCluster->MaxClusterMembers) return false;

    platform::GameObject* food = otherInteractable->gameObject();
    auto* egg = food->GetComponent<EggIngredient>();
    auto* spaghetti = food->GetComponent<SpaghettiIngredient>();
    if (egg)
        egg->ShowFriedEgg();
    else if (spaghetti)
        spaghetti->ShowBoiledPasta();

    slot->AddContent(food);
    // Remembered before SetParentCluster replaces it, for the way back below.
    ReceiverCluster* home = member->ParentCluster;
    member->SetParentCluster(panCluster);
    if (otherInteractable->InteractableType == InteractableType::COOKING_INGREDIENT) {
        const auto* ingredient = food->GetComponent<InteractableIngredient>();
        // Eggs, spaghetti and bread are made lying flat; the other slices stand and lie down in the pan.
        const bool lying = egg || spaghetti || (ingredient && ingredient->IngredientType == RecipeIngredients::BREAD);
        // Degrees about x: bread gets (0, 0, 0), while a cooking ingredient that is neither bread,
        // egg nor spaghetti gets (90, 0, 0).
        panCluster->MembersLocalRotation = lying ? platform::Vector3(0.0f) : platform::Vector3(90.0f, 0.0f, 0.0f);
    }
    // If the cluster still refuses, the slot is emptied and the former parent restored, so the pan
    // stays open to another food.
    if (!panCluster->CollectInteractableCluster(member, false)) {
        slot->RemoveContent();
        member->SetParentCluster(home);
        return false;
    }
    return true;
}
