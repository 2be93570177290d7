// PointerEventData: the state of one finger (or the mouse) from press to release, handed to
// every pointer handler. Positions and deltas are screen pixels, origin bottom-left.
#pragma once

#include "platform/core/MathUtil.h"
#include "platform/input/RaycastResult.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

class Camera;

class PointerEventData {
public:
    int pointerId = 0;  // mouse 0, touch fingers from 1
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 delta{0.0f};  // since the previous sample of this pointer

    Ref<GameObject> pointerEnter;     // the object under the pointer (the raycast hit)
    Ref<GameObject> pointerPress;     // the object that took the press (gets up and click)
    Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<GameObject> lastPress;        // the previous pointerPress, for repeated taps
    Ref<GameObject> pointerDrag;      // the object that is or would be dragged

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a handler may clear it in OnInitializePotentialDrag
    int clickCount = 0;            // 1 for a tap, 2 for a quick second tap on the same object
    float clickTime = 0.0f;        // unscaled seconds of the last press

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    // The camera of the current / press raycast, if its raycaster has one.
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

}  // namespace platform
