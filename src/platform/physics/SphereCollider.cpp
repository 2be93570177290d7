/*
 * Sizes a ball collider: the Bullet shape and the volume both start from one radius scaled by the
 * largest axis.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/physics/BulletInclude.h"

namespace platform {

void SphereCollider::SetRadius(float value) {
    sphereRadius = std::max(0.0f, value);
    ShapeChanged();
}

namespace {
// The ball stays round under uneven scale: radius 0.5 at scale (1, 2, 3) gives 1.5.
float ScaledRadius(float radius, const Vector3& scale) { return radius * std::max(scale.x, std::max(scale.y, scale.z)); }
}  // namespace

// A zero radius still builds a ball of 1e-4, while Volume gives 0.
std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    return std::make_unique<bullet::SlackBounds<btSphereShape>>(std::max(1e-4f, ScaledRadius(sphereRadius, scale)));
}

float SphereCollider::Volume(const Vector3& scale) const {
    const float r = ScaledRadius(sphereRadius, scale);
    return 4.0f / 3.0f * math::kPi * r * r * r;
}

}  // namespace platform
