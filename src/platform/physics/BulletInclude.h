// BulletInclude: the one place our code includes Bullet, with its own warnings silenced (its
// headers trip -Wshadow and -Wpedantic). Only physics .cpp files include this; public headers
// forward-declare the few Bullet types they name.
#pragma once

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wshadow=local"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAlignedAllocator.h>
#pragma GCC diagnostic pop

#include "platform/core/MathUtil.h"

namespace platform::bullet {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// How far our shapes' bounds reach past the shapes. Bullet keeps a body part's contact with
// another shape only while their bounds overlap, tested exactly: a thing resting on the floor
// lost its contact whenever the solver lifted it level with the surface, fell for a step and
// began its rest again, and its pile never slept. With this slack the contact stays while the
// two touch.
inline constexpr btScalar kBoundsSlack = 0.01f;

// A Bullet shape whose bounds have that slack; the shape itself, and so its contacts, are the
// same.
template <class Shape>
struct SlackBounds final : Shape {
    using Shape::Shape;
    void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override {
        Shape::getAabb(pose, low, high);
        const btVector3 slack(kBoundsSlack, kBoundsSlack, kBoundsSlack);
        low -= slack;
        high += slack;
    }
};

}  // namespace platform::bullet
