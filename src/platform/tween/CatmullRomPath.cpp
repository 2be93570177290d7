/*
 * Turns a list of points into a smooth curve that can be followed by parameter or by distance.
 * Build copies the points and fills a table of running lengths by stepping along Evaluate;
 * PointAtDistance searches that table to turn a distance back into a segment and a local
 * parameter. Build must therefore run before the queries give anything but the origin.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>

namespace platform {

void CatmullRomPath::Build(std::span<const Vector3> pts, int subdivisions) {
    points.assign(pts.begin(), pts.end());
    samplesPerSegment = std::max(1, subdivisions);
    cumulative.clear();
    if (points.empty()) return;
    // The table starts with 0 and gains one entry per sample: 4 points at 10 samples make 3 * 10 +
    // 1 = 31. The lengths are sums of straight chords.
    cumulative.push_back(0.0f);
    float length = 0.0f;
    Vector3 previous = points.front();
    for (int seg = 0; seg < SegmentCount(); ++seg) {
        for (int k = 1; k <= samplesPerSegment; ++k) {
            // The last sample of a segment is its end point exactly.
            const Vector3 p = k == samplesPerSegment
                                  ? points[static_cast<std::size_t>(seg) + 1]
                                  : Evaluate(seg, static_cast<float>(k) / static_cast<float>(samplesPerSegment));
            length += glm::length(p - previous);
            cumulative.push_back(length);
            previous = p;
        }
    }
}

void CatmullRomPath::Clear() {
    points.clear();
    cumulative.clear();
}

// Supplies the neighbour missing beyond either end by mirroring: for points at 0 and 1, index -1
// gives 2 * 0 - 1 = -1. It needs at least two points, which callers ensure by checking
// SegmentCount.
Vector3 CatmullRomPath::Control(int index) const {
    const int last = static_cast<int>(points.size()) - 1;
    if (index < 0) return 2.0f * points[0] - points[1];
    if (index > last) return 2.0f * points[static_cast<std::size_t>(last)] - points[static_cast<std::size_t>(last) - 1];
    return points[static_cast<std::size_t>(index)];
}

// At s = 0 the terms reduce to p1 and at s = 1 to p2, so adjoining segments meet at the given
// points.
Vector3 CatmullRomPath::Evaluate(int segment, float s) const {
    const Vector3 p0 = Control(segment - 1);
    const Vector3 p1 = Control(segment);
    const Vector3 p2 = Control(segment + 1);
    const Vector3 p3 = Control(segment + 2);
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

Vector3 CatmullRomPath::PointAtParameter(float u) const {
    if (points.empty()) return Vector3(0.0f);
    const int segments = SegmentCount();
    if (segments == 0 || u <= 0.0f) return points.front();
    if (u >= 1.0f) return points.back();
    const float scaled = u * static_cast<float>(segments);
    // Rounding can lift the product to the segment count when u is just below 1; the minimum keeps
    // the index on the last segment.
    const int seg = std::min(static_cast<int>(scaled), segments - 1);
    return Evaluate(seg, scaled - static_cast<float>(seg));
}

Vector3 CatmullRomPath::PointAtDistance(float f) const {
    if (points.empty()) return Vector3(0.0f);
    const float total = Length();
    if (SegmentCount() == 0 || f <= 0.0f || total <= 0.0f) return points.front();
    if (f >= 1.0f) return points.back();
    const float d = f * total;
    // The sample interval [k, k + 1] that holds distance d.
    const auto it = std::upper_bound(cumulative.begin(), cumulative.end(), d);
    // With lengths 0, 2, 6, two samples per segment and d = 3, k is 1, local is 0.25 and s is (1 +
    // 0.25) / 2 = 0.625. The clamp covers d rounding up to the full length.
    const int k = std::clamp(static_cast<int>(it - cumulative.begin()) - 1, 0, static_cast<int>(cumulative.size()) - 2);
    const float a = cumulative[static_cast<std::size_t>(k)];
    const float b = cumulative[static_cast<std::size_t>(k) + 1];
    // Coinciding samples have equal lengths, which would otherwise divide by zero.
    const float local = b > a ? (d - a) / (b - a) : 0.0f;
    const int seg = k / samplesPerSegment;
    const float s = (static_cast<float>(k % samplesPerSegment) + local) / static_cast<float>(samplesPerSegment);
    return Evaluate(seg, s);
}

}  // namespace platform
