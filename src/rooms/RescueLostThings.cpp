#include "rooms/RescueLostThings.h"

#include <cmath>
#include <vector>

#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

bool Finite(const platform::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void RescueLostThings::Start() {
    if (!InteractablesGroup) return;
    std::vector<Interactable*> found;
    InteractablesGroup->gameObject()->GetComponentsInChildren<Interactable>(found, true);
    watched.Reserve(found.size());
    for (Interactable* thing : found) watched.Add(thing);
    // UNBUILT(characters): a character that joins or leaves the room is watched by its new room.
}

bool RescueLostThings::InBox(const platform::Vector3& world) const {
    const platform::Vector3 p = world - transform()->position();
    return p.x >= boxMin.x && p.x <= boxMax.x && p.y >= boxMin.y && p.y <= boxMax.y && p.z >= boxMin.z &&
           p.z <= boxMax.z;
}

bool RescueLostThings::IsLost(const Interactable& thing) const {
    if (!thing.gameObject()->activeInHierarchy() || thing.GetBusy() || thing.IsHeldElsewhere()) return false;
    // Only what can be carried has a home to go back to.
    if (!thing.DragAndDrop) return false;
    const platform::Vector3 position = thing.transform()->position();
    if (!Finite(position) || !InBox(position)) return true;
    return thing.Rigidbody && !Finite(thing.Rigidbody->velocity());
}

void RescueLostThings::Update() {
    // A rescue deactivates and reactivates the thing, which changes no list here.
    for (Interactable* thing : watched)
        if (IsLost(*thing)) BringHome(*thing);
}

void RescueLostThings::BringHome(Interactable& thing) {
    ++rescued;
    // Upright, facing the way it faced: a thing (or a character) never comes back lying down.
    platform::Transform* root = thing.transform();
    const platform::Vector3 euler = root->eulerAngles();
    root->SetRotation(std::isfinite(euler.y) ? platform::math::Euler(0.0f, euler.y, 0.0f)
                                             : platform::math::kIdentity);
    // UNBUILT(characters): a character comes back to its place in the room it is in now.
    // As a respawn, but without dying first: switching the body to kinematic and the object off
    // and on would rebuild its physics, which allocates. Busy and still instead, then home
    // with a grow; gravity, a solid surface and freedom come back when the grow ends.
    thing.SetBusy(true);
    if (platform::Rigidbody* body = thing.Rigidbody) {
        body->SetUseGravity(false);
        body->SetVelocity(platform::Vector3(0.0f));
        body->SetAngularVelocity(platform::Vector3(0.0f));
    }
    thing.Respawn();
}

void RescueLostThings::Inspect(platform::FieldReport& out) const {
    out.Field("rescued", rescued);
    out.Field("watched", static_cast<int>(watched.Stored()));
}
