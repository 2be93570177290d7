/*
 * Accepts local points within half the size on both axes, edges included.
 */
#include "platform/input/BoxTouchArea.h"

#include <cmath>

namespace platform {

bool BoxTouchArea::ContainsLocalPoint(const Vector2& point) const {
    return std::abs(point.x) <= size.x * 0.5f && std::abs(point.y) <= size.y * 0.5f;
}

}  // namespace platform
