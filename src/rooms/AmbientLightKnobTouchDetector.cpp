/*
 * Passes the start, moves and end of a drag unchanged to ambientLightSelection, which does the
 * work; while that pointer is null the events are dropped.
 */
#include "rooms/AmbientLightKnobTouchDetector.h"

#include "rooms/AmbientLightSelection.h"

void AmbientLightKnobTouchDetector::OnBeginDrag(platform::PointerEventData& eventData) {
    if (ambientLightSelection) ambientLightSelection->OnTouchStart(eventData);
}

void AmbientLightKnobTouchDetector::OnDrag(platform::PointerEventData& eventData) {
    if (ambientLightSelection) ambientLightSelection->OnTouch(eventData);
}

void AmbientLightKnobTouchDetector::OnEndDrag(platform::PointerEventData& eventData) {
    if (ambientLightSelection) ambientLightSelection->OnTouchEnd(eventData);
}
