// Tween: animates one value of a target over time: a transform's position, scale or rotation,
// a path, a colour, or any float/Vector3/Color reached through a getter and a setter.
//
//   Tween::Move(transform, to, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f)
//       .SetLoops(2, LoopType::Yoyo).OnComplete([this] { Arrived(); });
//   Tween::Kill(transform, /*complete=*/true);   // every tween of that target, ended at once
//   Tween t = Tween::ToAlpha(image, [image] { return image->color; },
//                            [image](const Color& c) { image->color = c; }, 0.0f, 0.3f);
//   t.Kill();                                     // stale handles are harmless: IsActive() is false
//
// Model
// - Duration and delay in seconds. A tween starts (reads its start value from the target and
//   runs on-start) on its first update after the delay; it is then set every frame in the
//   engine's tween phase, after Update and routines, before LateUpdate.
// - Ease: default OutQuad; all of Penner's eases and the Flash family (Ease.h).
// - Loops: SetLoops(n, Restart | Yoyo | Incremental); -1 loops forever.
// - Callbacks: OnStart (after the delay), OnLoop (each loop end), OnComplete (last loop end),
//   OnKill (whenever it goes away, completion included), OnUpdate. They may start, kill or
//   complete any tween, this one included.
// - Targets: transform tweens target their transform; getter/setter tweens take a TweenTarget
//   (an engine Object, or any id). Tween::Kill(target) ends all of a target's tweens. When an
//   Object target is destroyed its tweens stop silently, running no callbacks.
// - Time: scaled game time; SetUnscaledTime() for menus that run while the game is paused.
// - Tweens come from a pool; once it has grown to the peak in use, starting and finishing
//   tweens allocates nothing. Callbacks and getters/setters must fit an InlineFunction (48
//   bytes of captures).
// - Sequence (Sequence.h) puts tweens, intervals and callbacks on a timeline with its own
//   loops and callbacks.
#pragma once

#include <initializer_list>
#include <span>

#include "platform/tween/TweenHandle.h"

namespace platform {

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}

    // World position to `to` in `duration` seconds (local position for LocalMove).
    static Tween Move(Transform* transform, const Vector3& to, float duration);
    static Tween LocalMove(Transform* transform, const Vector3& to, float duration);
    // One axis of the world (or local) position; the other two stay free for other tweens.
    static Tween MoveX(Transform* transform, float to, float duration);
    static Tween MoveY(Transform* transform, float to, float duration);
    static Tween MoveZ(Transform* transform, float to, float duration);
    static Tween LocalMoveX(Transform* transform, float to, float duration);
    static Tween LocalMoveY(Transform* transform, float to, float duration);
    static Tween LocalMoveZ(Transform* transform, float to, float duration);
    // Moves to `to` while hopping `jumps` times, each hop `power` units high (world +Y).
    static Tween Jump(Transform* transform, const Vector3& to, float power, int jumps, float duration);
    static Tween LocalJump(Transform* transform, const Vector3& to, float power, int jumps, float duration);
    // Local scale, as a vector or uniform.
    static Tween Scale(Transform* transform, const Vector3& to, float duration);
    static Tween Scale(Transform* transform, float to, float duration);
    // World (or local) rotation to Euler angles `to` in degrees; see RotateMode for the way.
    static Tween Rotate(Transform* transform, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* transform, const Vector3& to, float duration,
                             RotateMode mode = RotateMode::Fast);
    // Follows a Catmull-Rom curve from the current position through `waypoints` (world or local).
    static Tween Path(Transform* transform, std::span<const Vector3> waypoints, float duration,
                      const PathOptions& options = {});
    static Tween Path(Transform* transform, std::initializer_list<Vector3> waypoints, float duration,
                      const PathOptions& options = {});
    static Tween LocalPath(Transform* transform, std::span<const Vector3> waypoints, float duration,
                           const PathOptions& options = {});

    // A colour through a getter and setter; ToAlpha changes only its alpha.
    static Tween ToColor(const TweenTarget& target, ColorGetter getter, ColorSetter setter, const Color& to,
                         float duration);
    static Tween ToAlpha(const TweenTarget& target, ColorGetter getter, ColorSetter setter, float to,
                         float duration);
    // Any float or Vector3 through a getter and setter (volume fades, material values).
    static Tween To(const TweenTarget& target, FloatGetter getter, FloatSetter setter, float to, float duration);
    static Tween To(const TweenTarget& target, Vector3Getter getter, Vector3Setter setter, const Vector3& to,
                    float duration);

    // Kills every tween and sequence of `target`; with `complete` each first jumps to its end.
    // Returns how many were killed.
    using TweenHandle::Kill;
    static int Kill(Object* target, bool complete = false) { return Kill(TweenTarget(target), complete); }
    static int Kill(const TweenTarget& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const TweenTarget& target);

private:
    struct Builder;
};

}  // namespace platform
