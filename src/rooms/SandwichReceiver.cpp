/*
 * Decides what a plate accepts and sets it there. OnDraggingOver serves stew while the pot is
 * still held; OnDragEndedOverThis handles things let go over the plate and passes ingredients to
 * TakeIngredient. Whatever is newly set down goes through PutOnPlate, which fills the content slot
 * and the holder together, since later checks read both to tell whether the plate is occupied.
 * Stews and new sandwiches come from pools, and one that cannot be placed is handed back at once.
 */
#include "rooms/SandwichReceiver.h"

#include "interaction/IServingEvents.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableContainer.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractableIngredient.h"
#include "interaction/InteractableServing.h"
#include "interaction/InteractableStorable.h"
#include "interaction/InteractableWearable.h"
#include "interaction/Pot.h"
#include "interaction/ReceiverCluster.h"
#include "interaction/ReceiverStorable.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/CookedDish.h"
#include "rooms/CookedDishPool.h"
#include "rooms/SandwichPool.h"
#include "rooms/SandwichRecipe.h"

using platform::Vector3;

// Tests the plate as a stored, a worn and a clustered thing in turn. A stored plate still counts
// as available when it can be dragged and its receiverOwner, if it has one, is not covered. A
// missing role simply passes its test.
bool SandwichReceiver::IsAvailable() const {
    if (!Interactable) return false;
    if (const InteractableStorable* stored = Interactable->InteractableStorable; stored && stored->IsStored) {
        if (!stored->CanBeDragged() || (stored->receiverOwner && stored->receiverOwner->IsCovered)) return false;
    }
    if (const InteractableWearable* worn = Interactable->InteractableWearable; worn && worn->IsWeared) return false;
    if (const InteractableCluster* member = Interactable->InteractableCluster;
        member && member->IsInCluster && member->CurrentCluster() && member->CurrentCluster()->IsCovered)
        return false;
    return true;
}

platform::GameObject* SandwichReceiver::Content() const {
    return Interactable && Interactable->interactableContainer ? Interactable->interactableContainer->Content() : nullptr;
}

// True only when slot and holder have both taken the thing. One that already sits in a cluster is
// refused, so it must be released there first.
bool SandwichReceiver::PutOnPlate(::Interactable& thing, const Vector3& at) {
    InteractableCluster* member = thing.InteractableCluster;
    InteractableContainer* slot = Interactable ? Interactable->interactableContainer : nullptr;
    if (!member || member->IsInCluster || !slot || !SandwichCluster) return false;
    slot->AddContent(thing.gameObject());
    member->SetParentCluster(SandwichCluster);
    // Set afresh for each thing because the height depends on it: y is 0.15 for stew and 0.2 for
    // the rest.
    SandwichCluster->FirstMemberLocalPosition = at;
    if (!SandwichCluster->CollectInteractableCluster(member, false)) {
        // The holder refused, so the slot and the parent set above are undone. A slot left filled
        // would make Content() report an occupied plate and turn later things away.
        slot->RemoveContent();
        member->SetParentCluster(nullptr);
        return false;
    }
    return true;
}

