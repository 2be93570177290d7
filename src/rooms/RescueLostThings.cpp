#include "rooms/RescueLostThings.h"

#include <cmath>
#include <vector>

#include "characters/Character.h"
#include "core/RoomController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

// Rooms stand this far apart along X, each centred on a multiple of it.
constexpr float kRoomSpacing = 9.5f;

bool Finite(const platform::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void RescueLostThings::Start() {
    room = GetComponent<RoomController>();
    if (!InteractablesGroup) return;
    std::vector<Interactable*> found;
    InteractablesGroup->gameObject()->GetComponentsInChildren<Interactable>(found, true);
    watched.Reserve(found.size());
    // Characters move between rooms: each room looks after those listed in it now.
    for (Interactable* thing : found)
        if (!thing->InteractableCharacter) watched.Add(thing);
}

bool RescueLostThings::InBox(const platform::Vector3& world) const { return InBoxFrom(world, transform()->position()); }

bool RescueLostThings::InBoxFrom(const platform::Vector3& world, const platform::Vector3& origin) const {
    const platform::Vector3 p = world - origin;
    return p.x >= boxMin.x && p.x <= boxMax.x && p.y >= boxMin.y && p.y <= boxMax.y && p.z >= boxMin.z &&
           p.z <= boxMax.z;
}

bool RescueLostThings::IsLost(const Interactable& thing) const { return IsLostFrom(thing, transform()->position()); }

bool RescueLostThings::IsLostFrom(const Interactable& thing, const platform::Vector3& origin) const {
    // Only what can be carried has a home to go back to.
    if (!thing.DragAndDrop) return false;
    // Where it is first: nearly everything is at home, and the roles' questions cost more.
    const platform::Vector3 position = thing.transform()->position();
    const bool away = !Finite(position) || !InBoxFrom(position, origin) || (thing.Rigidbody && !Finite(thing.Rigidbody->velocity()));
    if (!away) return false;
    return thing.gameObject()->activeInHierarchy() && !thing.GetBusy() && !thing.IsHeldElsewhere();
}

void RescueLostThings::Update() {
    // A rescue deactivates and reactivates the thing, which changes no list here; nor does it
    // move the room.
    const platform::Vector3 origin = transform()->position();
    for (Interactable* thing : watched)
        if (IsLostFrom(*thing, origin)) BringHome(*thing);
    if (!room) return;
    for (Character* character : room->RoomCharacters)
        if (Interactable* thing = character->interactable; thing && IsLostFrom(*thing, origin)) BringHome(*thing);
}

void RescueLostThings::BringHome(Interactable& thing) {
    ++rescued;
    // Upright, facing the way it faced: a thing (or a character) never comes back lying down.
    platform::Transform* root = thing.transform();
    const platform::Vector3 euler = root->eulerAngles();
    root->SetRotation(std::isfinite(euler.y) ? platform::math::Euler(0.0f, euler.y, 0.0f)
                                             : platform::math::kIdentity);
    // A character comes back to its own place in the room it lives in now, wherever it
    // started: the same spot, as seen from this room's middle.
    if (thing.InteractableCharacter) {
        const float roomX = transform()->position().x;
        const float startRoomX = std::round(thing.initialPosition.x / kRoomSpacing) * kRoomSpacing;
        thing.initialPosition.x += roomX - startRoomX;
    }
    // A body whose motion is no longer a number is rebuilt: the physics engine would carry the
    // bad numbers into the next steps and its neighbours. Rare, so the rebuild's allocation is
    // no concern.
    if (platform::Rigidbody* body = thing.Rigidbody;
        !Finite(root->position()) || (body && (!Finite(body->velocity()) || !Finite(body->angularVelocity())))) {
        thing.DieAndRespawn();
        return;
    }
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
