/*
 * Decides whether an item dropped on a body part is taken, and by whom. Hovering over the head box
 * is passed on to the item's character logic. A drop first meets the checks that can refuse it,
 * then goes to that logic at the head if the item has one, and otherwise to the character as a
 * wearable when it fits the part.
 */
#include "characters/CharacterReceiver.h"

#include "characters/Character.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableWearable.h"
#include "interaction/InteractableWithCharacter.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace {

bool ViewIsTweening(const Interactable& item) {
    return item.View && platform::Tween::IsTweening(platform::TweenTarget(item.View->transform()));
}

// Whether the wearable fits this part of this character.
bool Fits(const InteractableWearable& w, CharacterBodyPart part, bool onBaby) {
    // babyCanCatchIt counts differently by part: at the hands it restricts only the baby, at the
    // body it must equal `onBaby`, and at the head it is not asked.
    switch (part) {
        case CharacterBodyPart::LEFTARM:
        case CharacterBodyPart::RIGHTARM: return w.IsWearableOnHand && (!onBaby || w.babyCanCatchIt);
        // Body items are either the baby's (a bib) or everyone else's (a backpack).
        case CharacterBodyPart::BODY: return w.IsWearableOnBody && w.babyCanCatchIt == onBaby;
        case CharacterBodyPart::HEAD: return w.IsWearableOnHead;
        default: return false;
    }
}

}  // namespace

void CharacterReceiver::OnDraggingOver(Interactable* interactable) {
    if (ReceiverBodyPart != CharacterBodyPart::HEAD || !interactable || !ReceiverCharacter) return;
    if (interactable->InteractableWithCharacter) {
        interactable->InteractableWithCharacter->OnDraggingOverCharacter(ReceiverCharacter);
    }
}

void CharacterReceiver::OnDragExit(Interactable* interactable) {
    if (ReceiverBodyPart != CharacterBodyPart::HEAD || !interactable || !ReceiverCharacter) return;
    if (interactable->InteractableWithCharacter) {
        interactable->InteractableWithCharacter->OnDraggingExitCharacter(ReceiverCharacter);
    }
}

bool CharacterReceiver::OnDragEndedOverThis(Interactable* interactable) {
    if (!interactable || !ReceiverCharacter) return false;
    Character& character = *ReceiverCharacter;
    const InteractableWearable* wearable = interactable->InteractableWearable;
    const bool headItem = wearable && wearable->IsWearableOnHead;
    // A character that cannot catch still takes head items, and items that are not wearable go on
    // to the head logic below.
    if (!character.CanCatchInteractables && wearable && !headItem) return false;
    if (interactable->GetBusy() || ViewIsTweening(*interactable)) return false;
    if (character.CharacterType == CharacterType::Cat && ReceiverBodyPart != CharacterBodyPart::HEAD) return false;
    if (character.isWearingGuitar && wearable && !headItem) return false;
    // The item's own logic has the final word at the head: if it refuses, the item is not tried as
    // a wearable afterwards.
    if (ReceiverBodyPart == CharacterBodyPart::HEAD && interactable->InteractableWithCharacter) {
        return interactable->InteractableWithCharacter->OnReleasedOnCharacter(ReceiverCharacter);
    }
    if (!wearable) return false;
    // A head item let through above is still refused over a hand or the body unless it also fits
    // there.
    if (!Fits(*wearable, ReceiverBodyPart, character.CharacterType == CharacterType::Baby)) return false;
    character.OnDragInteractable(interactable, ReceiverBodyPart);
    return true;
}

void CharacterReceiver::Inspect(platform::FieldReport& out) const {
    out.Field("ReceiverCharacter",
              ReceiverCharacter && ReceiverCharacter->gameObject() ? ReceiverCharacter->gameObject()->name : "");
    out.Field("ReceiverBodyPart", CharacterBodyPartName(ReceiverBodyPart));
}
