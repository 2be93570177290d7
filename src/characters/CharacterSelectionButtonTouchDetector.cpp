/*
 * Finds the dock button above this object as it wakes, then hands the start, moves and end of a
 * finger's drag to the dock along with that button; if either pointer is missing, the event is
 * dropped.
 */
#include "characters/CharacterSelectionButtonTouchDetector.h"

#include "characters/CharacterSelectionButton.h"
#include "characters/CharacterSelectionDock.h"

void CharacterSelectionButtonTouchDetector::Awake() { button = GetComponentInParent<CharacterSelectionButton>(true); }

void CharacterSelectionButtonTouchDetector::OnBeginDrag(platform::PointerEventData& eventData) {
    if (dock && button) dock->OnDragBeginOnButton(eventData, button);
}

void CharacterSelectionButtonTouchDetector::OnDrag(platform::PointerEventData& eventData) {
    if (dock && button) dock->OnDragOnButton(eventData, button);
}

void CharacterSelectionButtonTouchDetector::OnEndDrag(platform::PointerEventData& eventData) {
    if (dock && button) dock->OnDragEndOnButton(eventData, button);
}
