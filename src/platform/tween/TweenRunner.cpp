/*
 * Plays tweens and sequences held in a pool of slots. OnTweens walks the active list each frame
 * and moves every unpaused top-level tween to its new time, through Advance in the plain case and
 * through Goto for starts, loop ends and sequences. Goto captures the start values, steps over
 * finished loops and applies the eased progress; a sequence passes its time on to its children,
 * which go through Goto as well. Callbacks and setters may kill the tween they run for, so index
 * and generation are compared again afterwards, and a false result tells the caller to leave the
 * slot alone.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

// New slots start at generations spread across runners, so an id kept from an earlier engine
// (a finished test, say) is very unlikely to name a live slot of a later one.
std::uint32_t FirstGeneration() {
    static std::atomic<std::uint32_t> seed{0};
    // The first new slot gets 7919, the second 15838, and so on, across all runners in the
    // process.
    std::uint32_t g = (seed.fetch_add(1) + 1u) * 7919u;
    // Generation 0 stands for "no tween" (the parent tests rely on it), so a product that wraps to
    // 0 becomes 1.
    return g == 0 ? 1u : g;
}
// Skips 0 on wrap-around for the same reason: 0xFFFFFFFF is followed by 1.
std::uint32_t NextGeneration(std::uint32_t g) { return g + 1u == 0 ? 1u : g + 1u; }

std::uint8_t Bit(TweenEvent e) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(e)); }

// Indexed by the event's numeric value, so the arrays built in FireHook and SetCallback must list
// the hooks in the order of TweenEvent.
TweenCallback& HookFor(TweenCallback* hooks[5], TweenEvent e) { return *hooks[static_cast<int>(e)]; }

// The value behind a getter as a Vector4; an empty getter reads 0 (white for a colour).
Vector4 Read(const std::variant<std::monostate, FloatGetter, Vector3Getter, ColorGetter>& get) {
    if (const auto* f = std::get_if<FloatGetter>(&get)) return Vector4(*f ? (*f)() : 0.0f, 0.0f, 0.0f, 0.0f);
    if (const auto* v = std::get_if<Vector3Getter>(&get)) return Vector4(*v ? (*v)() : Vector3(0.0f), 0.0f);
    if (const auto* c = std::get_if<ColorGetter>(&get)) return *c ? (*c)() : Color(1.0f);
    return Vector4(0.0f);
}

Vector4 FromQuat(const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); }
// The quaternion constructor takes w first, while the vector keeps it last; swapping the order
// here would scramble rotations.
Quaternion ToQuat(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }

// t is not clamped, so Back and Elastic eases can carry the value past either end.
Vector3 Lerp3(const Vector4& a, const Vector4& b, float t) { return Vector3(a) + (Vector3(b) - Vector3(a)) * t; }

// Height of a jump arc at eased progress e: `jumps` parabolas, each 0 at its ends and 1 at its top.
float JumpArc(float e, int jumps) {
    // An ease that overshoots leaves [0, 1]; the arc stays flat there instead of beginning another
    // hop.
    if (e <= 0.0f || e >= 1.0f) return 0.0f;
    // With 2 jumps, e = 0.25 gives scaled 0.5, f 0.5 and height 1, the top of the first hop; e =
    // 0.5 gives scaled 1, f 0 and height 0, the landing between the hops.
    const float scaled = e * static_cast<float>(std::max(1, jumps));
    const float f = scaled - std::floor(scaled);
    return 4.0f * f * (1.0f - f);
}

}  // namespace

TweenRunner& TweenRunner::Of(Engine& engine) {
    if (auto* m = engine.Module<TweenRunner>()) return *m;
    return *engine.AddModule<TweenRunner>();
}

// Unlike Of, this adds nothing: a null result means there is no current engine or that it has no
// runner yet.
TweenRunner* TweenRunner::Find() { return Engine::HasCurrent() ? Engine::Current().Module<TweenRunner>() : nullptr; }

TweenRunner::TweenRunner() {
    active.reserve(1024);
    freeSlots.reserve(1024);
    scratch.reserve(64);
    // Sequences made up front, so that a new most-at-once during play (the whole house
    // animating) finds one ready instead of growing the list.
    constexpr std::uint32_t kSequencesMadeAhead = 128;
    sequences.reserve(kSequencesMadeAhead);
    freeSequences.reserve(kSequencesMadeAhead);
    for (std::uint32_t i = 0; i < kSequencesMadeAhead; ++i) {
        sequences.emplace_back();
        // Clearing the children on release keeps this capacity, so a reused sequence with up to
        // eight items allocates nothing for them.
        sequences.back().children.reserve(8);
        // Filled from high to low because slots are taken from the back: index 0 is handed out
        // first.
        freeSequences.push_back(kSequencesMadeAhead - 1 - i);
    }
}

TweenRunner::~TweenRunner() = default;

// ---------------------------------------------------------------------------------------------
// Slots

bool TweenRunner::Alive(std::uint32_t i, std::uint32_t generation) const {
    // An id kept from another runner may have an index beyond the slots made here.
    if (i >= slotCount) return false;
    const Core& c = CoreAt(i);
    return c.live && c.generation == generation;
}

TweenRunner::Core* TweenRunner::Lookup(TweenId id) {
    return Alive(id.index, id.generation) ? &CoreAt(id.index) : nullptr;
}
const TweenRunner::Core* TweenRunner::Lookup(TweenId id) const {
    return Alive(id.index, id.generation) ? &CoreAt(id.index) : nullptr;
}

TweenId TweenRunner::Acquire(Kind kind, float duration) {
    std::uint32_t i;
    std::uint32_t generation;
    if (!freeSlots.empty()) {
        i = freeSlots.back();
        freeSlots.pop_back();
        // Release has already moved the generation on, so ids of the slot's earlier tween no
        // longer match.
        generation = CoreAt(i).generation;
    } else {
        // A multiple of the block size means that every block is full, or that none exists yet.
        // Slots live in separately allocated blocks so that a Core reference stays valid when a
        // callback starts more tweens.
        if (slotCount % kBlockSize == 0) {
            coreBlocks.push_back(std::make_unique<Core[]>(kBlockSize));
            hookBlocks.push_back(std::make_unique<Hooks[]>(kBlockSize));
            accessBlocks.push_back(std::make_unique<Access[]>(kBlockSize));
        }
        i = slotCount++;
        generation = FirstGeneration();
    }
    Core& c = CoreAt(i);
    // The reset wipes the generation too, which is why it was read beforehand and is written back
    // next.
    c = Core{};
    c.generation = generation;
    c.live = true;
    c.kind = kind;
    c.duration = std::max(0.0f, duration);
    const TweenId id{i, generation};
    // A callback may get here while OnTweens is walking this list, and the append may move its
    // storage; loops over it therefore use an index and copy the id.
    active.push_back(id);
    return id;
}

std::uint32_t TweenRunner::AcquirePath() {
    if (!freePaths.empty()) {
        const std::uint32_t p = freePaths.back();
        freePaths.pop_back();
        return p;
    }
    paths.emplace_back();
    return static_cast<std::uint32_t>(paths.size() - 1);
}

// Frees the slot without running any callback; Finish is the way that runs on-kill first.
void TweenRunner::Release(std::uint32_t i) {
    Core& c = CoreAt(i);
    // Releasing a slot that is already free must do nothing, or it would enter the free list
    // twice.
    if (!c.live) return;
    c.live = false;
    // From here on every handle to this tween is stale, even before its children and callbacks are
    // torn down.
    c.generation = NextGeneration(c.generation);
    if (c.kind == Kind::Sequence) {
        // Children go with their sequence, silently; index access because a child may itself
        // be a sequence whose release touches the pool.
        const std::uint32_t s = c.extra;
        for (std::size_t k = 0; k < sequences[s].children.size(); ++k) {
            const TweenId child = sequences[s].children[k].id;
            if (Alive(child.index, child.generation)) Release(child.index);
        }
        sequences[s].children.clear();
        sequences[s].duration = 0.0;
        sequences[s].lastStart = 0.0;
        freeSequences.push_back(s);
    } else if (c.kind == Kind::Path) {
        paths[c.extra].curve.Clear();
        paths[c.extra].waypoints.clear();
        freePaths.push_back(c.extra);
    }
    // Acquire resets only the core, so hooks and accessors have to be emptied here; otherwise the
    // slot's next tween would inherit them, and their captures would live on in the pool.
    Hooks& h = HooksAt(i);
    h.onStart.Reset();
    h.onLoop.Reset();
    h.onComplete.Reset();
    h.onKill.Reset();
    h.onUpdate.Reset();
    AccessAt(i).get = std::monostate{};
    AccessAt(i).set = std::monostate{};
    c.transform.Reset();
    c.target = TweenTarget{};
    freeSlots.push_back(i);
    // The entry in the active list stays until Compact, since this may run in the middle of a walk
    // over the list.
    holes = true;
}

// The natural end: on-kill runs, then the slot goes back to the pool.
void TweenRunner::Finish(std::uint32_t i) {
    const std::uint32_t generation = CoreAt(i).generation;
    // If the on-kill callback kills the tween again, the inner call finds the hook moved out and
    // releases the slot. Fire then returns false here and the release is not repeated.
    if (Fire(i, generation, TweenEvent::Kill)) Release(i);
}

bool TweenRunner::FireHook(std::uint32_t i, std::uint32_t generation, TweenEvent event) {
    Hooks& h = HooksAt(i);
    TweenCallback* slots[5] = {&h.onStart, &h.onLoop, &h.onComplete, &h.onKill, &h.onUpdate};
    TweenCallback& slot = HookFor(slots, event);
    // Empty when it was never set, was set to an empty function, or is running right now further
    // up the stack.
    if (!slot) return true;
    // Run a moved-out copy: the callback may kill this tween or replace its own callback.
    TweenCallback fn = std::move(slot);
    fn();
    // The slot may already belong to another tween, so the callback must not be put back into it.
    if (!Alive(i, generation)) return false;
    // Put back for the next loop or update, unless the callback installed a replacement for
    // itself.
    if (!slot) slot = std::move(fn);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Frame

// Apply for a float, Vector3 or colour tween with nothing to watch; false for other kinds.
[[gnu::always_inline]] inline bool TweenRunner::SetPlainValue(std::uint32_t i, const Core& c, float e) {
    const Setter& set = AccessAt(i).set;
    switch (c.kind) {
        case Kind::Vector3:
            // A missing setter still counts as handled: the result tells whether the kind is a
            // plain one, not whether a value was written.
            if (const auto* fn = std::get_if<Vector3Setter>(&set); fn && *fn) (*fn)(Lerp3(c.from, c.to, e));
            return true;
        case Kind::Float:
            if (const auto* fn = std::get_if<FloatSetter>(&set); fn && *fn) (*fn)(c.from.x + (c.to.x - c.from.x) * e);
            return true;
        case Kind::Color:
            if (const auto* fn = std::get_if<ColorSetter>(&set); fn && *fn) (*fn)(c.from + (c.to - c.from) * e);
            return true;
        // Alpha is not among the plain kinds because it must read the current colour before it can
        // write.
        default: return false;
    }
}

// What Goto does for the frame of nearly every tween, a started one within a loop, without its
// start, loop and end handling; the same arithmetic, so the values are the same either way.
// Returns false, changing nothing, when Goto must take the frame; else `alive` is Goto's result.
[[gnu::always_inline]] inline bool TweenRunner::Advance(std::uint32_t i, Core& c, double t, bool& alive) {
    // Cheap tests first: each of these states needs work that only Goto does, such as capturing,
    // rewinding or driving children.
    if (!c.started || c.finished || c.lost || c.recapture || c.kind == Kind::Sequence || t < c.elapsed) return false;
    const double play = t - c.delay;
    const double duration = c.duration;
    // Turns away a tween still in its delay, one whose zero duration cannot be divided by, and one
    // that has reached its end.
    if (play < 0.0 || duration <= 0.0 || (c.loops >= 0 && play >= duration * c.loops)) return false;
    // A different loop number means that a loop boundary was crossed. With duration 0.5 and one
    // loop done, play 0.7 gives 1 and carries on here, while play 1.0 gives 2 and goes to Goto.
    // The cap keeps the cast within 32 bits.
    if (static_cast<std::int32_t>(std::min(play / duration, 2.0e9)) != c.completedLoops) return false;
    c.elapsed = t;
    const double fraction = (play - duration * c.completedLoops) / duration;
    const bool backward = c.loopType == LoopType::Yoyo && (c.completedLoops % 2 == 1);
    const std::uint32_t generation = c.generation;
    const float e = EvaluateEase(c.ease, static_cast<float>(backward ? 1.0 - fraction : fraction), c.overshoot, c.period);
    if (c.watched || !SetPlainValue(i, c, e)) Apply(i, e);
    alive = c.live && c.generation == generation;  // a setter may kill it
    if (alive && !c.lost && (c.hookMask & Bit(TweenEvent::Update))) alive = FireHook(i, generation, TweenEvent::Update);
    return true;
}

void TweenRunner::OnTweens(float deltaTime, float unscaledDeltaTime) {
    // While this is set, KillTarget and KillAll leave the list uncompacted, so that entries do not
    // shift under the index below.
    updating = true;
    // Tweens started by callbacks during this walk lie beyond the count and get their first update
    // next frame.
    const std::size_t count = active.size();
    for (std::size_t k = 0; k < count; ++k) {
        const TweenId id = active[k];
        Core& c = CoreAt(id.index);
        // Passes over entries whose tween has ended, whose slot was recycled, or which a sequence
        // has taken in since the last Compact.
        if (!c.live || c.generation != id.generation || c.parent.generation != 0) {
            holes = true;
            continue;
        }
        if (c.paused) continue;
        const double t = c.elapsed + static_cast<double>(c.unscaled ? unscaledDeltaTime : deltaTime);
        bool alive = false;
        if (!Advance(id.index, c, t, alive)) alive = Goto(id.index, t, true, false);
        // Not alive means that the tween was released during its own update, and the slot may hold
        // a different one by now.
        if (!alive) continue;
        // A lost tween ends silently because its object is gone; a finished one still gets its
        // on-kill callback.
        if (c.lost)
            Release(id.index);
        else if (c.finished)
            Finish(id.index);
    }
    updating = false;
    Compact();
}

void TweenRunner::Compact() {
    if (!holes) return;
    holes = false;
    std::erase_if(active, [this](const TweenId& id) {
        const Core& c = CoreAt(id.index);
        // Children of a sequence leave the list although they are alive, as their sequence updates
        // them. The others keep their order, which is the order in which tweens update.
        return !c.live || c.generation != id.generation || c.parent.generation != 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Timeline

bool TweenRunner::Goto(std::uint32_t i, double t, bool callbacks, bool toEnd) {
    // Moves tween i to time t, counted from before its delay. True means the slot still holds this
    // tween, even if it was lost on the way, so callers check lost and finished themselves.
    Core& c = CoreAt(i);
    const std::uint32_t generation = c.generation;
    if (c.lost) return true;
    // Going back restarts from the beginning: Rewind clears the loop count, and the code below
    // plays forward again to t.
    if (t < c.elapsed) Rewind(i);
    c.elapsed = t;
    if (t < c.delay && !toEnd) return true;
    if (!c.started) {
        // Start values are read before on-start runs, so what that callback does to the target
        // does not change them.
        if (!Capture(i)) {
            c.lost = true;
            return true;
        }
        c.started = true;
        // On-start may kill the tween, in which case nothing below may touch the slot.
        if (callbacks && !Fire(i, generation, TweenEvent::Start)) return false;
    } else if (c.recapture) {
        // Set by RearmChildren when an incremental sequence plays again: the value of this moment
        // becomes the new start.
        c.recapture = false;
        if (!Recapture(i)) {
            c.lost = true;
            return true;
        }
    }
    if (c.finished) return true;

    const double play = std::max(0.0, t - c.delay);
    const double duration = c.duration;
    const bool finite = c.loops >= 0;
    std::int32_t done;  // loops fully played by `play`
    // toEnd finishes the tween even if rounding leaves play a hair short of the full length, as a
    // child's end minus its start can. An endless tween of zero duration cannot be divided, so it
    // counts one loop per call. Otherwise duration 0.5, loops 3 and play 1.2 give 2 loops done.
    if (finite && (toEnd || duration <= 0.0 || play >= duration * c.loops))
        done = c.loops;
    else if (duration <= 0.0)
        done = c.completedLoops + 1;
    else
        done = static_cast<std::int32_t>(std::min(play / duration, 2.0e9));

    // Loops are closed one at a time, so a long frame still shows each loop's end and reports each
    // one. A step to play 1.2 with loops of 0.5 runs on-loop twice and then continues at fraction
    // 0.4.
    while (c.completedLoops < done) {
        if (!ApplyAt(i, generation, c.completedLoops, 1.0, callbacks)) return false;
        if (c.lost) return true;
        ++c.completedLoops;
        const bool last = finite && c.completedLoops >= c.loops;
        if (!last && c.kind == Kind::Sequence) {
            // A sequence about to play forward again starts from its children's start values,
            // or, looping incrementally, has them carry on from where they are now.
            if (c.loopType == LoopType::Incremental)
                RearmChildren(i);
            else if (c.loopType == LoopType::Restart || c.completedLoops % 2 == 0)
                RewindChildren(i);
        } else if (!last && c.loopType == LoopType::Incremental) {
            Shift(i, 1);
        }
        if (callbacks && !Fire(i, generation, TweenEvent::Loop)) return false;
        if (last) {
            // Set before on-complete runs, so a Complete() call from inside that callback goes
            // straight to Finish instead of ending the tween twice.
            c.finished = true;
            return !callbacks || Fire(i, generation, TweenEvent::Complete);
        }
    }
    // Play left over after the finished loops, as a share of one loop: (1.2 - 1.0) / 0.5 = 0.4.
    const double fraction = duration > 0.0 ? (play - duration * c.completedLoops) / duration : 0.0;
    if (!ApplyAt(i, generation, c.completedLoops, fraction, callbacks)) return false;
    if (c.lost) return true;
    return !callbacks || Fire(i, generation, TweenEvent::Update);
}

bool TweenRunner::ApplyAt(std::uint32_t i, std::uint32_t generation, std::int32_t loop, double fraction,
                          bool callbacks) {
    const Core& c = CoreAt(i);
    const bool backward = c.loopType == LoopType::Yoyo && (loop % 2 == 1);
    // Yoyo flips the time before easing, so the way back retraces the same curve: fraction 0.25 of
    // an odd loop is evaluated at 0.75.
    const float f = static_cast<float>(backward ? 1.0 - fraction : fraction);
    const float e = EvaluateEase(c.ease, f, c.overshoot, c.period);
    if (c.kind == Kind::Sequence) {
        // A sequence whose owner or target died stops silently before its children call back.
        Transform* unused = nullptr;
        if (c.watched && !Reach(c, unused)) {
            CoreAt(i).lost = true;
            return true;
        }
        // The sequence's own ease bends its time. Eased progress 0.5 of a 2 s sequence puts the
        // children at 1 s, however much real time has passed.
        return DriveChildren(i, generation, static_cast<double>(e) * c.duration, !backward, callbacks);
    }
    Apply(i, e);
    return Alive(i, generation);
}

// Sets every child of sequence i to sequence time `time`. Children that must go back are
// rewound last-first, so that where two children tween the same value the earlier one's start
// value wins; then, playing forward, the children play first-first with their callbacks.
bool TweenRunner::DriveChildren(std::uint32_t i, std::uint32_t generation, double time, bool forward,
                                bool callbacks) {
    const std::uint32_t s = CoreAt(i).extra;
    // The count cannot grow during playback, since items are refused once a sequence has started.
    const std::size_t n = sequences[s].children.size();
    for (std::size_t k = n; k-- > 0;) {
        // Copied, and sequences indexed afresh each time, because a callback may create another
        // sequence and so move the list's storage.
        const SequenceChild child = sequences[s].children[k];
        // The child's own time, held within its span. For a child from 0.3 to 0.8, sequence time
        // 0.5 gives 0.2, time 0.1 gives 0 and time 1.0 gives 0.5.
        const double local = std::clamp(time - child.at, 0.0, child.end - child.at);
        const Core& cc = CoreAt(child.id.index);
        // A zero-length child (a callback) has nothing to go back over; going back past its
        // time still re-arms it.
        if (local >= cc.elapsed && !(time < child.at && cc.finished)) continue;
        Rewind(child.id.index);
        // Backward play puts the child at its earlier point by replaying it from its start with
        // callbacks off. In forward play the second loop does this instead.
        if (!forward && !Goto(child.id.index, local, false, false)) return Alive(i, generation);
        if (!Alive(i, generation)) return false;
    }
    if (!forward) return true;
    for (std::size_t k = 0; k < n; ++k) {
        const SequenceChild child = sequences[s].children[k];
        // A child that has not been reached is left unstarted, so it reads its start value only
        // when its turn comes, after earlier children have moved the target.
        if (time < child.at || CoreAt(child.id.index).finished) continue;
        const double local = std::min(time - child.at, child.end - child.at);
        // The child's own result is not needed: Kill and Complete refuse children, so a child goes
        // only with its sequence, and that is checked next.
        Goto(child.id.index, local, callbacks, time >= child.end);
        if (!Alive(i, generation)) return false;
    }
    return true;
}

void TweenRunner::Rewind(std::uint32_t i) {
    Core& c = CoreAt(i);
    // (An incremental sequence rewinds to the start of its current loop only.)
    if (c.kind != Kind::Sequence && c.loopType == LoopType::Incremental && c.completedLoops > 0)
        Shift(i, -c.completedLoops);
    // The loop count is cleared only after an incremental tween has been shifted back by that many
    // loops.
    c.completedLoops = 0;
    c.finished = false;
    c.elapsed = 0.0;
    // A tween that never started has no captured start value to put back.
    if (!c.started || c.lost) return;
    if (c.kind == Kind::Sequence) {
        RewindChildren(i);
        return;
    }
    // Shows the start value again without callbacks. started stays set, so the next play uses the
    // values captured the first time.
    Apply(i, EvaluateEase(c.ease, 0.0f, c.overshoot, c.period));
}

// Last child first, so that the earliest child's start value is the one left showing.
void TweenRunner::RewindChildren(std::uint32_t i) {
    const std::uint32_t s = CoreAt(i).extra;
    // Rewind calls this again for a child that is itself a sequence, so nested timelines go back
    // completely.
    for (std::size_t k = sequences[s].children.size(); k-- > 0;) Rewind(sequences[s].children[k].id.index);
}

// Readies every child of sequence i to play again from the values it has now.
void TweenRunner::RearmChildren(std::uint32_t i) {
    const std::uint32_t s = CoreAt(i).extra;
    for (std::size_t k = 0; k < sequences[s].children.size(); ++k) {
        const std::uint32_t child = sequences[s].children[k].id.index;
        Core& cc = CoreAt(child);
        // Unlike Rewind this writes nothing to the target: a child that has moved something from 0
        // to 10 leaves it at 10 and goes on from there.
        cc.completedLoops = 0;
        cc.finished = false;
        cc.elapsed = 0.0;
        // A nested sequence has no value of its own, so the request passes to its children. Other
        // children recapture only if they had started; the rest will go through Capture anyway.
        if (cc.kind == Kind::Sequence)
            RearmChildren(child);
        else
            cc.recapture = cc.started;
    }
}

// Moves the start and end values on by `loops` whole plays (back for a negative count), for
// incremental loops.
void TweenRunner::Shift(std::uint32_t i, int loops) {
    Core& c = CoreAt(i);
    const int steps = loops < 0 ? -loops : loops;
    const float sign = loops < 0 ? -1.0f : 1.0f;
    switch (c.kind) {
        case Kind::Sequence:
        case Kind::Callback: return;
        case Kind::Path: {
            const auto& pts = paths[c.extra].curve.Points();
            // The curve's points stay as built. The offset grows by the distance from first to
            // last point, so the next loop begins where this one ended.
            if (!pts.empty()) c.to += Vector4((pts.back() - pts.front()) * (sign * static_cast<float>(steps)), 0.0f);
            return;
        }
        case Kind::Rotation:
            // This mode stores both ends as Euler angles, which can be added like positions below.
            if (c.rotateMode == RotateMode::FastBeyond360) break;
            // Rotations compose by multiplication and cannot be scaled by a count, so each loop is
            // applied separately.
            for (int k = 0; k < steps; ++k) {
                Quaternion start = ToQuat(c.from);
                if (c.rotateMode == RotateMode::Fast) {
                    const Quaternion end = ToQuat(c.to);
                    // The turn of one play. Going from 0 to 90 degrees about an axis, one step
                    // forward makes it 90 to 180, and one step back undoes that.
                    const Quaternion delta = glm::normalize(end * glm::inverse(start));
                    c.from = FromQuat(loops > 0 ? end : glm::normalize(glm::inverse(delta) * start));
                    c.to = FromQuat(loops > 0 ? glm::normalize(delta * end) : start);
                } else {
                    const Quaternion d = math::Euler(Vector3(c.to));
                    const Quaternion step = loops > 0 ? d : glm::inverse(d);
                    // A local-axis turn multiplies on the right and a world-axis turn on the left,
                    // as in Apply. The end value remains the Euler turn of one play, so only the
                    // start moves.
                    start = c.rotateMode == RotateMode::LocalAxisAdd ? start * step : step * start;
                    c.from = FromQuat(glm::normalize(start));
                }
            }
            return;
        default: break;
    }
    // A tween from 0 to 10 becomes 10 to 20 after one step; a count of -1 takes it back to 0 to
    // 10.
    const Vector4 change = (c.to - c.from) * (sign * static_cast<float>(steps));
    c.from += change;
    c.to += change;
}

// ---------------------------------------------------------------------------------------------
// Values

bool TweenRunner::TargetAlive(const Core& c) const {
    Transform* unused = nullptr;
    return Reach(c, unused);
}

bool TweenRunner::Reach(const Core& c, Transform*& transform) const {
    // A destroyed owner reads as null, just like one never set; the owned flag tells the two
    // apart.
    if (c.owned && !c.owner) return false;
    if (MovesTransform(c.kind)) {
        transform = c.transform.Get();
        if (!transform) return false;
        // When the target is the transform itself, the check above has already covered it.
        return c.targetIsSubject || c.target.IsAlive();
    }
    return c.target.IsAlive();
}

// Whether an update must check that the tween's objects live: a tween of a plain value with an
// id target (or none) and no owner has nothing that can die.
void TweenRunner::Watch(Core& c) {
    // Must be worked out again whenever target or owner changes, as SetTarget and SetOwner do.
    // Unwatched plain tweens go straight to their setter in Advance.
    c.watched = c.owned || c.target.IsObject() ||
                MovesTransform(c.kind);
}

// Reads the start values when the tween starts (after its delay).
bool TweenRunner::Capture(std::uint32_t i) {
    Core& c = CoreAt(i);
    Transform* tr = nullptr;
    if (!Reach(c, tr)) return false;
    Watch(c);
    const Access& a = AccessAt(i);
    const Vector3 position = tr ? (c.local ? tr->localPosition() : tr->position()) : Vector3(0.0f);
    switch (c.kind) {
        case Kind::Position:
        case Kind::Jump: c.from = Vector4(position, 0.0f); break;
        // Only x is used for a single axis, matching the end value stored by the factory.
        case Kind::PositionAxis: c.from.x = position[c.axis]; break;
        case Kind::Scale: c.from = Vector4(tr->localScale(), 0.0f); break;
        case Kind::Rotation: {
            const Quaternion q = c.local ? tr->localRotation() : tr->rotation();
            // Euler angles are kept as numbers here so that an end value such as 720 still means
            // two full turns; a quaternion would lose that.
            if (c.rotateMode == RotateMode::FastBeyond360)
                c.from = Vector4(math::ToEuler(q), 0.0f);
            else
                c.from = FromQuat(q);
            // The end value changes from Euler degrees to a quaternion at this point, so in Fast
            // mode the field has a different meaning before and after the start.
            if (c.rotateMode == RotateMode::Fast) c.to = FromQuat(math::Euler(Vector3(c.to)));
            return true;
        }
        case Kind::Path: {
            PathData& p = paths[c.extra];
            scratch.clear();
            // The curve begins at the position held when the tween starts, ahead of the given
            // waypoints.
            scratch.push_back(position);
            // Relative waypoints are all offsets from the start position, not from one another:
            // starting at x = 5, offsets 1 and 3 become 6 and 8.
            for (const Vector3& w : p.waypoints) scratch.push_back(c.relative ? position + w : w);
            p.curve.Build(scratch, p.options.subdivisions);
            c.to = Vector4(0.0f);  // the offset added by incremental loops
            return true;
        }
        case Kind::Float:
        case Kind::Vector3:
        case Kind::Color: c.from = Read(a.get); break;
        case Kind::Alpha: c.from.x = std::holds_alternative<std::monostate>(a.get) ? 1.0f : Read(a.get).a; break;
        case Kind::Callback:
        case Kind::Sequence: return true;
    }
    // From now on the end value is absolute: a start of 4 and a relative end of 3 give 7.
    if (c.relative) c.to += c.from;
    return true;
}

// Takes the current value as the new start, keeping the change of one play.
bool TweenRunner::Recapture(std::uint32_t i) {
    Core& c = CoreAt(i);
    if (!TargetAlive(c)) return false;
    Transform* tr = c.transform.Get();
    switch (c.kind) {
        case Kind::Callback:
        case Kind::Sequence: return true;
        case Kind::Path: {
            const auto& pts = paths[c.extra].curve.Points();
            const Vector3 now = c.local ? tr->localPosition() : tr->position();
            // The curve is not rebuilt. The offset is set so that its first point falls on the
            // current position.
            if (!pts.empty()) c.to = Vector4(now - pts.front(), 0.0f);
            return true;
        }
        case Kind::Rotation: {
            if (c.rotateMode == RotateMode::FastBeyond360) break;
            const Quaternion now = c.local ? tr->localRotation() : tr->rotation();
            if (c.rotateMode == RotateMode::Fast) {
                // Takes the turn from old start to old end and applies it to the current rotation.
                // The axis-add modes skip this because their end value is already a turn.
                const Quaternion delta = ToQuat(c.to) * glm::inverse(ToQuat(c.from));
                c.to = FromQuat(glm::normalize(delta * now));
            }
            c.from = FromQuat(now);
            return true;
        }
        default: break;
    }
    // Saved before Capture overwrites the start. A tween from 0 to 10 whose target now reads 12
    // will run from 12 to 22.
    const Vector4 change = c.to - c.from;
    const bool relative = c.relative;
    c.relative = false;
    const bool alive = Capture(i);
    c.relative = relative;
    // Rebuilt from the new start, whatever Capture did to the end value.
    c.to = c.from + change;
    return alive;
}

void TweenRunner::Apply(std::uint32_t i, float e) {
    Core& c = CoreAt(i);
    Transform* tr = nullptr;
    // Reach also fills in tr. Kinds that move a transform are always watched once captured, so tr
    // is set for the cases below that use it.
    if ((c.watched || !c.started) && !Reach(c, tr)) {
        c.lost = true;
        return;
    }
    switch (c.kind) {
        case Kind::Position: {
            const Vector3 p = Lerp3(c.from, c.to, e);
            c.local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
            break;
        }
        case Kind::PositionAxis: {
            // The full position is read at each update and only one component replaced, so other
            // tweens can move the remaining axes at the same time.
            Vector3 p = c.local ? tr->localPosition() : tr->position();
            p[c.axis] = c.from.x + (c.to.x - c.from.x) * e;
            c.local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
            break;
        }
        case Kind::Jump: {
            Vector3 p = Lerp3(c.from, c.to, e);
            // The hop is added to the straight line between the ends: power 2 with one jump lifts
            // the midpoint by 2.
            p.y += c.jumpPower * JumpArc(e, c.jumps);
            c.local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
            break;
        }
        case Kind::Scale: tr->SetLocalScale(Lerp3(c.from, c.to, e)); break;
        case Kind::Rotation: {
            Quaternion q;
            switch (c.rotateMode) {
                // Slerp takes the shorter way round, so going from 0 to 270 degrees turns 90
                // degrees backwards.
                case RotateMode::Fast: q = glm::slerp(ToQuat(c.from), ToQuat(c.to), e); break;
                case RotateMode::FastBeyond360: q = math::Euler(Lerp3(c.from, c.to, e)); break;
                // The eased share of the turn is composed with the start rotation: on the left for
                // world axes here, on the right for local axes below.
                case RotateMode::WorldAxisAdd: q = math::Euler(Vector3(c.to) * e) * ToQuat(c.from); break;
                case RotateMode::LocalAxisAdd: q = ToQuat(c.from) * math::Euler(Vector3(c.to) * e); break;
            }
            c.local ? tr->SetLocalRotation(q) : tr->SetRotation(q);
            break;
        }
        case Kind::Path: {
            const PathData& p = paths[c.extra];
            const auto at = [&](float f) {
                // With constant speed, progress is a share of the distance along the curve;
                // otherwise it is the raw curve parameter. The offset of incremental loops goes on
                // top of either.
                return (p.options.constantSpeed ? p.curve.PointAtDistance(f) : p.curve.PointAtParameter(f)) + Vector3(c.to);
            };
            const Vector3 pos = at(e);
            c.local ? tr->SetLocalPosition(pos) : tr->SetPosition(pos);
            if (p.options.orientToPath) {
                const float ahead = std::max(p.options.lookAhead, 1e-4f);
                Vector3 dir = at(std::min(e + ahead, 1.0f)) - pos;
                // At the end of the path there is nothing ahead and the difference is zero, so the
                // direction is taken from a point just behind.
                if (glm::dot(dir, dir) < 1e-12f) dir = pos - at(std::max(e - ahead, 0.0f));
                // With no usable direction either way, as when all points coincide, the rotation
                // stays as it is, since a zero vector cannot be normalised.
                if (glm::dot(dir, dir) >= 1e-12f) {
                    const Quaternion q = math::LookRotation(glm::normalize(dir), p.options.up);
                    c.local ? tr->SetLocalRotation(q) : tr->SetRotation(q);
                }
            }
            break;
        }
        case Kind::Float:
        case Kind::Vector3:
        case Kind::Color: SetPlainValue(i, c, e); break;
        case Kind::Alpha: {
            const Access& a = AccessAt(i);
            const auto* set = std::get_if<ColorSetter>(&a.set);
            if (set && *set) {
                Color col = Read(a.get);
                col.a = c.from.x + (c.to.x - c.from.x) * e;
                (*set)(col);
            }
            break;
        }
        case Kind::Callback:
        case Kind::Sequence: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Handle operations

bool TweenRunner::IsActive(TweenId id) const { return Lookup(id) != nullptr; }

bool TweenRunner::IsPlaying(TweenId id) const {
    const Core* c = Lookup(id);
    return c && !c->paused && !c->finished;
}

float TweenRunner::Elapsed(TweenId id, bool includeLoops) const {
    const Core* c = Lookup(id);
    if (!c) return 0.0f;
    double play = std::max(0.0, c->elapsed - c->delay);
    if (c->loops >= 0) play = std::min(play, c->duration * c->loops);
    // Once finished, all loops have been counted and the subtraction would give 0: three loops of
    // 0.5 leave 1.5 - 1.5. The full 0.5 is reported instead.
    if (!includeLoops) play = c->finished ? c->duration : play - c->duration * c->completedLoops;
    return static_cast<float>(std::max(0.0, play));
}

float TweenRunner::Duration(TweenId id, bool includeLoops) const {
    const Core* c = Lookup(id);
    if (!c) return 0.0f;
    if (!includeLoops) return static_cast<float>(c->duration);
    if (c->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(c->duration * c->loops);
}

int TweenRunner::CompletedLoops(TweenId id) const {
    const Core* c = Lookup(id);
    return c ? c->completedLoops : 0;
}

void TweenRunner::SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period) {
    if (Core* c = Lookup(id)) {
        c->ease = ease;
        c->overshoot = overshootOrAmplitude;
        c->period = period;
    }
}

void TweenRunner::SetDelay(TweenId id, float seconds) {
    Core* c = Lookup(id);
    // Locked inside a sequence as well, because the child's place on the timeline was worked out
    // from its delay when it was added.
    if (c && !c->started && c->parent.generation == 0) c->delay = std::max(0.0f, seconds);
}

void TweenRunner::SetLoops(TweenId id, int loops, LoopType type) {
    Core* c = Lookup(id);
    if (!c || c->started || c->parent.generation != 0) return;
    // Any negative count means forever, and 0 is raised to one play.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
}

void TweenRunner::SetRelative(TweenId id, bool relative) {
    Core* c = Lookup(id);
    // Capture turns a relative end into an absolute one at the start, so a later change would come
    // too late.
    if (c && !c->started) c->relative = relative;
}

void TweenRunner::SetUnscaledTime(TweenId id, bool unscaled) {
    if (Core* c = Lookup(id)) c->unscaled = unscaled;
}

void TweenRunner::SetTarget(TweenId id, const TweenTarget& target) {
    if (Core* c = Lookup(id)) {
        c->target = target;
        // With a different target, Reach must find both the transform and that target alive.
        c->targetIsSubject = c->transform && target.object() == static_cast<Object*>(c->transform.Get());
        Watch(*c);
    }
}

void TweenRunner::SetOwner(TweenId id, Object* owner) {
    if (Core* c = Lookup(id)) {
        c->owned = owner != nullptr;
        c->owner.Reset(owner);
        Watch(*c);
    }
}

void TweenRunner::SetCallback(TweenId id, TweenEvent event, TweenCallback fn) {
    Core* c = Lookup(id);
    if (!c) return;
    Hooks& h = HooksAt(id.index);
    TweenCallback* slots[5] = {&h.onStart, &h.onLoop, &h.onComplete, &h.onKill, &h.onUpdate};
    HookFor(slots, event) = std::move(fn);
    // The bit is set even for an empty function; FireHook's check for an empty hook covers that
    // case.
    c->hookMask = static_cast<std::uint8_t>(c->hookMask | Bit(event));
}

void TweenRunner::Pause(TweenId id) {
    if (Core* c = Lookup(id)) c->paused = true;
}

void TweenRunner::Play(TweenId id) {
    if (Core* c = Lookup(id)) c->paused = false;
}

void TweenRunner::Kill(TweenId id, bool complete) {
    const Core* c = Lookup(id);
    if (!c || c->parent.generation != 0) return;  // a tween inside a sequence goes with it
    if (!TargetAlive(*c)) {
        Release(id.index);  // its object is gone: no callbacks that might reach it
        return;
    }
    if (complete) {
        Complete(id);
        return;
    }
    Finish(id.index);
}

void TweenRunner::Complete(TweenId id) {
    Core* c = Lookup(id);
    if (!c || c->parent.generation != 0) return;
    // Already finished when called from the tween's own on-complete callback; only the ending
    // below is left to do.
    if (!c->finished) {
        if (c->loops >= 0) {
            // The larger of the two times is used because a time before elapsed would make Goto
            // rewind the tween first.
            if (!Goto(id.index, std::max(c->elapsed, c->delay + c->duration * c->loops), true, true)) return;
        } else {
            // An endless tween has no final time. It is first started if need be, then its current
            // loop is taken to its end; in a backward Yoyo loop that is the start value.
            if (!Goto(id.index, std::max(c->elapsed, c->delay), true, false)) return;
            if (!c->lost) {
                if (!ApplyAt(id.index, id.generation, c->completedLoops, 1.0, true)) return;
                c->finished = true;
                if (!Fire(id.index, id.generation, TweenEvent::Complete)) return;
            }
        }
    }
    if (c->lost)
        Release(id.index);
    else
        Finish(id.index);
}

int TweenRunner::KillTarget(const TweenTarget& target, bool complete) {
    // An unset target matches nothing, so that it cannot pick out tweens which have no target
    // either.
    if (!target.IsSet()) return 0;
    int killed = 0;
    const std::size_t count = active.size();
    for (std::size_t k = 0; k < count; ++k) {
        const TweenId id = active[k];
        const Core* c = Lookup(id);
        if (!c || c->parent.generation != 0 || !(c->target == target)) continue;
        Kill(id, complete);
        ++killed;
    }
    if (!updating) Compact();
    return killed;
}

int TweenRunner::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = active.size();
    for (std::size_t k = 0; k < count; ++k) {
        const TweenId id = active[k];
        const Core* c = Lookup(id);
        // Children are neither killed nor counted on their own, since releasing their sequence
        // releases them.
        if (!c || c->parent.generation != 0) continue;
        Kill(id, complete);
        ++killed;
    }
    if (!updating) Compact();
    return killed;
}

bool TweenRunner::IsTweening(const TweenTarget& target) const {
    if (!target.IsSet()) return false;
    for (const TweenId& id : active) {
        // The list may still hold ended tweens and new children until the next Compact, so each
        // entry is looked up rather than trusted. ActiveCount counts in the same way.
        const Core* c = Lookup(id);
        if (c && c->parent.generation == 0 && c->target == target) return true;
    }
    return false;
}

int TweenRunner::ActiveCount() const {
    int n = 0;
    for (const TweenId& id : active) {
        const Core* c = Lookup(id);
        if (c && c->parent.generation == 0) ++n;
    }
    return n;
}

// ---------------------------------------------------------------------------------------------
// Sequences

TweenId TweenRunner::CreateSequence() {
    // The duration starts at 0 and grows as items are added.
    const TweenId id = Acquire(Kind::Sequence, 0.0f);
    std::uint32_t s;
    if (!freeSequences.empty()) {
        s = freeSequences.back();
        freeSequences.pop_back();
    } else {
        sequences.emplace_back();
        sequences.back().children.reserve(8);
        s = static_cast<std::uint32_t>(sequences.size() - 1);
    }
    Core& c = CoreAt(id.index);
    c.extra = s;
    c.ease = Ease::Linear;
    return id;
}

bool TweenRunner::SequenceAdd(TweenId sequence, TweenId child, Placement placement, float at) {
    return AddToSequence(sequence, child, placement, at, true);
}

bool TweenRunner::AddToSequence(TweenId sequence, TweenId child, Placement placement, float at, bool movesJoinPoint) {
    Core* seq = Lookup(sequence);
    Core* c = Lookup(child);
    if (!seq || !c || seq->kind != Kind::Sequence || seq->started || c->started || c->parent.generation != 0 ||
        sequence == child)
        return false;
    // Refuse a cycle: the child must not already hold the sequence.
    for (TweenId up = seq->parent; up.generation != 0; up = CoreAt(up.index).parent)
        if (up == child) return false;
    if (c->loops < 0) c->loops = 1;  // a tween that loops forever would never let the sequence end
    SequenceData& data = sequences[seq->extra];
    // Append starts at the current end, which trailing intervals have already pushed back.
    double start = data.duration;
    if (placement == Placement::Join) start = data.lastStart;
    if (placement == Placement::Insert) start = std::max(0.0f, at);
    // A delay of 0.1 and two loops of 0.3 take 0.7, so such a child placed at 0.5 ends at 1.2.
    const double span = c->delay + c->duration * c->loops;
    data.children.push_back(SequenceChild{child, start, start + span});
    // Callbacks leave the join point alone, so a Join after AppendCallback still lines up with the
    // last tween placed.
    if (movesJoinPoint) data.lastStart = start;
    // A joined or inserted item may end before the current end and must not shorten the sequence:
    // 0.1 to 0.3 within 0.8 leaves 0.8.
    data.duration = std::max(data.duration, start + span);
    seq->duration = data.duration;
    // Having a parent keeps the child out of OnTweens and out of Kill; the next Compact drops it
    // from the active list.
    c->parent = sequence;
    holes = true;
    return true;
}

void TweenRunner::SequenceAppendInterval(TweenId sequence, float seconds) {
    Core* seq = Lookup(sequence);
    if (!seq || seq->kind != Kind::Sequence || seq->started) return;
    SequenceData& data = sequences[seq->extra];
    // An interval is not a child, it only moves the end. The join point stays, so a following Join
    // starts with the last tween, not after the gap.
    data.duration += std::max(0.0f, seconds);
    seq->duration = data.duration;
}

void TweenRunner::SequenceAddCallback(TweenId sequence, Placement placement, float at, TweenCallback fn) {
    Core* seq = Lookup(sequence);
    if (!seq || seq->kind != Kind::Sequence || seq->started) return;
    // A callback is a child of zero length whose on-complete hook is the function, so it follows
    // the same rules as tweens for order, rewinding and repeated loops.
    const TweenId cb = Acquire(Kind::Callback, 0.0f);
    SetCallback(cb, TweenEvent::Complete, std::move(fn));
    // If the sequence refuses it, the slot goes back at once; left in the active list, it would
    // run the callback as a tween of its own.
    if (!AddToSequence(sequence, cb, placement, at, false)) Release(cb.index);
}

}  // namespace platform
