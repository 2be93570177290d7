#include "platform/physics/Collider.h"

#include "platform/physics/BulletInclude.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace platform {

Collider::Collider() = default;

// The world removed our Bullet object in OnDisable; the shape may still be referenced by a
// body's compound that is rebuilt before its next use.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    if (world) world->ColliderChanged(this, true);
}

void Collider::SetOverlapsTriggersOnly(bool value) {
    if (triggersOnly == value) return;
    triggersOnly = value;
    // Rebuilt, its pairs are filtered again; the ones that no longer pass end at the next step.
    if (world) world->ColliderChanged(this, false);
}

void Collider::SetCenter(const Vector3& value) {
    localCenter = value;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& value) {
    surface = value;
    if (world) world->ColliderChanged(this, false);
}

void Collider::ShapeChanged() {
    shapeDirty = true;
    if (world) world->ColliderChanged(this, false);
}

void Collider::TransformMayHaveChanged() {
    if (world) world->ColliderMayHaveMoved(this);
}

void Collider::OnEnable() { PhysicsWorld::Of(Engine::Current()).AddCollider(this); }

void Collider::OnDisable() {
    if (world) world->RemoveCollider(this);
}

}  // namespace platform
