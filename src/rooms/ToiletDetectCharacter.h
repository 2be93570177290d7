// ToiletDetectCharacter: a receiver box over the toilet's cistern that hears carried things and
// takes none of them; what is let go there is offered on to the receivers behind it.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class ToiletDetectCharacter : public platform::Component, public IDragAndDropEvents {
public:
    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}
    bool OnDragEndedOverThis(Interactable*) override { return false; }
};
