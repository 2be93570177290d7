/*
 * Moves an object along straight segments between waypoints, with its place kept as a fraction of
 * the whole path length. Update turns speed into a change of that fraction, SetPathPosition wraps
 * or clamps it, and Apply writes the local position and, if asked, the facing. Lengths are
 * measured afresh on each call, so edited waypoints take effect at once.
 */
#include "platform/anim/WaypointPathAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/time/Time.h"

namespace platform {

float WaypointPathAnimator::PathLength() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < waypoints.size(); ++i) total += glm::length(waypoints[i] - waypoints[i - 1]);
    return total;
}

Vector3 WaypointPathAnimator::PointAt(float normalized) const {
    if (waypoints.empty()) return Vector3(0.0f);
    const float total = PathLength();
    if (total <= 0.0f || waypoints.size() == 1) return waypoints.front();
    // With segments of length 3 and 1, 0.875 gives 3.5: the first segment uses up 3, and the
    // remaining 0.5 lands halfway along the second.
    float remaining = std::clamp(normalized, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        const float segment = glm::length(waypoints[i] - waypoints[i - 1]);
        // The last segment takes whatever is left, so rounding cannot carry the point past the
        // end.
        if (remaining <= segment || i + 1 == waypoints.size()) {
            const float t = segment > 0 ? std::min(remaining / segment, 1.0f) : 1.0f;
            return waypoints[i - 1] + (waypoints[i] - waypoints[i - 1]) * t;
        }
        remaining -= segment;
    }
    return waypoints.back();
}

float WaypointPathAnimator::WaypointPathPosition(int index) const {
    const float total = PathLength();
    if (total <= 0.0f || index <= 0) return 0.0f;
    float upTo = 0.0f;
    // Fewer than two waypoints give a total of 0 and have returned above, so size() - 1 cannot
    // wrap round here.
    const std::size_t last = std::min(static_cast<std::size_t>(index), waypoints.size() - 1);
    for (std::size_t i = 1; i <= last; ++i) upTo += glm::length(waypoints[i] - waypoints[i - 1]);
    return upTo / total;
}

void WaypointPathAnimator::SetPathPosition(float normalized) {
    // Looping keeps the fraction, so 1.25 becomes 0.25 and exactly 1 becomes 0; otherwise it is
    // held within 0 to 1.
    position = loop ? normalized - std::floor(normalized) : std::clamp(normalized, 0.0f, 1.0f);
    Apply();
}

void WaypointPathAnimator::Start() {
    if (playOnStart) playing = true;
    Apply();
}

void WaypointPathAnimator::Update() {
    if (!playing) return;
    const float total = PathLength();
    if (total <= 0.0f) return;
    // Dividing by the path length turns distance into a fraction: at speed 2 with no bias, a path
    // of length 8 takes 4 seconds.
    const float step = speed * (1.0f + velocityBias) * Time::deltaTime() / total;
    float next = position + step;
    if (!loop && next >= 1.0f) {
        next = 1.0f;
        playing = false;
    }
    SetPathPosition(next);
}

void WaypointPathAnimator::Apply() {
    if (waypoints.empty()) return;
    const Vector3 here = PointAt(position);
    transform()->SetLocalPosition(here);
    if (!faceAlongPath) return;
    const Vector3 ahead = PointAt(std::min(position + 0.01f, 1.0f));
    const Vector3 dir = ahead - here;
    // At the end of the path the point ahead equals the current one, which gives no direction, so
    // the last facing is kept.
    if (glm::dot(dir, dir) > 1e-10f) transform()->SetLocalRotation(math::LookRotation(dir));
}

void WaypointPathAnimator::Inspect(FieldReport& out) const {
    out.Field("playing", playing);
    out.Field("pathPosition", position);
}

}  // namespace platform
