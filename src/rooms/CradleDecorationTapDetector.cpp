/*
 * Passes a tap on to the cradle, if one is set.
 */
#include "rooms/CradleDecorationTapDetector.h"

#include "rooms/Cradle.h"

void CradleDecorationTapDetector::OnPointerClick(platform::PointerEventData&) {
    if (cradle) cradle->OnBedDecorationTap();
}
