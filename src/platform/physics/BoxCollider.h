// BoxCollider: an oriented box, `size` along the transform's local axes.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider final : public Collider {
public:
    // Full edge lengths in local units; (1, 1, 1) by default.
    Vector3 size() const { return boxSize; }
    void SetSize(const Vector3& value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    Vector3 boxSize{1.0f};
};

}  // namespace platform
