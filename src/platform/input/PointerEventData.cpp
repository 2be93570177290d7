/*
 * Finds the camera behind a hit by asking the raycaster stored in it; null when there is no
 * raycaster or it has no camera.
 */
#include "platform/input/PointerEventData.h"

#include "platform/input/BaseRaycaster.h"

namespace platform {
namespace {

Camera* CameraOf(const RaycastResult& r) {
    BaseRaycaster* module = r.module.Get();
    return module ? module->eventCamera() : nullptr;
}

}  // namespace

Camera* PointerEventData::enterEventCamera() const { return CameraOf(pointerCurrentRaycast); }
Camera* PointerEventData::pressEventCamera() const { return CameraOf(pointerPressRaycast); }

}  // namespace platform
