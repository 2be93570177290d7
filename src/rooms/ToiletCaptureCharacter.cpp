/*
 * Passes four captor events on to the toilet and does nothing when none is set; a capture without
 * an interactable still arrives, with a null character.
 */
#include "rooms/ToiletCaptureCharacter.h"

#include "interaction/Interactable.h"
#include "rooms/Toilet.h"

void ToiletCaptureCharacter::OnCharacterCaptured(Interactable* interactable) {
    if (Toilet) Toilet->OnCharacterInside(interactable ? interactable->InteractableCharacter : nullptr);
}

void ToiletCaptureCharacter::OnCharacterReleased(Interactable*) {
    if (Toilet) Toilet->OnCharacterReleased();
}

void ToiletCaptureCharacter::OnDragCharacterOver(Interactable*) {
    if (Toilet) Toilet->OpenToiletTop();
}

void ToiletCaptureCharacter::OnDragCharacterExit(Interactable*) {
    if (Toilet) Toilet->CloseToiletTop();
}
