// CharacterSelectionDetector: a receiver box of the dock. A character dropped on it while the
// drawer is open goes back into the dock, at the place next to the box's button (or first, for
// the dock's own box, which is on only while the row is empty).
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

class CharacterSelectionButton;
class CharacterSelectionDock;

class CharacterSelectionDetector : public platform::Component, public IDragAndDropEvents {
public:
    // Scene settings.
    CharacterSelectionDock* dock = nullptr;
    CharacterSelectionButton* button = nullptr;  // none for the dock's own box
    int positionDelta = 0;  // added to the button's place to give where the character goes

    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}
    // True when the character went into the dock.
    bool OnDragEndedOverThis(Interactable* interactable) override;

    void Inspect(platform::FieldReport& out) const override;
};
