/*
 * Forwards each call to the physics world of the current engine, which World() looks up anew and
 * creates on first use. No state is kept here, so gravity and the layer matrix belong to that
 * engine's world.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {
PhysicsWorld& World() { return PhysicsWorld::Of(Engine::Current()); }
}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

int Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* buffer,
                     int capacity, int layerMask, bool includeTriggers) {
    return World().Raycast(origin, direction, maxDistance, buffer, capacity, layerMask, includeTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, bool includeTriggers) {
    // The world sorts hits by distance before copying, so a buffer of one receives the nearest; on
    // a miss `hit` keeps its old contents.
    return World().Raycast(origin, direction, maxDistance, &hit, 1, layerMask, includeTriggers) == 1;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return World().GetIgnoreLayerCollision(layerA, layerB); }
Vector3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(const Vector3& value) { World().SetGravity(value); }
// Raycast builds queued colliders but does not look for moved transforms, so a query straight
// after a move needs this call first.
void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace platform
