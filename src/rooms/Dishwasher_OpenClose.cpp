#include "rooms/Dishwasher_OpenClose.h"

#include "platform/tween/Tween.h"

void Dishwasher_OpenClose::OnDoorChanged(bool isDoorOpen) {
    if (!DishwasherTray) return;
    // Ends a slide still running, so two tweens never pull the tray opposite ways.
    platform::Tween::Kill(DishwasherTray);
    platform::Tween::LocalMoveZ(DishwasherTray, isDoorOpen ? kOpenZ : kClosedZ, kSeconds).SetOwner(this);
}
