// CapsuleCollider: a cylinder with round caps along one local axis (0 = X, 1 = Y, 2 = Z).
// `height` is the full length including both caps; shorter than 2 x radius gives a ball.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider final : public Collider {
public:
    float radius() const { return capsuleRadius; }
    void SetRadius(float value);
    float height() const { return capsuleHeight; }
    void SetHeight(float value);
    int direction() const { return axis; }
    void SetDirection(int value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    // Radius and cylinder length at `scale`.
    void Scaled(const Vector3& scale, float& r, float& cylinder) const;

    float capsuleRadius = 0.5f;
    float capsuleHeight = 2.0f;
    int axis = 1;
};

}  // namespace platform
