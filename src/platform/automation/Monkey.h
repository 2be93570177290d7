// Monkey: a seeded stream of random gestures, fed through the same input queue as the script
// runner: taps, drags, flings, presses of several fingers at once, bursts of taps on the room
// arrows and on the home button, back-key presses and pauses. The game says where its fingers
// may go (MonkeyTargets, found again at the start of every gesture), so whatever becomes
// draggable or tappable later is covered without changes here.
//
// An event is one thing fed to the game: a pointer sample (down, move, up, cancel), a back-key
// press, or one frame of a pause. The same seed and the same game give the same stream.
// Steady state allocates nothing: the planned steps and the target lists keep their capacity.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/core/Random.h"
#include "platform/input/InputQueue.h"

namespace platform {

class Engine;

// Screen points (pixels, origin bottom-left) where a finger may go for the next gesture.
struct MonkeyTargets {
    std::vector<Vector2> draggables;  // things a finger can pick up and carry
    std::vector<Vector2> tappables;   // things that answer a tap: doors, toys, buttons
    std::vector<Vector2> arrows;      // the room arrows
    std::vector<Vector2> home;        // the way back to the title
    Vector2 screen{1280.0f, 720.0f};  // the screen size, for points anywhere

    MonkeyTargets();
    void Clear();
};

// Fills the targets from the scene; called at the start of every gesture.
class IMonkeyTargetFinder {
public:
    virtual ~IMonkeyTargetFinder() = default;
    virtual void Find(Engine& engine, MonkeyTargets& out) = 0;
};

enum class MonkeyGesture { Tap, Drag, Fling, MultiPress, ArrowBurst, HomeBurst, BackKey, Pause };
const char* MonkeyGestureName(MonkeyGesture gesture);

class Monkey {
public:
    // Fingers the monkey uses: touch fingers 1..kMaxFingers.
    static constexpr int kMaxFingers = 4;

    explicit Monkey(std::uint32_t seed);

    // Feeds this frame's share of the running gesture into the engine's input queue, planning
    // the next gesture (from fresh targets) when the last one is done. Returns the events fed.
    int BeforeFrame(Engine& engine, IMonkeyTargetFinder& finder);

    std::uint64_t events() const { return eventCount; }
    MonkeyGesture gesture() const { return current; }
    // Fingers that are down now (each gesture lifts all it pressed before it ends).
    int fingersDown() const;

private:
    // One planned input, `frame` frames after the gesture began.
    struct Step {
        int frame = 0;
        int order = 0;  // keeps the planned order of steps that fall in the same frame
        bool backKey = false;
        bool idle = false;  // a frame of a pause: counts as an event, feeds nothing
        PointerSample sample;
    };

    void Plan(Engine& engine, IMonkeyTargetFinder& finder);
    MonkeyGesture PickGesture();
    void PlanTap(Vector2 at, int finger, int frame);
    void PlanStroke(Vector2 from, Vector2 to, int finger, int frame, int moves, int movesPerFrame, int hold);
    void PlanDrag(bool fling);
    void PlanMultiPress();
    void PlanBurst(const std::vector<Vector2>& points);
    void PlanBackKeys();
    void PlanPause();

    Vector2 Pick(const std::vector<Vector2>& points);
    Vector2 Anywhere();
    Vector2 GrabPoint();
    Vector2 TapPoint();
    void Add(int frame, int finger, PointerPhase phase, Vector2 at);
    void AddStep(Step step);

    Random random;
    MonkeyTargets targets;
    std::vector<Step> steps;  // the running gesture, in frame order
    std::size_t nextStep = 0;
    int frameInGesture = 0;
    MonkeyGesture current = MonkeyGesture::Pause;
    std::uint64_t eventCount = 0;
    bool down[kMaxFingers + 1]{};
};

}  // namespace platform
