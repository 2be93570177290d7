/*
 * Compares squared lengths, avoiding a square root; the rim counts as inside.
 */
#include "platform/input/CircleTouchArea.h"

namespace platform {

bool CircleTouchArea::ContainsLocalPoint(const Vector2& point) const {
    return glm::dot(point, point) <= radius * radius;
}

}  // namespace platform
