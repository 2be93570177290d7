#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/physics/BulletInclude.h"

namespace platform {

void BoxCollider::SetSize(const Vector3& value) {
    boxSize = glm::abs(value);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    const Vector3 half = 0.5f * boxSize * scale;
    auto box = std::make_unique<bullet::SlackBounds<btBoxShape>>(bullet::ToBt(glm::max(half, Vector3(1e-4f))));
    // Bullet rounds box corners by the margin, which sits inside the extents; keep it small
    // against thin shelves and boards.
    box->setMargin(std::min(0.02f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return box;
}

float BoxCollider::Volume(const Vector3& scale) const {
    const Vector3 s = boxSize * scale;
    return s.x * s.y * s.z;
}

}  // namespace platform
