// CharacterReceiver: the receiver box over one body part of a character. An item dropped there
// is worn at that part when it fits (hands, head, body; the baby and the cat have rules of
// their own), or, at the head, handed to the item's own character logic (food, drink, clothes,
// grooming). Only the head hears hovering, for that same logic.
#pragma once

#include "characters/CharacterBodyPart.h"
#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class Character;
class Interactable;

class CharacterReceiver : public platform::Component, public IDragAndDropEvents {
public:
    // Scene settings.
    Character* ReceiverCharacter = nullptr;
    CharacterBodyPart ReceiverBodyPart = CharacterBodyPart::NONE;

    void OnDraggingOver(Interactable* interactable) override;
    void OnDragExit(Interactable* interactable) override;
    // True when the item was taken: worn here, or accepted by its character logic.
    bool OnDragEndedOverThis(Interactable* interactable) override;

    void Inspect(platform::FieldReport& out) const override;
};
