// CatmullRomPath: a smooth curve through a list of points (uniform Catmull-Rom, the end
// tangents mirrored from the neighbouring point), sampled into a table of arc lengths so that a
// point can be found by distance along the curve. Path tweens follow it at constant speed.
// Building reuses the storage of an earlier build, so a pooled path allocates nothing once its
// capacity has grown to the largest path used.
#pragma once

#include <span>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

class CatmullRomPath {
public:
    // Builds the curve through `points` (at least one). `subdivisions` samples per segment
    // (usually 10) measure its length; more give a steadier speed on tight bends.
    void Build(std::span<const Vector3> points, int subdivisions = 10);
    void Clear();

    // The point at fraction f (0..1, clamped) of the curve's length: constant speed.
    Vector3 PointAtDistance(float f) const;
    // The point at fraction u (0..1, clamped) of the curve's parameter: each segment takes an
    // equal share, so the speed follows the spacing of the points.
    Vector3 PointAtParameter(float u) const;

    float Length() const { return cumulative.empty() ? 0.0f : cumulative.back(); }
    int SegmentCount() const { return points.empty() ? 0 : static_cast<int>(points.size()) - 1; }
    const std::vector<Vector3>& Points() const { return points; }

private:
    // The point on segment `segment` (from points[segment] to points[segment + 1]) at s in [0, 1].
    Vector3 Evaluate(int segment, float s) const;
    Vector3 Control(int index) const;

    std::vector<Vector3> points;
    std::vector<float> cumulative;  // arc length at each sample, segments * subdivisions + 1
    int samplesPerSegment = 10;
};

}  // namespace platform
