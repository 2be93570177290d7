#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletInclude.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {
// Sleep once slower than these for two seconds (m/s, rad/s): slow enough that a ball a child
// rolled gently keeps rolling.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Our drag divides the velocity by (1 + drag x dt) each step; Bullet multiplies it by
// (1 - damping)^dt. The same per-step factor at the fixed step gives the damping.
float DampingFor(float drag, float dt) {
    if (drag <= 0.0f) return 0.0f;
    const float perStep = 1.0f / (1.0f + drag * dt);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

btVector3 FreeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return btVector3(HasFlag(c, x) ? 0.0f : 1.0f, HasFlag(c, y) ? 0.0f : 1.0f, HasFlag(c, z) ? 0.0f : 1.0f);
}
}  // namespace

// A body's colliders come and go as things are stored, piled and taken (a surface switched off
// and on): room for a few, so that allocates nothing while playing.
constexpr std::size_t kTypicalColliders = 4;

Rigidbody::Rigidbody() {
    parts.reserve(kTypicalColliders);
    triggers.reserve(kTypicalColliders);
}
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float value) {
    bodyMass = std::max(1e-4f, value);
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool value) {
    gravityOn = value;
    ApplySettings();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    if (world) world->BodyModeChanged(this);
}

void Rigidbody::SetDrag(float value) {
    linearDrag = std::max(0.0f, value);
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float value) {
    rotationalDrag = std::max(0.0f, value);
    ApplySettings();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    frozen = value;
    ApplySettings();
}

void Rigidbody::SetMaxSpeed(float value) { speedLimit = std::max(0.0f, value); }

void Rigidbody::SetContinuousCollision(bool value) {
    sweeping = value;
    ApplySettings();
}

void Rigidbody::ApplySettings() {
    if (!body) return;
    using RC = RigidbodyConstraints;
    const float dt = world ? world->fixedDeltaTime() : 1.0f / 60.0f;
    if (kinematic) {
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        body->setCollisionFlags((body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(bodyMass, bullet::ToBt(localInertia) * bodyMass);
    }
    body->updateInertiaTensor();
    if (gravityOn) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(bullet::ToBt(world ? world->gravity() : Vector3(0, -9.81f, 0)));
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    body->setDamping(DampingFor(linearDrag, dt), DampingFor(rotationalDrag, dt));
    body->setLinearFactor(FreeAxes(frozen, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
    body->setAngularFactor(FreeAxes(frozen, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
    body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    ApplySweep();
    tag.dynamic = !kinematic;
}

void Rigidbody::ApplySweep() {
    const btCollisionShape* shape = body->getCollisionShape();
    float radius = 0.0f;
    if (sweeping && !kinematic && shape && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE) {
        // Bullet's bounds of our shapes are their true extents and the slack (a compound's join
        // its parts').
        btVector3 lo;
        btVector3 hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        radius = std::max(0.0f, std::min({half.x(), half.y(), half.z()}) - bullet::kBoundsSlack);
    }
    // A threshold of zero switches Bullet's sweep off.
    body->setCcdMotionThreshold(radius);
    body->setCcdSweptSphereRadius(radius);
}

Vector3 Rigidbody::velocity() const { return body ? bullet::FromBt(body->getLinearVelocity()) : Vector3(0.0f); }

void Rigidbody::SetVelocity(const Vector3& value) {
    if (!body || kinematic) return;
    body->setLinearVelocity(bullet::ToBt(value) * body->getLinearFactor());
    body->activate(true);
    NoteAwake();
}

Vector3 Rigidbody::angularVelocity() const { return body ? bullet::FromBt(body->getAngularVelocity()) : Vector3(0.0f); }

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    if (!body || kinematic) return;
    body->setAngularVelocity(bullet::ToBt(value) * body->getAngularFactor());
    body->activate(true);
    NoteAwake();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!body || kinematic) return;
    const btVector3 f = bullet::ToBt(force);
    switch (mode) {
        // Bullet clears applied forces after every step, so a force acts for one step.
        case ForceMode::Force: body->applyCentralForce(f); break;
        case ForceMode::Acceleration: body->applyCentralForce(f * bodyMass); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
            break;
    }
    body->activate(true);
    NoteAwake();
}

bool Rigidbody::IsSleeping() const { return body && body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
    if (!body) return;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
    NoteAwake();  // the world reads its new speed before the next step
}

void Rigidbody::WakeUp() {
    if (!body) return;
    body->activate(true);
    NoteAwake();
}

void Rigidbody::NoteAwake() {
    if (world) world->NoteAwake(this);
}

void Rigidbody::TransformMayHaveChanged() {
    mayHaveMoved = true;
    if (world && !listedMoved) world->BodyMayHaveMoved(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(Engine::Current()).AddBody(this); }

void Rigidbody::OnDisable() {
    if (world) world->RemoveBody(this);
}

}  // namespace platform
