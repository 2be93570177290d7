// HouseInvariants: the rules the house keeps whatever a child does, checked by the monkey after
// every frame:
//  - every interactable has a finite position inside its room's box (the room's floor area
//    and height, with a margin), unless it is on its way home (busy while a tween moves it);
//  - no busy flag is held longer than any animation that sets one (kMaxBusySeconds): the
//    interactables' flags every frame, the props' own flags (any bool state field whose name
//    ends in "Busy"/"busy") twice a second;
//  - whenever no room change runs (nothing tweens the camera), the camera stands at the
//    position of the room in view;
//  - pools stay balanced: nothing of the play is made or destroyed while the game runs (scene
//    objects, interactables, sound sources, particle systems), every sound-kit channel keeps
//    its sources, and no particle system holds more particles than its pool.
// The room's box is given by the house (HouseBounds), in room-local units.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/automation/MonkeyRunner.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Ref.h"

namespace platform {
class Component;
class Engine;
}  // namespace platform

class Interactable;
class RoomController;

// A room's inside in its own local space, and how far outside it a thing may be and still
// count as in the room (resting on a sill, sticking through a wall a little).
struct HouseBounds {
    float left = 0.0f;
    float right = 0.0f;
    float floor = 0.0f;
    float ceiling = 0.0f;
    float front = 0.0f;
    float back = 0.0f;
    float margin = 0.5f;
};

class HouseInvariants : public platform::IMonkeyInvariants {
public:
    // Longer than any animation of the game that holds a busy flag, in seconds.
    static constexpr float kMaxBusySeconds = 10.0f;
    // How far the camera may be from its room's position at rest (scene units).
    static constexpr float kCameraTolerance = 1e-3f;
    // Frames between two checks of the props' busy flags and of the pools.
    static constexpr int kSlowCheckFrames = 30;

    explicit HouseInvariants(const HouseBounds& bounds);

    // A running count of the game's work that allocates by its nature, for the monkey's
    // allocation rule: the settings written to a file, and components waking for the first
    // time (a pooled thing used for the first time, say).
    static std::uint64_t AllocatingWork();

    bool Ready(platform::Engine& engine) override;
    bool Check(platform::Engine& engine, platform::MonkeyViolation& out) override;

private:
    struct TrackedInteractable {
        platform::Ref<Interactable> interactable;
        float busySince = -1.0f;  // game time the flag was seen set; < 0 while clear
    };
    struct TrackedFlag {
        platform::Ref<platform::Component> component;
        std::string field;
        float busySince = -1.0f;
    };
    struct PoolCounts {
        std::size_t objects = 0;
        std::size_t interactables = 0;
        std::size_t soundSources = 0;
        std::size_t particleSystems = 0;
        std::size_t musicChannel = 0;
        std::size_t sfxChannel = 0;
        std::size_t voiceChannel = 0;
    };

    void TakeBaseline(platform::Engine& engine);
    bool CheckInteractables(float now, platform::MonkeyViolation& out);
    bool CheckCamera(platform::MonkeyViolation& out) const;
    bool CheckPropFlags(float now, platform::MonkeyViolation& out);
    bool CheckPools(platform::Engine& engine, platform::MonkeyViolation& out);
    bool InRoomBox(const platform::Vector3& position, const RoomController& room) const;
    PoolCounts Count(platform::Engine& engine);

    HouseBounds bounds;
    bool baselineTaken = false;
    int frame = 0;
    PoolCounts baseline;
    std::vector<TrackedInteractable> interactables;
    std::vector<TrackedFlag> flags;
    // Scratch for counting, reused.
    std::vector<Interactable*> foundInteractables;
};
