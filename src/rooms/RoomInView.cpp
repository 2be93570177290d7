/*
 * Finds the RoomController above an object and asks whether its RoomView is active in the
 * hierarchy; a missing room or view counts as in view.
 */
#include "rooms/RoomInView.h"

#include "core/RoomController.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

bool InRoomInView(const platform::GameObject& object) {
    const auto* room = object.GetComponentInParent<RoomController>(true);
    return !room || !room->RoomView || room->RoomView->gameObject()->activeInHierarchy();
}

bool TouchableInRoomInView(const platform::TouchArea& area) { return InRoomInView(*area.gameObject()); }
