#include "rooms/RescueLostThings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "characters/Character.h"
#include "core/RoomController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

// Rooms stand this far apart along X, each centred on a multiple of it.
constexpr float kRoomSpacing = 9.5f;
constexpr std::size_t kWordBits = 64;

bool Finite(const platform::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One bit per watched thing, by its place in the list.
void SetBit(std::vector<std::uint64_t>& bits, std::size_t index) {
    bits[index / kWordBits] |= std::uint64_t{1} << (index % kWordBits);
}
void ClearBit(std::vector<std::uint64_t>& bits, std::size_t index) {
    bits[index / kWordBits] &= ~(std::uint64_t{1} << (index % kWordBits));
}

}  // namespace

void RescueLostThings::Watch::TransformMayHaveChanged() { owner->Mark(index); }

void RescueLostThings::Start() {
    room = GetComponent<RoomController>();
    if (!InteractablesGroup) return;
    std::vector<Interactable*> found;
    InteractablesGroup->gameObject()->GetComponentsInChildren<Interactable>(found, true);
    // Characters move between rooms: each room looks after those listed in it now.
    std::erase_if(found, [](const Interactable* thing) { return thing->InteractableCharacter != nullptr; });
    watched.reserve(found.size());
    bodyIndex.reserve(found.size());
    watches = std::make_unique<Watch[]>(found.size());
    const std::size_t words = (found.size() + kWordBits - 1) / kWordBits;
    toLook.assign(words, 0);
    everyFrame.assign(words, 0);
    for (std::size_t i = 0; i < found.size(); ++i) {
        watched.emplace_back(found[i]);
        watches[i].owner = this;
        watches[i].index = static_cast<std::uint32_t>(i);
        found[i]->transform()->AddListener(&watches[i]);
        if (found[i]->Rigidbody) bodyIndex.push_back(BodyEntry{found[i]->Rigidbody, static_cast<std::uint32_t>(i)});
        Mark(i);  // the first frame looks at everything
    }
    std::sort(bodyIndex.begin(), bodyIndex.end(), [](const BodyEntry& x, const BodyEntry& y) {
        return std::less<const platform::Rigidbody*>{}(x.body, y.body) || (x.body == y.body && x.index < y.index);
    });
    seenOrigin = transform()->position();
    seenBoxMin = boxMin;
    seenBoxMax = boxMax;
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
    LookAgainIfTheBoxMoved(origin);
    MarkAwakeBodies();
    LookAtMarked(origin);
    if (!room) return;
    for (Character* character : room->RoomCharacters)
        if (Interactable* thing = character->interactable; thing && IsLostFrom(*thing, origin)) BringHome(*thing);
}

void RescueLostThings::LookAgainIfTheBoxMoved(const platform::Vector3& origin) {
    if (origin == seenOrigin && boxMin == seenBoxMin && boxMax == seenBoxMax) return;
    seenOrigin = origin;
    seenBoxMin = boxMin;
    seenBoxMax = boxMax;
    for (std::size_t i = 0; i < watched.size(); ++i) Mark(i);
}

void RescueLostThings::MarkAwakeBodies() {
    // A body's speed changes only while it is awake, and a sleeping one stands still, so the
    // transform tells of every move and only awake bodies need asking about their speed. The
    // physics world lists the bodies that may be awake, a few dozen of the house's hundreds;
    // each is looked up among the room's. A body leaves the world only with its thing switched
    // off, which is never rescued, and is listed again the moment it is back. A thing whose
    // transform has died is gone, and so is its body.
    if (bodyIndex.empty()) return;
    const auto byBody = [](const BodyEntry& entry, const platform::Rigidbody* body) {
        return std::less<const platform::Rigidbody*>{}(entry.body, body);
    };
    for (const platform::Rigidbody* body : platform::PhysicsWorld::Of(platform::Engine::Current()).BodiesThatMayBeAwake()) {
        if (body->IsSleeping()) continue;
        for (auto it = std::lower_bound(bodyIndex.begin(), bodyIndex.end(), body, byBody);
             it != bodyIndex.end() && it->body == body; ++it)
            if (watches[it->index].listenedTransform()) Mark(it->index);
    }
}

void RescueLostThings::LookAtMarked(const platform::Vector3& origin) {
    for (std::size_t w = 0; w < toLook.size(); ++w) toLook[w] |= everyFrame[w];
    for (std::size_t w = 0; w < toLook.size(); ++w) {
        std::uint64_t passed = 0;  // bits of this word at or below the last one looked at
        while (const std::uint64_t open = toLook[w] & ~passed) {
            const int bit = std::countr_zero(open);
            const std::uint64_t mask = std::uint64_t{1} << bit;
            passed |= mask | (mask - 1);
            toLook[w] &= ~mask;
            Look(w * kWordBits + static_cast<std::size_t>(bit), origin);
        }
    }
}

void RescueLostThings::Look(std::size_t index, const platform::Vector3& origin) {
    Interactable* thing = watched[index].Get();
    if (!thing) {
        ClearBit(everyFrame, index);
        return;
    }
    // Read even when the answer does not need it: the transform tells of the next change only
    // once its pose has been read since the last.
    const platform::Vector3 position = thing->transform()->position();
    const bool atHome = thing->DragAndDrop && Finite(position) && InBoxFrom(position, origin) &&
                        !(thing->Rigidbody && !Finite(thing->Rigidbody->velocity()));
    if (atHome) {
        ClearBit(everyFrame, index);
        return;
    }
    // Away (or without a drag role yet): asked again every frame until found at home, since
    // what excuses it now (a holder, a busy animation, being switched off) may end unseen.
    SetBit(everyFrame, index);
    if (IsLostFrom(*thing, origin)) BringHome(*thing);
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
    out.Field("watched", static_cast<int>(watched.size()));
}
