// ShapeRaycast: exact ray tests against the Bullet shapes our colliders build (boxes, spheres,
// capsules), worked out in the shape's own frame. Bullet's own ray test for convex shapes
// converges iteratively and lands millimetres off the surface, or misses thin boxes at a
// glancing angle; these closed forms do neither. A ray only enters a shape: one that starts
// inside it does not hit it.
#pragma once

#include "platform/core/MathUtil.h"

class btCollisionShape;

namespace platform {

struct ShapeRayHit {
    float distance = 0.0f;  // along the ray from its origin, scene units
    Vector3 normal{0.0f};   // outward, unit length, in the shape's frame
};

// Where the ray from `origin` along the unit `direction` (both in the shape's frame) first
// enters `shape` within maxDistance. Compound, empty and other shapes are never hit.
bool RaycastShape(const btCollisionShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  ShapeRayHit& hit);

}  // namespace platform
