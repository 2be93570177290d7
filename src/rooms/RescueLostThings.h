// RescueLostThings: nothing in a room is ever lost for good. Each frame it looks at every
// interactable of its room and sends home, the way a respawn does, any that has left the
// room's box: fallen below the floor, through a wall, out of the open front, into another
// room, or with a position or velocity that is no longer a number. Things a role holds
// (carried, worn, stored, captured, piled, in the dock) and things busy with an animation are
// left alone; the roles say so, so later holders opt out without a change here.
//
// It lives on the room's root; the box is in the room's local space (rooms stand unturned).
// The cost is a few comparisons per thing per frame, and nothing is allocated after Start.
#pragma once

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/RefList.h"

namespace platform {
class Transform;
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
    // IsLost for a room whose root stands at `origin` (worked out once per frame).
    bool IsLostFrom(const Interactable& thing, const platform::Vector3& origin) const;
    bool InBoxFrom(const platform::Vector3& world, const platform::Vector3& origin) const;
    void BringHome(Interactable& thing);

    platform::RefList<Interactable> watched;  // the room's things, characters apart
    RoomController* room = nullptr;           // on the same object; lists the room's characters
};
