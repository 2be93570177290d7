// AnimationClip: keyframed local poses of the animated object and its descendants. Clips are
// built in code (the game's animations are procedural), sampled by the Animator.
#pragma once

#include <string>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct Keyframe3 {
    float time;
    Vector3 value;
};

struct AnimationTrack {
    std::string path;  // '/'-separated child names below the animator's object; empty = itself
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe3> keys;  // sorted by time
    bool smooth = true;           // smooth-step between keys, else linear

    Vector3 Sample(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    AnimationTrack& AddTrack(std::string path, AnimatedProperty property, std::vector<Keyframe3> keys, bool smooth = true) {
        tracks.push_back(AnimationTrack{std::move(path), property, std::move(keys), smooth});
        return tracks.back();
    }
};

}  // namespace platform
