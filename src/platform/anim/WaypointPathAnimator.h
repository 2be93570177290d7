// WaypointPathAnimator: moves its object along a path of waypoints (positions in the parent's
// space) at a speed in units per second, turning it to face along the path. It can be played,
// paused, sped up or slowed down with a velocity bias, and its position along the path read or
// set (0 = first waypoint, 1 = the end).
#pragma once

#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {

class WaypointPathAnimator : public Component {
public:
    std::vector<Vector3> waypoints;
    float speed = 1.0f;          // units per second
    bool loop = true;            // wrap at the end, else stop there
    bool playOnStart = false;
    bool faceAlongPath = true;
    float velocityBias = 0.0f;   // -1..1: scales the speed by (1 + bias)

    void Play() { playing = true; }
    void Pause() { playing = false; }
    bool isPlaying() const { return playing; }

    // Position along the path, 0..1 by length.
    float pathPosition() const { return position; }
    void SetPathPosition(float normalized);
    // The path position at which waypoint `index` lies.
    float WaypointPathPosition(int index) const;
    Vector3 PointAt(float normalized) const;
    float PathLength() const;

    void Inspect(FieldReport& out) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    bool playing = false;
    float position = 0.0f;
};

}  // namespace platform
