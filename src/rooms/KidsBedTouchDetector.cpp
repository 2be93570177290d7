/*
 * Sends each blanket drag event to both beds. Each bed keeps its own finger height and clamps its
 * own blanket, so both need the begin event before any drag step.
 */
#include "rooms/KidsBedTouchDetector.h"

#include "rooms/KidsBed.h"

void KidsBedTouchDetector::OnBeginDrag(platform::PointerEventData& eventData) {
    if (bed) bed->OnBedSpreadTouchBegin(eventData);
    if (secondBed) secondBed->OnBedSpreadTouchBegin(eventData);
}

void KidsBedTouchDetector::OnDrag(platform::PointerEventData& eventData) {
    if (bed) bed->OnBedSpreadTouch(eventData);
    if (secondBed) secondBed->OnBedSpreadTouch(eventData);
}

void KidsBedTouchDetector::OnEndDrag(platform::PointerEventData& eventData) {
    if (bed) bed->OnBedSpreadTouchEnd(eventData);
    if (secondBed) secondBed->OnBedSpreadTouchEnd(eventData);
}
