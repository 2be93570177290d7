/*
 * Passes its own taps to the linked door's toggle, if one is set.
 */
#include "core/DoorTapDetector.h"

#include "core/Door.h"

void DoorTapDetector::OnPointerClick(platform::PointerEventData&) {
    if (door) door->TapOnDoor();
}
