/*
 * Turns a pointer position into a camera ray and appends a result for each enabled touch area it
 * meets that no static solid hides. Layer, shape and filter tests come first, so the physics query
 * runs at most once per call and not at all when no area passes them. Results keep the order of
 * TouchArea::All(), not of distance.
 */
#include "platform/input/PointerRaycaster.h"

#include "platform/camera/Camera.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace platform {

Camera* PointerRaycaster::eventCamera() const { return GetComponent<Camera>(); }

namespace {
// The far edges are outside: with a width of 1080, x = 1079.5 counts and x = 1080 does not.
bool InsideView(const Camera& camera, const Vector2& screen) {
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x < static_cast<float>(camera.pixelWidth()) &&
           screen.y < static_cast<float>(camera.pixelHeight());
}
}  // namespace

float PointerRaycaster::NearestSolid(const Ray& ray, float maxDistance) {
    if (occluderMask == 0) return maxDistance;
    // solidHits is scratch space that each call overwrites; only its first count entries belong to
    // this ray.
    const int count = Physics::Raycast(ray.origin, ray.direction, maxDistance, solidHits.data(), kSolidHitCapacity,
                                       static_cast<int>(occluderMask), false);
    // Nearest first; bodies (things that move) never hide touch areas, only the house does.
    for (int i = 0; i < count; ++i)
        if (solidHits[static_cast<std::size_t>(i)].collider && !solidHits[static_cast<std::size_t>(i)].rigidbody)
            return solidHits[static_cast<std::size_t>(i)].distance;
    return maxDistance;
}

void PointerRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled() || !InsideView(*camera, eventData.position)) return;
    const Ray ray = camera->ScreenPointToRay(eventData.position);
    const float maxDistance = camera->farClipPlane - camera->nearClipPlane;
    const std::uint32_t mask = camera->cullingMask & eventMask;
    float solid = -1.0f;  // found on the first area hit: most presses over the house hit one
    for (TouchArea* area : TouchArea::All()) {
        GameObject* go = area->gameObject();
        if (area->IsDestroyPending() || go->IsDestroyPending()) continue;
        if ((mask & (1u << static_cast<unsigned>(go->layer()))) == 0) continue;
        TouchHit hit;
        if (!area->Raycast(ray, maxDistance, hit)) continue;
        if (areaFilter && !areaFilter(*area)) continue;
        // A negative value means not asked yet; the answer depends only on the ray, so later areas
        // reuse it.
        if (solid < 0.0f) solid = NearestSolid(ray, maxDistance);
        // With a solid at 4.00, an area at 4.03 stays (4.05 is not less), while one at 4.10 is
        // dropped.
        if (solid + kOcclusionSlack < hit.distance) continue;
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
