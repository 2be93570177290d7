/*
 * Passes each drop to Bin::Swallow and returns its answer.
 */
#include "interaction/KitchenTrash.h"

#include "interaction/Bin.h"

bool KitchenTrash::OnDragEndedOverThis(Interactable* interactable) {
    return Bin::Swallow(interactable, *transform(), ParticlesPosition);
}
