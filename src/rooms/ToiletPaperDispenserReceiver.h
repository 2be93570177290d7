// ToiletPaperDispenserReceiver: the receiver box over the dispenser that takes a new roll of
// paper once at least one sheet is used; a full dispenser refuses it.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class ToiletPaperDispenser;

class ToiletPaperDispenserReceiver : public platform::Component, public IDragAndDropEvents {
public:
    ::ToiletPaperDispenser* ToiletPaperDispenser = nullptr;  // scene setting

    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}
    bool OnDragEndedOverThis(Interactable* interactable) override;
};
