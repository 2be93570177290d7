// Small value types shared by tweens, sequences and the tween runner: handles, loop and
// rotation modes, kill targets, path options and the getter/setter callables.
#pragma once

#include <cstdint>

#include "platform/core/InlineFunction.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace platform {

// A pooled tween or sequence: slot index plus the slot's generation when it was handed out.
// Generation 0 is never used, so a default TweenId is always dead.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

enum class LoopType : std::uint8_t {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last one ended
};

enum class RotateMode : std::uint8_t {
    Fast,           // the shortest way to the end rotation (never more than 180 degrees)
    FastBeyond360,  // Euler angles interpolated as numbers: (0, 720, 0) makes two full turns
    WorldAxisAdd,   // the angles are added to the start rotation about the world (parent) axes
    LocalAxisAdd,   // the angles are added about the object's own axes
};

// What a tween belongs to, for Tween::Kill(target). An engine Object target also stops the
// tween silently once the object is destroyed; an id target is only a key.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(Object* object) {
        if (!object) return;
        kind = Kind::Object;
        key = object->InstanceId();
        ref.Reset(object);
    }
    // Any key that is not an engine object: a pointer's address, a mixer channel number.
    static TweenTarget Id(std::uint64_t id) {
        TweenTarget t;
        t.kind = Kind::Id;
        t.key = id;
        return t;
    }
    static TweenTarget Of(const void* address) { return Id(reinterpret_cast<std::uintptr_t>(address)); }

    bool IsSet() const { return kind != Kind::None; }
    bool IsObject() const { return kind == Kind::Object; }
    // An id target never dies; an object target dies with its object.
    bool IsAlive() const { return kind != Kind::Object || ref.Get() != nullptr; }
    Object* object() const { return ref.Get(); }
    bool operator==(const TweenTarget& other) const { return kind == other.kind && key == other.key; }

private:
    enum class Kind : std::uint8_t { None, Object, Id };
    Kind kind = Kind::None;
    std::uint64_t key = 0;
    Ref<Object> ref;
};

// How a path tween follows its waypoints.
struct PathOptions {
    int subdivisions = 10;       // samples per segment for measuring the curve's length
    bool constantSpeed = true;   // by arc length; else each segment takes an equal time
    bool orientToPath = false;   // turn the object's forward (+Z) along the path
    float lookAhead = 0.01f;     // how far ahead it looks, as a fraction of the path (0..1)
    Vector3 up{0.0f, 1.0f, 0.0f};
};

using FloatGetter = InlineFunction<float(), 48>;
using FloatSetter = InlineFunction<void(float), 48>;
using Vector3Getter = InlineFunction<Vector3(), 48>;
using Vector3Setter = InlineFunction<void(const Vector3&), 48>;
using ColorGetter = InlineFunction<Color(), 48>;
using ColorSetter = InlineFunction<void(const Color&), 48>;
using TweenCallback = InlineFunction<void(), 48>;

}  // namespace platform
