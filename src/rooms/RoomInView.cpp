#include "rooms/RoomInView.h"

#include "core/RoomController.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

bool TouchableInRoomInView(const platform::TouchArea& area) {
    const auto* room = area.gameObject()->GetComponentInParent<RoomController>(true);
    return !room || !room->RoomView || room->RoomView->gameObject()->activeInHierarchy();
}
