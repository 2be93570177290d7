#include "platform/physics/ShapeRaycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/BulletInclude.h"

namespace platform {

namespace {

constexpr float kNoHit = std::numeric_limits<float>::infinity();

// Slabs: the ray is inside the box between the latest entry and the earliest exit over the
// three axes; the axis of the latest entry gives the face.
bool RayBox(const Vector3& half, const Vector3& o, const Vector3& d, float maxDistance, ShapeRayHit& hit) {
    float enter = -kNoHit;
    float exit = kNoHit;
    int face = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half[i]) return false;  // parallel to the slab and outside it
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i];
        float t1 = (half[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            face = i;
        }
        exit = std::min(exit, t1);
    }
    // enter < 0 with exit > 0: the ray starts inside.
    if (face < 0 || enter > exit || enter < 0.0f || enter > maxDistance) return false;
    hit.distance = enter;
    hit.normal = Vector3(0.0f);
    hit.normal[face] = d[face] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// Entry into a ball at `centre`, or kNoHit. Measured from the point of the ray nearest the
// centre, which keeps its precision for distant origins.
float EnterBall(const Vector3& centre, float r, const Vector3& o, const Vector3& d) {
    const float nearest = glm::dot(centre - o, d);
    const Vector3 offset = o + nearest * d - centre;
    const float h2 = r * r - glm::dot(offset, offset);
    if (h2 < 0.0f) return kNoHit;
    const float t = nearest - std::sqrt(h2);
    return t >= 0.0f ? t : kNoHit;
}

float DistanceToSegment(const Vector3& p, int axis, float halfHeight) {
    Vector3 nearest(0.0f);
    nearest[axis] = std::clamp(p[axis], -halfHeight, halfHeight);
    return glm::length(p - nearest);
}

bool RaySphere(float r, const Vector3& o, const Vector3& d, float maxDistance, ShapeRayHit& hit) {
    if (glm::dot(o, o) < r * r) return false;
    const float t = EnterBall(Vector3(0.0f), r, o, d);
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.normal = glm::normalize(o + t * d);
    return true;
}

// A capsule is a cylinder round its segment with a ball on each end; from outside, the ray
// enters it where it first enters one of the three.
bool RayCapsule(int axis, float r, float halfHeight, const Vector3& o, const Vector3& d, float maxDistance,
                ShapeRayHit& hit) {
    if (DistanceToSegment(o, axis, halfHeight) < r) return false;
    float best = kNoHit;
    // The cylinder's side, in the plane across the axis.
    Vector3 o2 = o;
    Vector3 d2 = d;
    o2[axis] = 0.0f;
    d2[axis] = 0.0f;
    const float a = glm::dot(d2, d2);
    if (a > 1e-12f) {
        const float nearest = -glm::dot(o2, d2) / a;
        const Vector3 offset = o2 + nearest * d2;
        const float h2 = r * r - glm::dot(offset, offset);
        if (h2 >= 0.0f) {
            const float t = nearest - std::sqrt(h2 / a);
            if (t >= 0.0f && std::abs(o[axis] + t * d[axis]) <= halfHeight) best = t;
        }
    }
    Vector3 end(0.0f);
    for (float side : {-1.0f, 1.0f}) {
        end[axis] = side * halfHeight;
        best = std::min(best, EnterBall(end, r, o, d));
    }
    if (best > maxDistance) return false;
    const Vector3 p = o + best * d;
    Vector3 core(0.0f);
    core[axis] = std::clamp(p[axis], -halfHeight, halfHeight);
    hit.distance = best;
    hit.normal = glm::normalize(p - core);
    return true;
}

}  // namespace

bool RaycastShape(const btCollisionShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  ShapeRayHit& hit) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            return RayBox(bullet::FromBt(box.getHalfExtentsWithMargin()), origin, direction, maxDistance, hit);
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return RaySphere(static_cast<const btSphereShape&>(shape).getRadius(), origin, direction, maxDistance, hit);
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return RayCapsule(capsule.getUpAxis(), capsule.getRadius(), capsule.getHalfHeight(), origin, direction,
                              maxDistance, hit);
        }
        default: return false;
    }
}

}  // namespace platform
