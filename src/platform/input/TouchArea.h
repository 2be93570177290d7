// TouchArea: a flat 2D shape that takes part only in pointer hit tests. It lies in its
// object's local XY plane (z = 0), centred at `offset`, in local units, so it moves, turns and
// scales with the object. Both faces are touchable. Enabled areas are listed for raycasters.
#pragma once

#include <vector>

#include "platform/camera/Ray.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {

struct TouchHit {
    float distance = 0.0f;  // world units from the ray origin
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 0.0f, -1.0f};  // the plane normal on the side the ray came from
};

class TouchArea : public Component {
public:
    Vector2 offset{0.0f};

    // Intersects the ray with the area's plane; true when it meets the shape within maxDistance.
    bool Raycast(const Ray& ray, float maxDistance, TouchHit& hit) const;
    // The centre of the shape in world space.
    Vector3 worldCenter() const;

    // Every enabled area on an active object, in the order they were enabled.
    static const std::vector<TouchArea*>& All();

protected:
    // Whether a point of the plane, in local units relative to `offset`, is inside the shape.
    virtual bool ContainsLocalPoint(const Vector2& point) const = 0;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
