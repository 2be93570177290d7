/*
 * Passes the tray's drag events unchanged to the slider, so tray and handle feed the same drag
 * state; without a slider a drag moves nothing.
 */
#include "characters/CharacterSelectionDockTray.h"

#include "characters/CharacterSelectionDockSlider.h"

void CharacterSelectionDockTray::OnBeginDrag(platform::PointerEventData& eventData) {
    if (slider) slider->OnBeginDrag(eventData);
}

void CharacterSelectionDockTray::OnDrag(platform::PointerEventData& eventData) {
    if (slider) slider->OnDrag(eventData);
}

void CharacterSelectionDockTray::OnEndDrag(platform::PointerEventData& eventData) {
    if (slider) slider->OnEndDrag(eventData);
}
