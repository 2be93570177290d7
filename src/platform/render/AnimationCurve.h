// AnimationCurve: a float that changes over time through keyframes with tangents (cubic
// Hermite between keys), e.g. a particle's size over life or a bounce. Before the first key and
// after the last the curve holds the end value.
#pragma once

#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key (value per unit time)
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Inserts a key in time order and returns its index.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keyframes; }

    // The value at `time`. Without keys: 0.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keyframes;
};

}  // namespace platform
