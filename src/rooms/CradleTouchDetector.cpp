/*
 * Forwards blanket drags to the cradle and remembers in isDragging that one is under way.
 */
#include "rooms/CradleTouchDetector.h"

#include "rooms/Cradle.h"

void CradleTouchDetector::OnBeginDrag(platform::PointerEventData& eventData) {
    isDragging = true;
    if (cradle) cradle->OnBedSpreadTouchBegin(eventData);
}

void CradleTouchDetector::OnDrag(platform::PointerEventData& eventData) {
    if (cradle) cradle->OnBedSpreadTouch(eventData);
}

void CradleTouchDetector::OnEndDrag(platform::PointerEventData& eventData) {
    isDragging = false;
    if (cradle) cradle->OnBedSpreadTouchEnd(eventData);
}

void CradleTouchDetector::OnPointerClick(platform::PointerEventData&) {
    // The flag drops only in OnEndDrag, so a click arriving before the drag ends rocks nothing.
    if (!isDragging && cradle) cradle->OnBedSpreadTap();
}
