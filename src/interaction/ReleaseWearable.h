// ReleaseWearable: on the touch area of one body part of a character. A finger that begins to
// drag there takes the item worn at that part off and goes on dragging the item itself; the
// character's own touch area rests for half a second so that the same finger does not pick up
// the character too.
#pragma once

#include "characters/CharacterBodyPart.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class Character;
class Interactable;

class ReleaseWearable : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IBeginDragHandler,
                        public platform::IDragHandler {
public:
    static constexpr float kCharacterTouchRest = 0.5f;  // seconds

    // Scene settings.
    ::Character* Character = nullptr;
    CharacterBodyPart BodyPart = CharacterBodyPart::NONE;

    ::Interactable* interactable = nullptr;  // the character's, taken when first active

    // Holding the press is what lets the finger be handed over to the item.
    void OnPointerDown(platform::PointerEventData&) override {}
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData&) override {}

protected:
    void Start() override;
};
