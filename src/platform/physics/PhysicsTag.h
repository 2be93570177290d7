// PhysicsTag: what the physics world needs to know about one Bullet object (the user pointer of
// every object it creates): who owns it, its layer for the collision matrix, the layers that a
// ray may hit on it, and how it takes part in contacts.
#pragma once

#include <cstdint>

namespace platform {

class Collider;
class Rigidbody;
struct PhysicMaterial;

struct PhysicsTag {
    Collider* collider = nullptr;  // a collider with its own Bullet object (static or trigger)
    Rigidbody* body = nullptr;     // the body that owns the object, or the trigger's body
    const PhysicMaterial* material = nullptr;
    int layer = 0;                 // 0..31, for the layer collision matrix
    std::uint32_t layerBits = 1;   // layers of every collider in the object, for ray masks
    bool isTrigger = false;
    bool triggersOnly = false;     // a trigger that meets other triggers only
    bool dynamic = false;          // moved by the solver (a non-kinematic body)
};

}  // namespace platform
