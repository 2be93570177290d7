/*
 * Passes a tap on to the shower, as curtain or water by `target`.
 */
#include "rooms/ShowerTapDetector.h"

#include "rooms/Shower.h"

void ShowerTapDetector::OnPointerClick(platform::PointerEventData&) {
    if (!Shower) return;
    if (target == Target::Curtain)
        Shower->OnShowerCurtainTap();
    else
        Shower->OnShowerTap();
}
