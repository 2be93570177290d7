// RaycastHit: one place where a ray met a collider.
#pragma once

#include "platform/core/MathUtil.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f};   // world position of the hit
    Vector3 normal{0.0f};  // surface normal there, unit length
    float distance = 0.0f; // from the ray's origin, in scene units
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, or null when static

    Transform* transform() const;
};

}  // namespace platform
