/*
 * Forwards a click to the selector, which ignores it unless folded.
 */
#include "rooms/AmbientLightTapDetector.h"

#include "rooms/AmbientLightSelection.h"

void AmbientLightTapDetector::OnPointerClick(platform::PointerEventData&) {
    if (ambientLightSelection) ambientLightSelection->OnTap();
}
