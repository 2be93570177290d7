/*
 * While a sponge is dragged over the box, its foam is turned on if the shower has someone inside
 * and the curtain open; leaving the box turns it off.
 */
#include "rooms/Shower_SpongeDetector.h"

#include "interaction/Interactable.h"
#include "platform/scene/GameObject.h"
#include "rooms/BathSponge.h"
#include "rooms/Shower.h"

namespace {

BathSponge* SpongeOf(Interactable* interactable) {
    return interactable ? interactable->gameObject()->GetComponent<BathSponge>() : nullptr;
}

}  // namespace

void Shower_SpongeDetector::OnDraggingOver(Interactable* interactable) {
    BathSponge* sponge = SpongeOf(interactable);
    if (sponge && shower && shower->isCharacterInside && shower->isShowerOpen) sponge->ShowSpongeParticles();
}

// The shower's state is not asked here: foam already showing goes, whatever has changed meanwhile.
void Shower_SpongeDetector::OnDragExit(Interactable* interactable) {
    if (BathSponge* sponge = SpongeOf(interactable)) sponge->HideSpongeParticles();
}
