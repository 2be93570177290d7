// Rigidbody: puts its object under physics. A dynamic body is moved by gravity, forces and
// contacts and writes its pose to its transform after each step; a kinematic body ignores
// them and follows its transform, pushing dynamic bodies aside. Its shape is made of the
// enabled, non-trigger colliders on its object and children (children with a body of their
// own belong to that one). Units: metres, seconds, kilograms, radians.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/physics/PhysicsTag.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

class btRigidBody;
class btCompoundShape;

namespace platform {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force = 0,           // newtons, applied over the next step: dv = F / m x dt
    Acceleration = 5,    // m/s^2 over the next step, whatever the mass: dv = a x dt
    Impulse = 1,         // newton-seconds, at once: dv = J / m
    VelocityChange = 2,  // m/s, at once, whatever the mass
};

// Axes the solver may not move or turn the body along (bit flags).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody final : public Component, private TransformListener {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Kilograms; 1 by default.
    float mass() const { return bodyMass; }
    void SetMass(float value);
    bool useGravity() const { return gravityOn; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool value);

    // Linear velocity, m/s (a kinematic body reports how fast its transform moved it).
    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    // Angular velocity, radians/s about world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    // Air resistance: each step the velocity is divided by (1 + drag x dt); 0 by default.
    float drag() const { return linearDrag; }
    void SetDrag(float value);
    float angularDrag() const { return rotationalDrag; }
    void SetAngularDrag(float value);
    RigidbodyConstraints constraints() const { return frozen; }
    void SetConstraints(RigidbodyConstraints value);

    // The fastest the body may move, m/s (unlimited by default). Applied after contacts are
    // solved and before the body moves, so no single step carries it farther than this allows.
    float maxSpeed() const { return speedLimit; }
    void SetMaxSpeed(float value);
    // Continuous collision (on by default): a body that would move farther in one step than
    // the smaller half of its shape is swept there as a ball of that size, and stops where the
    // ball first meets a solid, so small fast things cannot skip through thin walls.
    bool continuousCollision() const { return sweeping; }
    void SetContinuousCollision(bool value);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // A body at rest for a while sleeps: it costs nothing until something touches or moves it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // The colliders that make up the body's shape, in the order they were attached.
    const std::vector<Collider*>& colliders() const { return parts; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Applies mass, gravity, damping, freezing and the sweep to the Bullet body.
    void ApplySettings();
    // Sizes the continuous collision sweep to the body's current shape.
    void ApplySweep();
    void TransformMayHaveChanged() override;
    // Tells the world the Bullet body may be awake now (see PhysicsWorld::NoteAwake).
    void NoteAwake();

    float bodyMass = 1.0f;
    float linearDrag = 0.0f;
    float rotationalDrag = 0.05f;
    RigidbodyConstraints frozen = RigidbodyConstraints::None;
    float speedLimit = std::numeric_limits<float>::infinity();
    bool sweeping = true;
    bool gravityOn = true;
    bool kinematic = false;

    // Kept by the physics world.
    PhysicsWorld* world = nullptr;
    Transform* ownTransform = nullptr;  // cached: read every step
    GameObject* ownObject = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> parts;
    std::vector<Collider*> triggers;  // trigger colliders riding on the body, moved with it
    PhysicsTag tag;
    Vector3 localInertia{1.0f};
    Vector3 centerOffset{0.0f};  // centre of mass relative to the transform, in its axes
    Vector3 preStepVelocity{0.0f};
    std::uint32_t seenChange = 0;
    int seenLayer = -1;
    int registryIndex = -1;
    bool inWorld = false;
    bool pending = false;      // queued for a shape rebuild
    bool awakeLastStep = false;
    bool mayHaveMoved = true;  // its transform or layer may have changed since the last poll
    // On the world's short lists (see PhysicsWorld): awake or just woken, fell asleep in the
    // last step, transform told of a change, triggers left awake.
    bool listedAwake = false;
    bool listedDozed = false;
    bool listedMoved = false;
    bool listedTriggers = false;
    std::uint32_t visit = 0;  // the world's pass that last took it, so a pass takes it once
};

}  // namespace platform
