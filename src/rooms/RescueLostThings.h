// RescueLostThings: nothing in a room is ever lost for good. Each frame it looks at the
// interactables of its room and sends home, the way a respawn does, any that has left the
// room's box: fallen below the floor, through a wall, out of the open front, into another
// room, or with a position or velocity that is no longer a number. Things a role holds
// (carried, worn, stored, captured, piled, in the dock) and things busy with an animation are
// left alone; the roles say so, so later holders opt out without a change here.
//
// It lives on the room's root; the box is in the room's local space (rooms stand unturned).
// Nearly every thing rests at home asleep, so a frame looks only at those that may have become
// lost since their last look: things whose transform told of a change, things whose body is
// awake, and things found away or without a drag role last time (excused then, maybe not now).
// Those are looked at in the room's list order, so the things rescued, and the frame each is
// rescued in, are those of a look at every thing every frame. Nothing is allocated after Start.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace platform {
class Rigidbody;
}

class Interactable;
class RoomController;

class RescueLostThings : public platform::Component {
public:
    // Scene settings: the room's box, room-local, and the group whose interactables belong to
    // the room (every interactable below it when Start runs).
    platform::Vector3 boxMin{-4.75f, -0.25f, -3.25f};
    platform::Vector3 boxMax{4.75f, 3.85f, 3.3f};
    platform::Transform* InteractablesGroup = nullptr;

    // How many things came home so far.
    int rescued = 0;

    // Whether a world point lies inside the room's box.
    bool InBox(const platform::Vector3& world) const;
    // Whether `thing` is lost: free (not held, not busy, active) and out of the box or broken.
    bool IsLost(const Interactable& thing) const;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
    void Update() override;

private:
    // Hears of one watched thing's transform changes and marks the thing for a look.
    class Watch final : public platform::TransformListener {
    public:
        void TransformMayHaveChanged() override;
        RescueLostThings* owner = nullptr;
        std::uint32_t index = 0;
    };

    // IsLost for a room whose root stands at `origin` (worked out once per frame).
    bool IsLostFrom(const Interactable& thing, const platform::Vector3& origin) const;
    bool InBoxFrom(const platform::Vector3& world, const platform::Vector3& origin) const;
    void BringHome(Interactable& thing);

    // Marks everything for a look when the room or its box moved since the last frame.
    void LookAgainIfTheBoxMoved(const platform::Vector3& origin);
    void MarkAwakeBodies();
    // Looks at the marked things in list order; a thing marked meanwhile further on is looked
    // at in this pass too, one already passed in the next frame, as a walk over all would.
    void LookAtMarked(const platform::Vector3& origin);
    void Look(std::size_t index, const platform::Vector3& origin);
    void Mark(std::size_t index) { toLook[index / 64] |= std::uint64_t{1} << (index % 64); }

    // The room's things, characters apart, in list order, and the listener on each one's
    // transform.
    std::vector<platform::Ref<Interactable>> watched;
    // The things with a body, by body (several things may share one), for the world's list
    // of awake bodies.
    struct BodyEntry {
        const platform::Rigidbody* body;
        std::uint32_t index;
    };
    std::vector<BodyEntry> bodyIndex;
    std::unique_ptr<Watch[]> watches;
    // Bits by list index: marked for a look this frame, and looked at every frame (away from
    // home, or without a drag role, at the last look).
    std::vector<std::uint64_t> toLook;
    std::vector<std::uint64_t> everyFrame;
    // The room's place and box at the last look: a change means a look at everything.
    platform::Vector3 seenOrigin{0.0f};
    platform::Vector3 seenBoxMin{0.0f};
    platform::Vector3 seenBoxMax{0.0f};
    RoomController* room = nullptr;  // on the same object; lists the room's characters
};
