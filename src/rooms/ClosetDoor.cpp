/*
 * Locks the garments at start, then lets every door change set their touchability.
 */
#include "rooms/ClosetDoor.h"

#include "rooms/WardrobeDoors.h"

void ClosetDoor::Start() { SetClothesTouchable(closetClothes, false); }

void ClosetDoor::OnDoorChanged(bool isDoorOpen) { SetClothesTouchable(closetClothes, isDoorOpen); }
