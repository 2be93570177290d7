/*
 * Turns a screen drag into steps of world X for the curtain on its side. The press fixes the
 * depth, and each drag event sends the travel since the last one.
 */
#include "rooms/CurtainsTouchDetector.h"

#include "platform/camera/Camera.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Transform.h"
#include "rooms/Curtains.h"

float CurtainsTouchDetector::FingerWorldX(const platform::PointerEventData& eventData) const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return eventData.position.x;
    return camera->ScreenToWorldPoint(platform::Vector3(eventData.position.x, eventData.position.y, depth)).x;
}

void CurtainsTouchDetector::OnBeginDrag(platform::PointerEventData& eventData) {
    platform::Camera* camera = platform::Camera::main();
    if (camera && eventData.pointerPressRaycast.isValid()) {
        const platform::Transform* eye = camera->transform();
        // Distance along the camera's view axis, which ScreenToWorldPoint expects as z; without a
        // valid hit the previous depth stays.
        depth = glm::dot(eventData.pointerPressRaycast.worldPosition - eye->position(), eye->forward());
    }
    // Must follow the depth, or the first step would mix two depths.
    delta = FingerWorldX(eventData);
}

void CurtainsTouchDetector::OnDrag(platform::PointerEventData& eventData) {
    const float x = FingerWorldX(eventData);
    if (curtains && isLeftSide) curtains->OnLeftCurtainTouchDown(x - delta);
    if (curtains && isRightSide) curtains->OnRightCurtainTouchDown(x - delta);
    delta = x;
}
