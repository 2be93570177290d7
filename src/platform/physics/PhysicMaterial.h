// PhysicMaterial: how a collider's surface grips and bounces. Two touching colliders combine
// their values by the stronger of their combine modes (Maximum > Multiply > Minimum > Average).
#pragma once

namespace platform {

enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
    // Friction while sliding, 0 (ice) .. 1 (rubber); Bullet uses one coefficient, this one.
    float dynamicFriction = 0.6f;
    // Kept for content symmetry; the solver grips with dynamicFriction.
    float staticFriction = 0.6f;
    // 0: no bounce, 1: bounces back at full speed.
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

}  // namespace platform
