/*
 * Switches a pooled thing between free and held by flipping its busy flag, kinematic state and
 * surface trigger together; each function reverses the other's three settings.
 */
#include "rooms/PooledInteractable.h"

#include "interaction/Interactable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace pooled {

void HandOut(Interactable& thing) {
    thing.SetBusy(false);
    if (platform::Rigidbody* body = thing.Rigidbody) {
        // Kinematic goes off first, since the velocities set next would not take on a kinematic
        // body.
        body->SetIsKinematic(false);
        body->SetVelocity(platform::Vector3(0.0f));
        body->SetAngularVelocity(platform::Vector3(0.0f));
    }
    if (thing.SurfaceCollider) thing.SurfaceCollider->SetIsTrigger(false);
}

void PutBack(Interactable& thing) {
    thing.SetBusy(true);
    if (platform::Rigidbody* body = thing.Rigidbody) {
        // At rest before kinematic: a kinematic body takes no velocity.
        body->SetVelocity(platform::Vector3(0.0f));
        body->SetAngularVelocity(platform::Vector3(0.0f));
        body->SetIsKinematic(true);
    }
    if (thing.SurfaceCollider) thing.SurfaceCollider->SetIsTrigger(true);
    // A tween left running would go on changing the thing, or its View, after it is put back.
    platform::Tween::Kill(thing.transform());
    if (thing.View) platform::Tween::Kill(thing.View->transform());
}

}  // namespace pooled
