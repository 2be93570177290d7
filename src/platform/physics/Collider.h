// Collider: the shape of a physics object. On an object with a Rigidbody, or below one, it is
// part of that body's shape; with no body above it, it is static and follows its transform.
// A trigger collider takes no part in contacts and reports overlaps instead. The transform's
// world scale is applied to the shape. Shape fields change through setters so the physics
// world can rebuild what depends on them.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/MathUtil.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsTag.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

class btCollisionShape;
class btCollisionObject;

namespace platform {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component, private TransformListener {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    // A trigger whose listeners care only about other triggers: it never meets static
    // colliders or bodies, so those pairs are dropped before any shape test. Off by default.
    bool overlapsTriggersOnly() const { return triggersOnly; }
    void SetOverlapsTriggersOnly(bool value);
    // Centre of the shape in the transform's local space.
    Vector3 center() const { return localCenter; }
    void SetCenter(const Vector3& value);
    const PhysicMaterial& material() const { return surface; }
    void SetMaterial(const PhysicMaterial& value);

    // The body this collider moves with (on its own object or the nearest parent), or null.
    Rigidbody* attachedRigidbody() const { return attached; }

protected:
    // The Bullet shape for this collider at a world scale of `scale` (absolute values).
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // Volume at `scale`, to weigh the parts of a body for its centre of mass.
    virtual float Volume(const Vector3& scale) const = 0;
    // Subclasses call this after changing a size.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void TransformMayHaveChanged() override;

    PhysicMaterial surface;
    Vector3 localCenter{0.0f};
    bool trigger = false;
    bool triggersOnly = false;

    // Kept by the physics world.
    PhysicsWorld* world = nullptr;
    Transform* ownTransform = nullptr;  // cached: read every step
    GameObject* ownObject = nullptr;
    Rigidbody* attached = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own Bullet object when static or a trigger
    std::unique_ptr<btCollisionObject> spareObject;  // the last one, kept for when it is built again
    PhysicsTag tag;
    Vector3 builtScale{0.0f};      // world scale the shape was built for
    Vector3 partPosition{0.0f};    // pose relative to the body's origin, when a part
    Quaternion partRotation = math::kIdentity;
    std::uint32_t serial = 0;      // creation order, orders contact pairs
    std::uint32_t seenChange = 0;  // transform change count last synced
    std::uint32_t seenHierarchy = 0;  // the hierarchy's change count when its body was found
    int seenLayer = -1;
    int registryIndex = -1;        // position in the world's collider list
    bool shapeDirty = true;
    bool pending = false;          // queued to be (re)attached
    bool movedAlone = false;       // a trigger moved apart from its body since the last step
    bool wokenAlone = false;       // listed among the world's triggers awake on their own
    bool reshaped = false;         // given a new shape in place since the last step
    bool listedMoved = false;      // on the world's list of colliders to look at before a step
};

}  // namespace platform
