/*
 * Picks a camera setup from the screen's proportions, then derives the world positions of the
 * screen edges. PlaceCamera has to run before ComputeEdges, which reads the orthographicSize just
 * written. The edges and IsPhone are static, so the first orthographic camera to wake fills the
 * edges for the others, until ResetSharedValues clears them.
 */
#include "core/CameraController2D.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/scene/Transform.h"

void CameraController2D::Awake() {
    PlaceCamera();
    ComputeEdges();
}

void CameraController2D::ResetSharedValues() {
    PixelWidth = PixelHeight = 0.0f;
    Left = Right = Top = Bottom = TopLeft = TopRight = BottomLeft = BottomRight = platform::Vector2(0.0f);
    IsPhone = false;
}

bool CameraController2D::IsPhoneScreen(int width, int height) const {
    if (width <= 0 || height <= 0) return false;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    return IsLandscape ? ratio <= 2.0f / 3.0f : ratio >= 1.5f;
}

void CameraController2D::PlaceCamera() {
    auto* camera = GetComponent<platform::Camera>();
    if (!camera) return;
    const bool phone = IsPhoneScreen(platform::Screen::width(), platform::Screen::height());
    if (camera->orthographic) {
        camera->orthographicSize = phone ? kPhoneOrthographicSize : kTabletOrthographicSize;
        // Set only by an orthographic camera; a perspective one picks its phone placement without
        // touching the shared flag.
        if (phone) IsPhone = true;
        return;
    }
    transform()->SetLocalPosition(phone ? CameraPosition_Phone : CameraPosition_Tablet);
    transform()->SetLocalEulerAngles(phone ? CameraRotation_Phone : CameraRotation_Tablet);
}

void CameraController2D::ComputeEdges() {
    auto* camera = GetComponent<platform::Camera>();
    // A non-zero PixelWidth marks the edges as computed, so later cameras leave them alone.
    if (PixelWidth != 0.0f || !camera || !camera->orthographic) return;
    const float size = camera->orthographicSize;
    const auto width = static_cast<float>(platform::Screen::width());
    const auto height = static_cast<float>(platform::Screen::height());
    const auto ppu = static_cast<float>(PixelsPerUnit);
    // orthographicSize is half the view height in world units. At 1920 x 1280 with size 6.4 and
    // 100 pixels per unit this gives 1920 by 1280, so Left.x is -9.6 and Top.y is 6.4.
    PixelWidth = size * width * ppu * 2.0f / height;
    PixelHeight = size * ppu * 2.0f;
    Left = {-PixelWidth / ppu * 0.5f, 0.0f};
    Right = {PixelWidth / ppu * 0.5f, 0.0f};
    Top = {0.0f, PixelHeight / ppu * 0.5f};
    Bottom = {0.0f, -PixelHeight / ppu * 0.5f};
    TopLeft = Left + Top;
    TopRight = Right + Top;
    BottomLeft = Left + Bottom;
    BottomRight = Right + Bottom;
}
