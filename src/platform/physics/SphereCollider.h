// SphereCollider: a ball; a non-uniform world scale takes the largest axis.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider final : public Collider {
public:
    // Radius in local units; 0.5 by default.
    float radius() const { return sphereRadius; }
    void SetRadius(float value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    float sphereRadius = 0.5f;
};

}  // namespace platform
