/*
 * Turns a track's keyframes into a value for a given time, holding the first or last key outside
 * their range and interpolating between neighbours inside it.
 */
#include "platform/anim/AnimationClip.h"

namespace platform {

Vector3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return Vector3(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const Keyframe3& a = keys[i - 1];
        const Keyframe3& b = keys[i];
        const float span = b.time - a.time;
        float t = span > 0 ? (time - a.time) / span : 1.0f;
        // Eases in and out: 0.25 becomes 0.15625, while 0.5 stays 0.5.
        if (smooth) t = t * t * (3.0f - 2.0f * t);
        return a.value + (b.value - a.value) * t;
    }
    return keys.back().value;
}

}  // namespace platform
