// MonkeyRunner: plays a seeded monkey against a running game for a number of events, in fixed
// frames, drawing nothing, and checks the game's invariants after every frame. It stops at the
// first violation, writes a scene dump next to it and reports the seed, the event index, the
// invariant and what broke it. One invariant is the runner's own: after the warm-up, no frame
// allocates (checked only when the program counts its allocations).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

class Engine;
class IMonkeyTargetFinder;

struct MonkeyViolation {
    std::string invariant;  // which rule broke, in a few words
    std::string detail;     // what broke it: object, position, values
};

// The game's rules, checked after every frame.
class IMonkeyInvariants {
public:
    virtual ~IMonkeyInvariants() = default;
    // Whether the game is far enough along to be played and checked (its scene is in).
    virtual bool Ready(Engine& engine) = 0;
    // True when every rule holds; otherwise fills `out` with the first that does not.
    virtual bool Check(Engine& engine, MonkeyViolation& out) = 0;
};

struct MonkeyRunSettings {
    std::uint64_t events = 10000;
    std::uint32_t seed = 1;
    float deltaTime = 1.0f / 60.0f;  // seconds of game time per frame
    // Frames the game may take to become Ready before the run gives up.
    int maxStartFrames = 600;
    // Frames played before the allocation check begins: first uses of pools and buffers.
    int warmUpFrames = 1200;
    // The program's running count of heap allocations; null when it does not count them, and
    // then the allocation rule is skipped.
    std::uint64_t (*allocationCount)() = nullptr;
    // A running count of work that allocates by its nature (the settings written to a file);
    // a frame in which it grows is not held to the allocation rule. Null when there is none.
    std::uint64_t (*allocatingWorkCount)() = nullptr;
    // Where the scene dump of a violation goes (the current folder when empty).
    std::filesystem::path dumpFolder;
};

struct MonkeyReport {
    bool passed = false;
    std::uint64_t events = 0;   // events fed
    std::uint64_t frames = 0;   // frames played by the monkey
    double seconds = 0.0;       // wall-clock time of the monkey's frames
    bool allocationsChecked = false;
    std::string gesture;        // the gesture running at the violation
    MonkeyViolation violation;
    std::filesystem::path dump;  // written at a violation (empty if it could not be written)

    double eventsPerSecond() const { return seconds > 0.0 ? static_cast<double>(events) / seconds : 0.0; }
    // One line: the seed, the event index, the invariant, what broke it and the dump.
    std::string Describe(std::uint32_t seed) const;
};

class MonkeyRunner {
public:
    static MonkeyReport Run(Engine& engine, IMonkeyTargetFinder& targets, IMonkeyInvariants& invariants,
                            const MonkeyRunSettings& settings);
};

}  // namespace platform
