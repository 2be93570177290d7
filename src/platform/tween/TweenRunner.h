// TweenRunner: the engine module that owns every tween and sequence and advances them in the
// engine's tween phase (after routines, before LateUpdate) with the scaled frame time, or the
// unscaled one for tweens that ask for it.
//
// Tweens live in pooled slots (blocks that never move, so callbacks may start or kill tweens
// at any moment); a TweenId names a slot and its generation, and every call with a stale id is
// a harmless no-op. Paths and sequence timelines come from pools too, and callbacks and
// getters/setters are inline callables, so once the pools have grown to the peak number of
// tweens, starting and finishing tweens allocates nothing.
//
// Game code uses the Tween and Sequence handles (Tween.h, Sequence.h) rather than this class.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/scene/Transform.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class Engine;

enum class TweenEvent : std::uint8_t { Start, Loop, Complete, Kill, Update };

class TweenRunner final : public EngineModule {
public:
    // The engine's runner, added on first use.
    static TweenRunner& Of(Engine& engine);
    // The current engine's runner, or null when there is none yet.
    static TweenRunner* Find();

    TweenRunner();
    ~TweenRunner() override;

    void OnTweens(float deltaTime, float unscaledDeltaTime) override;

    // Handle operations; all are no-ops (or read as empty) for a dead id.
    bool IsActive(TweenId id) const;
    bool IsPlaying(TweenId id) const;
    float Elapsed(TweenId id, bool includeLoops) const;
    float Duration(TweenId id, bool includeLoops) const;
    int CompletedLoops(TweenId id) const;
    void SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period);
    void SetDelay(TweenId id, float seconds);
    void SetLoops(TweenId id, int loops, LoopType type);
    void SetRelative(TweenId id, bool relative);
    void SetUnscaledTime(TweenId id, bool unscaled);
    void SetTarget(TweenId id, const TweenTarget& target);
    void SetOwner(TweenId id, Object* owner);
    void SetCallback(TweenId id, TweenEvent event, TweenCallback fn);
    void Pause(TweenId id);
    void Play(TweenId id);
    // Kills a tween or sequence (on-kill runs); with `complete` it first jumps to its end.
    void Kill(TweenId id, bool complete);
    // Jumps to the end (the end of the current loop when it loops forever), runs on-complete
    // and on-kill, and recycles it.
    void Complete(TweenId id);

    // Kills every running tween and sequence whose target is `target`; returns how many.
    int KillTarget(const TweenTarget& target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const TweenTarget& target) const;
    // Tweens and sequences alive at top level (not counting those inside sequences).
    int ActiveCount() const;
    // Slots created so far (the pool's size; it only grows to the peak in use).
    std::size_t PoolSize() const { return slotCount; }

    // Sequence building; only before the sequence's first update.
    TweenId CreateSequence();
    enum class Placement : std::uint8_t { Append, Join, Insert };
    bool SequenceAdd(TweenId sequence, TweenId child, Placement placement, float at);
    void SequenceAppendInterval(TweenId sequence, float seconds);
    void SequenceAddCallback(TweenId sequence, Placement placement, float at, TweenCallback fn);

