#include "platform/input/PointerRaycaster.h"

#include "platform/camera/Camera.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/TouchArea.h"

namespace platform {

Camera* PointerRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void PointerRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const Ray ray = camera->ScreenPointToRay(eventData.position);
    const float maxDistance = camera->farClipPlane - camera->nearClipPlane;
    const std::uint32_t mask = camera->cullingMask & eventMask;
    for (TouchArea* area : TouchArea::All()) {
        GameObject* go = area->gameObject();
        if (area->IsDestroyPending() || go->IsDestroyPending()) continue;
        if ((mask & (1u << static_cast<unsigned>(go->layer()))) == 0) continue;
        TouchHit hit;
        if (!area->Raycast(ray, maxDistance, hit)) continue;
        RaycastResult& r = results.emplace_back();
        r.gameObject = go;
        r.module = this;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        r.screenPosition = eventData.position;
    }
}

}  // namespace platform