void SandwichReceiver::OnDraggingOver(::Interactable* otherInteractable) {
    // The pot is still in hand after a portion lands, so the Content() test is what keeps further
    // calls from serving a second one onto the same plate.
    if (!otherInteractable || otherInteractable == Interactable || !IsAvailable() || Content()) return;
    if (otherInteractable->InteractableType != InteractableType::COOKINGPOT) return;
    InteractableServing* serving = otherInteractable->InteractableServing;
    if (!serving || !serving->hasContent || serving->IsBusy) return;
    // Content() looked at the slot; this looks at the holder's own count, so both must be empty
    // before a dish is taken from the pool.
    if (!SandwichCluster || SandwichCluster->ActualClusterMembers > 0 || !cookedDishPool) return;

    CookedDish* dish = cookedDishPool->GetCookedDish();
    if (!dish) return;
    const Pot* pot = otherInteractable->GetComponent<Pot>();
    // Passes null when there is no Pot component or its cookedDishInstance is not a CookedDish, so
    // CopyDish has to cope with null.
    dish->CopyDish(pot ? dynamic_cast<const CookedDish*>(pot->cookedDishInstance) : nullptr);
    // A portion lands on the plate at once, where the pot pours it.
    if (SandwichCluster->ClusterGroup) {
        dish->transform()->SetParent(SandwichCluster->ClusterGroup, false);
        dish->transform()->SetLocalPosition(kStewOnPlate);
    }
    // A dish that cannot be placed goes back before the pot is told anything, so no serving
    // transition runs and no OnServedContent is sent for a portion that never landed.
    if (!dish->interactable || !PutOnPlate(*dish->interactable, kStewOnPlate)) {
        cookedDishPool->RemoveDish(dish);
        return;
    }
    serving->ShowServingTransition();
    if (auto* owner = serving->gameObject()->GetComponent<IServingEvents>()) owner->OnServedContent();
}

// True means the drop was taken, not that a layer was added. False is returned for a thing without
// an InteractableIngredient, for pasta, and when a new sandwich cannot be had or placed; the
// ingredient is then not disposed of.
bool SandwichReceiver::TakeIngredient(::Interactable& ingredient) {
    const auto* kind = ingredient.GetComponent<InteractableIngredient>();
    if (!kind || kind->IngredientType == RecipeIngredients::PASTA) return false;

    SandwichRecipe* sandwich = nullptr;
    // An empty holder starts a sandwich. A holder with members, or no holder at all, leads to the
    // other branch, which looks in the content slot.
    if (SandwichCluster && SandwichCluster->ActualClusterMembers == 0) {
        sandwich = SandwichPool ? SandwichPool->GetSandwich() : nullptr;
        if (!sandwich) return false;
        if (SandwichCluster->ClusterGroup) {
            sandwich->transform()->SetParent(SandwichCluster->ClusterGroup, false);
            sandwich->transform()->SetLocalPosition(storedPosition);
        }
        if (!sandwich->interactable || !PutOnPlate(*sandwich->interactable, kOnPlate)) {
            // Without this the sandwich would stay marked in use while lying on no plate, and the
            // pool would have one fewer to give.
            SandwichPool->RemoveSandwich(sandwich);
            return false;
        }
    } else {
        platform::GameObject* content = Content();
        sandwich = content ? content->GetComponent<SandwichRecipe>() : nullptr;
        // A stew, a fruit or a cake takes no layer: the drop counts as taken and that is all.
        if (!sandwich) return true;
    }
    // AddIngredient reports nothing back, so the ingredient is used up whether or not it made a
    // layer.
    sandwich->AddIngredient(kind->IngredientType);
    if (ingredient.InteractableDisposable) ingredient.InteractableDisposable->Dispose();
    return true;
}

bool SandwichReceiver::OnDragEndedOverThis(::Interactable* otherInteractable) {
    if (!otherInteractable || otherInteractable == Interactable || !IsAvailable()) return false;
    const InteractableType kind = otherInteractable->InteractableType;
    const bool occupied = Content() != nullptr;
    if (occupied && kind != InteractableType::COOKING_INGREDIENT && kind != InteractableType::CAKE) return false;
    // Ingredients are handled before the plain occupied test because they may add a layer to a
    // sandwich already there; the other kinds need an empty plate.
    if (kind == InteractableType::COOKING_INGREDIENT) return TakeIngredient(*otherInteractable);
    if (occupied) return false;
    if (kind == InteractableType::FRUIT || kind == InteractableType::SANDWICH || kind == InteractableType::CAKE)
        return PutOnPlate(*otherInteractable, kOnPlate);
    return false;
}

void SandwichReceiver::Inspect(platform::FieldReport& out) const {
    platform::GameObject* content = Content();
    out.Field("content", content ? content->name : std::string());
    out.Field("isAvailable", IsAvailable());
}
