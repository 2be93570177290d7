// Ray: a half line from an origin along a unit direction, in world space.
#pragma once

#include "platform/core/MathUtil.h"

namespace platform {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
