// Physics: the game's entry to the physics world of the current engine: ray queries, the layer
// collision matrix and gravity. Queries see colliders where the last step (or SyncTransforms)
// left them, like the contacts do.
#pragma once

#include <limits>

#include "platform/core/MathUtil.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Rays are cut at this length (scene units); the house is a few dozen long.
    static constexpr float kMaxRayDistance = 10000.0f;

    // Every collider hit along the ray within maxDistance on a layer in layerMask, nearest
    // first, into `buffer`; returns how many were written (at most `capacity`). Allocates
    // nothing. `direction` need not be unit length. A collider the ray starts inside is not hit.
    static int Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* buffer,
                       int capacity, int layerMask = kAllLayers, bool includeTriggers = true);
    // The nearest hit, if any.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers, bool includeTriggers = true);

    // Whether colliders on layers a and b (0..31) pass through each other; symmetric.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // m/s^2; (0, -9.81, 0) by default.
    static Vector3 gravity();
    static void SetGravity(const Vector3& value);

    // Moves Bullet's copies of static colliders and kinematic bodies to their transforms now,
    // for queries made before the next step.
    static void SyncTransforms();
};

}  // namespace platform
