/*
 * Turns each factory call into a pooled tween slot. The public functions pick a kind and hand over
 * to Builder, which acquires a slot from the runner, writes the subject, the kill target and the
 * raw end value into its core, and returns a handle. Start values are not read here: the runner
 * captures them at the first update after the delay, so settings chained after the factory still
 * count. Without a current engine the factories return an empty handle. The static kill and query
 * functions look the runner up but do not create one.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace platform {

// Fills pooled slots for the factories (Tween is the runner's friend).
struct Tween::Builder {
    using Kind = TweenRunner::Kind;

    // TweenRunner::Of adds the module when the engine has none, so the first tween made on an
    // engine also creates its runner.
    static TweenRunner* Runner() { return Engine::HasCurrent() ? &TweenRunner::Of(Engine::Current()) : nullptr; }

    static Tween ForTransform(Transform* transform, Kind kind, const Vector3& to, float duration, bool local) {
        TweenRunner* r = Runner();
        // A null transform takes no slot: the empty handle that comes back turns every chained
        // setting into a no-op.
        if (!r || !transform) return Tween();
        const TweenId id = r->Acquire(kind, duration);
        TweenRunner::Core& c = r->CoreAt(id.index);
        c.transform.Reset(transform);
        c.target = TweenTarget(transform);
        // The transform is both what moves and what Kill matches, so Reach need not check the
        // target separately. SetTarget works this flag out again.
        c.targetIsSubject = true;
        // Stored as given. For rotations these are still Euler degrees; Capture converts them when
        // the mode needs a quaternion.
        c.to = Vector4(to, 0.0f);
        c.local = local;
        return Tween(id);
    }

    // The end value sits in x whichever axis is moved, because Apply interpolates from.x to to.x
    // and writes the result to p[axis]. MoveY to 3 stores to = (3, 0, 0) and axis = 1.
    static Tween Axis(Transform* transform, int axis, float to, float duration, bool local) {
        Tween t = ForTransform(transform, Kind::PositionAxis, Vector3(to, 0.0f, 0.0f), duration, local);
        // An inactive handle means ForTransform refused, so there is no core to write to.
        if (TweenRunner* r = t.IsActive() ? Runner() : nullptr) r->CoreAt(t.id().index).axis = static_cast<std::uint8_t>(axis);
        return t;
    }

    static Tween Jump(Transform* transform, const Vector3& to, float power, int jumps, float duration, bool local) {
        Tween t = ForTransform(transform, Kind::Jump, to, duration, local);
        if (TweenRunner* r = t.IsActive() ? Runner() : nullptr) {
            TweenRunner::Core& c = r->CoreAt(t.id().index);
            c.jumpPower = power;
            // Zero or negative counts become one hop.
            c.jumps = std::max(1, jumps);
        }
        return t;
    }

    static Tween Rotate(Transform* transform, const Vector3& to, float duration, RotateMode mode, bool local) {
        Tween t = ForTransform(transform, Kind::Rotation, to, duration, local);
        if (TweenRunner* r = t.IsActive() ? Runner() : nullptr) r->CoreAt(t.id().index).rotateMode = mode;
        return t;
    }

    static Tween Path(Transform* transform, std::span<const Vector3> waypoints, float duration,
                      const PathOptions& options, bool local) {
        // The end value is only a placeholder: for paths the runner uses this field as an offset
        // added to every point of the curve.
        Tween t = ForTransform(transform, Kind::Path, Vector3(0.0f), duration, local);
        TweenRunner* r = t.IsActive() ? Runner() : nullptr;
        if (!r) return t;
        // Kept as an index, not a reference, since acquiring another path may grow the list.
        const std::uint32_t p = r->AcquirePath();
        // Copied, because the span may point at a temporary list that is gone before the tween
        // starts.
        r->paths[p].waypoints.assign(waypoints.begin(), waypoints.end());
        r->paths[p].options = options;
        r->CoreAt(t.id().index).extra = p;
        return t;
    }

    // A getter/setter tween; the runner keeps the typed callables and calls them by kind.
    template <class Get, class Set>
    static Tween Accessor(const TweenTarget& target, Kind kind, const Vector4& to, float duration, Get get, Set set) {
        TweenRunner* r = Runner();
        if (!r) return Tween();
        const TweenId id = r->Acquire(kind, duration);
        TweenRunner::Core& c = r->CoreAt(id.index);
        c.target = target;
        c.to = to;
        // Emplaced under its exact type: the runner finds the callable again by asking the variant
        // for that type, so kind and callable types must agree.
        r->AccessAt(id.index).get.template emplace<Get>(std::move(get));
        r->AccessAt(id.index).set.template emplace<Set>(std::move(set));
        return Tween(id);
    }
};

Tween Tween::Move(Transform* t, const Vector3& to, float d) { return Builder::ForTransform(t, Builder::Kind::Position, to, d, false); }
Tween Tween::LocalMove(Transform* t, const Vector3& to, float d) { return Builder::ForTransform(t, Builder::Kind::Position, to, d, true); }
Tween Tween::MoveX(Transform* t, float to, float d) { return Builder::Axis(t, 0, to, d, false); }
Tween Tween::MoveY(Transform* t, float to, float d) { return Builder::Axis(t, 1, to, d, false); }
Tween Tween::MoveZ(Transform* t, float to, float d) { return Builder::Axis(t, 2, to, d, false); }
Tween Tween::LocalMoveX(Transform* t, float to, float d) { return Builder::Axis(t, 0, to, d, true); }
Tween Tween::LocalMoveY(Transform* t, float to, float d) { return Builder::Axis(t, 1, to, d, true); }
Tween Tween::LocalMoveZ(Transform* t, float to, float d) { return Builder::Axis(t, 2, to, d, true); }

Tween Tween::Jump(Transform* t, const Vector3& to, float power, int jumps, float d) {
    return Builder::Jump(t, to, power, jumps, d, false);
}
Tween Tween::LocalJump(Transform* t, const Vector3& to, float power, int jumps, float d) {
    return Builder::Jump(t, to, power, jumps, d, true);
}

// The local flag makes no difference here, since scale is read and written as local scale.
Tween Tween::Scale(Transform* t, const Vector3& to, float d) { return Builder::ForTransform(t, Builder::Kind::Scale, to, d, true); }
Tween Tween::Scale(Transform* t, float to, float d) { return Scale(t, Vector3(to), d); }

Tween Tween::Rotate(Transform* t, const Vector3& to, float d, RotateMode mode) { return Builder::Rotate(t, to, d, mode, false); }
Tween Tween::LocalRotate(Transform* t, const Vector3& to, float d, RotateMode mode) {
    return Builder::Rotate(t, to, d, mode, true);
}

Tween Tween::Path(Transform* t, std::span<const Vector3> waypoints, float d, const PathOptions& options) {
    return Builder::Path(t, waypoints, d, options, false);
}
Tween Tween::Path(Transform* t, std::initializer_list<Vector3> waypoints, float d, const PathOptions& options) {
    return Builder::Path(t, std::span<const Vector3>(waypoints.begin(), waypoints.size()), d, options, false);
}
Tween Tween::LocalPath(Transform* t, std::span<const Vector3> waypoints, float d, const PathOptions& options) {
    return Builder::Path(t, waypoints, d, options, true);
}

Tween Tween::ToColor(const TweenTarget& target, ColorGetter getter, ColorSetter setter, const Color& to, float d) {
    return Builder::Accessor(target, Builder::Kind::Color, to, d, std::move(getter), std::move(setter));
}

Tween Tween::ToAlpha(const TweenTarget& target, ColorGetter getter, ColorSetter setter, float to, float d) {
    // Only x carries the target alpha. The runner reads the whole colour again at each update and
    // replaces its alpha, so red, green and blue stay free to change meanwhile.
    return Builder::Accessor(target, Builder::Kind::Alpha, Vector4(to, 0.0f, 0.0f, 0.0f), d, std::move(getter),
                             std::move(setter));
}

Tween Tween::To(const TweenTarget& target, FloatGetter getter, FloatSetter setter, float to, float d) {
    return Builder::Accessor(target, Builder::Kind::Float, Vector4(to, 0.0f, 0.0f, 0.0f), d, std::move(getter),
                             std::move(setter));
}

Tween Tween::To(const TweenTarget& target, Vector3Getter getter, Vector3Setter setter, const Vector3& to, float d) {
    return Builder::Accessor(target, Builder::Kind::Vector3, Vector4(to, 0.0f), d, std::move(getter),
                             std::move(setter));
}

int Tween::Kill(const TweenTarget& target, bool complete) {
    TweenRunner* r = TweenRunner::Find();
    return r ? r->KillTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenRunner* r = TweenRunner::Find();
    return r ? r->KillAll(complete) : 0;
}

bool Tween::IsTweening(const TweenTarget& target) {
    const TweenRunner* r = TweenRunner::Find();
    return r && r->IsTweening(target);
}

}  // namespace platform
