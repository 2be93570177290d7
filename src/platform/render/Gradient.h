// Gradient: a colour that changes over 0..1 (particle colour over life, sky over the day).
// Colour keys and alpha keys are separate, as artists set them; between keys the value is
// blended linearly (or held in Fixed mode); before the first and after the last key it holds.
#pragma once

#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

struct GradientColorKey {
    Color color;  // alpha ignored
    float time;   // 0..1
};

struct GradientAlphaKey {
    float alpha;
    float time;  // 0..1
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    // A two-colour blend from `from` at 0 to `to` at 1, alpha included.
    static Gradient Between(const Color& from, const Color& to);

    // Keys are sorted by time when set.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& colorKeys() const { return colors; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas; }
    GradientMode mode = GradientMode::Blend;

    // The colour at `time` (clamped to 0..1). Without keys: opaque white.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
};

}  // namespace platform