private:
    friend class Tween;

    // The kinds that move a transform come first (see MovesTransform).
    enum class Kind : std::uint8_t {
        Position, PositionAxis, Jump, Scale, Rotation, Path, Float, Vector3, Color, Alpha, Callback, Sequence,
    };

    // One slot. The fields an update reads come first, so that a tween in the middle of a loop
    // touches the first two cache lines only.
    struct alignas(64) Core {
        std::uint32_t generation = 0;
        bool live = false;
        Kind kind = Kind::Float;
        Ease ease = kDefaultEase;
        LoopType loopType = LoopType::Restart;
        bool paused = false;
        bool started = false;
        bool finished = false;
        bool lost = false;               // the target died: stop without callbacks
        bool recapture = false;          // read the start value again (incremental sequences)
        bool unscaled = false;
        bool watched = false;            // something that may die (target, owner, transform) is checked each update
        std::uint8_t hookMask = 0;
        TweenId parent;                  // the owning sequence, if any
        std::int32_t loops = 1;          // -1 = forever
        std::int32_t completedLoops = 0;
        float overshoot = kDefaultOvershoot;
        float period = 0.0f;
        double duration = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;            // seconds since the tween began, its delay included
        Vector4 from{0.0f};
        Vector4 to{0.0f};
        // Read by some kinds only, or when set up, started or looked up.
        RotateMode rotateMode = RotateMode::Fast;
        std::uint8_t axis = 0;
        bool local = false;
        bool relative = false;
        bool targetIsSubject = false;    // the kill target is the tweened transform itself
        bool owned = false;              // dies silently with `owner`
        float jumpPower = 0.0f;
        std::int32_t jumps = 1;
        std::uint32_t extra = 0;         // path or sequence pool index
        Ref<Transform> transform;
        TweenTarget target;
        Ref<Object> owner;
    };
    // Callbacks are cold (touched only when they fire); a getter/setter tween's accessors are
    // read every frame, so they live apart in a compact array. The accessor keeps the caller's
    // typed callable, so an update makes one indirect call.
    struct Hooks {
        TweenCallback onStart, onLoop, onComplete, onKill, onUpdate;
    };
    using Getter = std::variant<std::monostate, FloatGetter, Vector3Getter, ColorGetter>;
    using Setter = std::variant<std::monostate, FloatSetter, Vector3Setter, ColorSetter>;
    struct alignas(64) Access {
        Setter set;
        Getter get;
    };
    struct PathData {
        CatmullRomPath curve;
        std::vector<Vector3> waypoints;
        PathOptions options;
    };
    struct SequenceChild {
        TweenId id;
        double at = 0.0;
        double end = 0.0;
    };
    struct SequenceData {
        std::vector<SequenceChild> children;
        double duration = 0.0;
        double lastStart = 0.0;
    };

    static constexpr std::uint32_t kBlockSize = 256;

    Core& CoreAt(std::uint32_t i) { return coreBlocks[i / kBlockSize][i % kBlockSize]; }
    const Core& CoreAt(std::uint32_t i) const { return coreBlocks[i / kBlockSize][i % kBlockSize]; }
    Hooks& HooksAt(std::uint32_t i) { return hookBlocks[i / kBlockSize][i % kBlockSize]; }
    Access& AccessAt(std::uint32_t i) { return accessBlocks[i / kBlockSize][i % kBlockSize]; }
    bool Alive(std::uint32_t i, std::uint32_t generation) const;
    // The live core named by id, or null.
    Core* Lookup(TweenId id);
    const Core* Lookup(TweenId id) const;

    // A fresh slot of `kind` at top level; returns its id (the core is CoreAt(id.index)).
    TweenId Acquire(Kind kind, float duration);
    std::uint32_t AcquirePath();
    void Release(std::uint32_t i);
    void Finish(std::uint32_t i);

    // Plays slot i forward to time t of its own timeline (delay included); a time before the
    // current one rewinds first. Returns false once the slot is gone (killed in a callback).
    bool Goto(std::uint32_t i, double t, bool callbacks, bool toEnd);
    bool ApplyAt(std::uint32_t i, std::uint32_t generation, std::int32_t loop, double fraction, bool callbacks);
    bool DriveChildren(std::uint32_t i, std::uint32_t generation, double time, bool forward, bool callbacks);
    void Rewind(std::uint32_t i);
    void RewindChildren(std::uint32_t i);
    void RearmChildren(std::uint32_t i);
    bool Recapture(std::uint32_t i);
    void Shift(std::uint32_t i, int loops);
    bool Capture(std::uint32_t i);
    // The common update of a started tween within one loop; false when Goto must take it.
    bool Advance(std::uint32_t i, Core& c, double t, bool& alive);
    void Apply(std::uint32_t i, float progress);
    bool SetPlainValue(std::uint32_t i, const Core& c, float progress);
    bool TargetAlive(const Core& c) const;
    // Like TargetAlive; also hands back the live transform of a transform tween.
    bool Reach(const Core& c, Transform*& transform) const;
    static void Watch(Core& c);
    static bool MovesTransform(Kind kind) { return kind < Kind::Float; }
    // Runs the callback of `event`, if any; false once the slot is gone.
    bool Fire(std::uint32_t i, std::uint32_t generation, TweenEvent event) {
        return !(CoreAt(i).hookMask & (1u << static_cast<unsigned>(event))) || FireHook(i, generation, event);
    }
    bool FireHook(std::uint32_t i, std::uint32_t generation, TweenEvent event);
    void Compact();
    bool AddToSequence(TweenId sequence, TweenId child, Placement placement, float at, bool movesJoinPoint);

    std::vector<std::unique_ptr<Core[]>> coreBlocks;
    std::vector<std::unique_ptr<Hooks[]>> hookBlocks;
    std::vector<std::unique_ptr<Access[]>> accessBlocks;
    std::uint32_t slotCount = 0;
    std::vector<std::uint32_t> freeSlots;
    std::vector<TweenId> active;  // top-level tweens and sequences in start order
    bool holes = false;
    bool updating = false;
    std::vector<PathData> paths;
    std::vector<std::uint32_t> freePaths;
    std::vector<SequenceData> sequences;
    std::vector<std::uint32_t> freeSequences;
    std::vector<Vector3> scratch;
};

}  // namespace platform
