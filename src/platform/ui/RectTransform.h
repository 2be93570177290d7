// RectTransform: the 2D layout of a UI object, kept next to its Transform. The rect is placed
// in the parent's rect by anchors (normalised points of the parent rect), a pivot (normalised
// point of this rect), an anchored position (pivot offset from the anchor reference point) and
// a size delta (size beyond the anchors' span). The Transform's local scale (x, y) and local Z
// rotation apply about the pivot; its local position (x, y) adds to the anchored position, so
// tweens of local position move UI objects.
//
// Spaces: "local" is relative to this object's pivot; "canvas" is the root canvas's units
// (origin bottom-left of the screen); "screen" is pixels, origin bottom-left, +Y up. For an
// overlay canvas the world corners are the screen corners.
#pragma once

#include <glm/mat3x3.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Canvas;

// A 2D affine transform as a 3x3 matrix acting on (x, y, 1).
using UiMatrix = glm::mat3;

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    // Extra scale on top of the Transform's, used by controls for press feedback so that it
    // never fights tweens of the Transform's scale.
    Vector2 feedbackScale{1.0f, 1.0f};

    // Stretches the rect over the whole parent rect (anchors 0..1, no offsets).
    void StretchToParent();
    // Points both anchors at one normalised point of the parent with a fixed size.
    void SetAnchorPoint(Vector2 anchor, Vector2 size, Vector2 position = {0.0f, 0.0f});

    // The rect in local space (relative to the pivot).
    UiRect rect() const;
    UiMatrix localToScreen() const;
    UiMatrix localToCanvas() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 corners[4]) const;
    // Corners in canvas units, same order.
    void GetCanvasCorners(Vector2 corners[4]) const;
    // Axis-aligned bounds of the corners in screen pixels and in canvas units.
    UiRect screenRect() const;
    UiRect canvasRect() const;
    // Whether a screen point lies inside the rect, with rotation and scale.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in local space; false when the rect is collapsed (zero scale).
    bool ScreenToLocal(Vector2 screenPoint, Vector2& local) const;
    // Pixels per canvas unit of the canvas this rect is under (1 without a canvas).
    float canvasScale() const;
    Canvas* rootCanvas() const;

    // Layout of this rect inside a parent rect given in the parent's local space: the local
    // rect and the transform from local to parent space. Used by the UI walk.
    void Layout(const UiRect& parentRect, UiRect& localRect, UiMatrix& toParent) const;

    struct Resolved {
        UiRect rect;
        UiMatrix toScreen{1.0f};
        float scale = 1.0f;  // canvas scale factor
    };
    // Resolves the rect and its screen transform up the hierarchy.
    Resolved Resolve() const;
};

namespace uimath {
inline Vector2 Apply(const UiMatrix& m, Vector2 p) {
    const glm::vec3 r = m * glm::vec3(p.x, p.y, 1.0f);
    return {r.x, r.y};
}
UiMatrix Translate(Vector2 t);
UiMatrix Scale(Vector2 s);
UiMatrix Rotate(float degrees);
}  // namespace uimath

}  // namespace platform
