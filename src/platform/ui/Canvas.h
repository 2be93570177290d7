// Canvas: the root of a screen-space overlay UI. Canvases are drawn in sortingOrder (higher on
// top); the objects under one are drawn in hierarchy order (later siblings on top). The canvas
// scales its content from a reference resolution the way a canvas scaler does: the scale is
// blended in log space between width-fit (match 0) and height-fit (match 1). A canvas needs a
// RectTransform on its object and adds one when missing; it always covers the whole screen.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // The screen size the UI is designed for, in canvas units.
    Vector2 referenceResolution{1280.0f, 720.0f};
    // 0 fits the width, 1 fits the height, in between blends the two.
    float matchWidthOrHeight = 0.0f;
    // Pixels per canvas unit with ConstantPixelSize.
    float constantScaleFactor = 1.0f;

    // Pixels per canvas unit for the current screen.
    float scaleFactor() const;
    // The canvas size in canvas units (screen size divided by the scale factor).
    Vector2 size() const;
    // Whether no canvas is above this one; only root canvases sort and draw on their own.
    bool isRootCanvas() const;
    // Layout of the canvas itself: the local rect (pivot at the screen centre) and its
    // transform to screen pixels.
    RectTransform::Resolved RootLayout() const;

    // Scale factor for a screen of `screen` pixels with these settings.
    static float ScaleFor(Vector2 screen, Vector2 reference, float match);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
