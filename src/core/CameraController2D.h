// CameraController2D: fits a camera to the screen at start-up. It tells phones (screens at least
// 3:2 long, in landscape or portrait) from tablets and places the camera for each; the first
// orthographic camera also works out where the screen's edges lie in world units, for objects
// pinned to them.
#pragma once

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

class CameraController2D : public platform::Component {
public:
    static constexpr float kPhoneOrthographicSize = 6.4f;
    static constexpr float kTabletOrthographicSize = 7.68f;

    // Shared by the whole application, computed once by the first orthographic camera.
    static inline float PixelWidth = 0.0f;
    static inline float PixelHeight = 0.0f;
    static inline platform::Vector2 Left{0.0f};
    static inline platform::Vector2 Right{0.0f};
    static inline platform::Vector2 Top{0.0f};
    static inline platform::Vector2 Bottom{0.0f};
    static inline platform::Vector2 TopLeft{0.0f};
    static inline platform::Vector2 TopRight{0.0f};
    static inline platform::Vector2 BottomLeft{0.0f};
    static inline platform::Vector2 BottomRight{0.0f};
    static inline bool IsPhone = false;

    int PixelsPerUnit = 100;
    bool IsLandscape = true;
    platform::Vector3 CameraPosition_Phone{0.0f};
    platform::Vector3 CameraRotation_Phone{0.0f};
    platform::Vector3 CameraPosition_Tablet{0.0f};
    platform::Vector3 CameraRotation_Tablet{0.0f};

    // Forgets the shared values (a new window size, or a test).
    static void ResetSharedValues();
    // A phone is the long, narrow screen: in landscape wider than 3:2 (height / width at most
    // 2/3), in portrait taller than 3:2 (height / width at least 1.5). Exactly 3:2 is a phone.
    bool IsPhoneScreen(int width, int height) const;

protected:
    void Awake() override;

private:
    void PlaceCamera();
    void ComputeEdges();
};
