/*
 * Turns a capsule's radius, full height and axis into a Bullet shape and a volume at a given world
 * scale. Setters clamp their value and mark the shape for rebuilding; BuildShape and Volume share
 * Scaled, so a part's weight matches its shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/physics/BulletInclude.h"

namespace platform {

void CapsuleCollider::SetRadius(float value) {
    capsuleRadius = std::max(0.0f, value);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    capsuleHeight = std::max(0.0f, value);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    axis = std::clamp(value, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vector3& scale, float& r, float& cylinder) const {
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    // The larger cross-axis scale sets the radius, so the capsule stays round: radius 0.5 and
    // height 2 along Y at scale (1, 3, 2) give r = 1 and cylinder = 6 - 2 = 4.
    r = std::max(1e-4f, capsuleRadius * std::max(scale[a], scale[b]));
    cylinder = std::max(0.0f, capsuleHeight * scale[axis] - 2.0f * r);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float r = 0.0f;
    float cylinder = 0.0f;
    Scaled(scale, r, cylinder);
    switch (axis) {
        case 0: return std::make_unique<bullet::SlackBounds<btCapsuleShapeX>>(r, cylinder);
        case 2: return std::make_unique<bullet::SlackBounds<btCapsuleShapeZ>>(r, cylinder);
        default: return std::make_unique<bullet::SlackBounds<btCapsuleShape>>(r, cylinder);
    }
}

float CapsuleCollider::Volume(const Vector3& scale) const {
    float r = 0.0f;
    float cylinder = 0.0f;
    Scaled(scale, r, cylinder);
    return math::kPi * r * r * (cylinder + 4.0f / 3.0f * r);
}

}  // namespace platform
