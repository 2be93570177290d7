// UiRect: an axis-aligned rectangle (x, y of the bottom-left corner, width, height) in the
// units of whatever space it is given in (a RectTransform's local space, canvas units, pixels).
#pragma once

#include "platform/core/MathUtil.h"

namespace platform {

struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // The point at normalised coordinates (0,0 bottom-left, 1,1 top-right).
    Vector2 PointAt(Vector2 normalized) const { return {x + width * normalized.x, y + height * normalized.y}; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace platform
