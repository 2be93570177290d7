// Camera: looks along its transform's forward (+Z) with a perspective or orthographic lens
// and converts between screen pixels (origin bottom-left), viewport units (0..1) and world
// space. The renderer reads worldToCameraMatrix and projectionMatrix, which follow OpenGL's
// conventions: eye space is right-handed looking down -Z, clip depth runs -1 (near) to +1 (far).
// Enabled cameras are listed in the order they were enabled; main() picks one of them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/camera/Ray.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = false;
    float fieldOfView = 60.0f;       // vertical, degrees
    float orthographicSize = 5.0f;   // half the view height, world units
    float nearClipPlane = 0.3f;      // world units along forward
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int depth = 0;                   // cameras draw in increasing depth
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: layer n is seen (and touchable)

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float value) { aspectOverride = value; }
    void ResetAspect() { aspectOverride = 0.0f; }
    int pixelWidth() const;
    int pixelHeight() const;

    // The ray from the near plane through a screen point (z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }
    Ray ViewportPointToRay(const Vector3& viewport) const;
    // The world point under screen (x, y) at z world units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // Screen pixels of a world point; z is its depth in world units along forward.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;

    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;
    Matrix4 projectionMatrix() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's size at one unit of depth (perspective) or in world units (orthographic).
    Vector2 HalfExtent() const;
    Vector3 ViewportToLocal(const Vector3& viewport) const;

    float aspectOverride = 0.0f;  // 0: follow the screen
};

}  // namespace platform
