/*
 * Converts points between screen pixels, viewport units and world space, and builds the matrices
 * for rendering. Screen points pass through viewport units into camera-local space and then
 * through the transform's position and rotation; WorldToScreenPoint runs the same chain backwards.
 * HalfExtent supplies the lens size to both directions and to the orthographic projection, which
 * keeps them consistent. Enabled cameras share one static list, kept by OnEnable and OnDisable and
 * searched by main().
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/Screen.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras = [] {
        std::vector<Camera*> v;
        v.reserve(16);
        return v;
    }();
    return cameras;
}

// Keeps divisions finite for points on the camera plane.
float SafeDepth(float z) {
    constexpr float kTiny = 1e-6f;
    if (std::abs(z) >= kTiny) return z;
    return z < 0.0f ? -kTiny : kTiny;
}

}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : EnabledCameras()) {
        // A camera marked for destruction can still be in the list until OnDisable removes it, so
        // it is passed over.
        if (c->IsDestroyPending() || c->gameObject()->IsDestroyPending()) continue;
        if (c->gameObject()->tag == kMainCameraTag) return c;
        if (!first) first = c;
    }
    return first;
}

const std::vector<Camera*>& Camera::allCameras() { return EnabledCameras(); }

void Camera::Awake() { Screen::Prepare(Engine::Current()); }
void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
    if (aspectOverride > 0.0f) return aspectOverride;
    // The height is never zero here because Screen::SetResolution raises it to at least 1.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector2 Camera::HalfExtent() const {
    // At the default 60 degrees, half the height is tan(30 degrees) = 0.577 per unit of depth; at
    // 1280x720 half the width is then 1.026.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

// Camera-local point (left-handed, +Z forward) of a viewport point at depth viewport.z.
Vector3 Camera::ViewportToLocal(const Vector3& viewport) const {
    // Viewport 0..1 becomes -1..1. With the default lens at 1280x720, viewport (1, 0.5) at depth
    // 10 gives local (10.26, 0, 10).
    const Vector2 ndc = Vector2(viewport) * 2.0f - 1.0f;
    const Vector2 half = HalfExtent();
    const float scale = orthographic ? 1.0f : viewport.z;
    return {ndc.x * half.x * scale, ndc.y * half.y * scale, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewportToLocal(viewport);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    // Only position and rotation are undone, so the transform's scale has no effect on the view.
    const Vector3 local = glm::inverse(t->rotation()) * (world - t->position());
    const Vector2 half = HalfExtent();
    const float scale = orthographic ? 1.0f : SafeDepth(local.z);
    const Vector2 ndc(local.x / (half.x * scale), local.y / (half.y * scale));
    // z keeps the signed depth, negative behind the camera, where a perspective view also mirrors
    // x and y.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    if (orthographic) return Ray{onNear, transform()->forward()};
    // Two points a unit of depth apart at the same viewport position give the perspective
    // direction; normalizing keeps Ray's unit length.
    const Vector3 onFar = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane + 1.0f));
    return Ray{onNear, glm::normalize(onFar - onNear)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Matrix4 Camera::cameraToWorldMatrix() const {
    // Pose without scale, then the z flip from OpenGL's eye space to our +Z-forward local space.
    const Transform* t = transform();
    // The flip applies first: eye point (0, 0, -5) becomes local (0, 0, 5) before being posed.
    return math::TRS(t->position(), t->rotation(), Vector3(1.0f)) * glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
}

Matrix4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Matrix4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vector2 half = HalfExtent();
        return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveRH_NO(fieldOfView * math::kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

}  // namespace platform
