// Collision: what a component learns in OnCollisionEnter: the other collider and its body, the
// contact points and how hard the two met. Delivered after the physics step.
#pragma once

#include "platform/core/MathUtil.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};    // points from the other collider towards this one
    float separation = 0.0f; // negative when the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    static constexpr int kMaxContacts = 4;

    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or null when it is static
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;    // the other collider's transform
    // The other side's velocity minus this side's, just before they met (m/s).
    Vector3 relativeVelocity{0.0f};
    // The impulse the solver applied to this side in the step they met (N s).
    Vector3 impulse{0.0f};
    int contactCount = 0;
    ContactPoint contacts[kMaxContacts];
};

}  // namespace platform
