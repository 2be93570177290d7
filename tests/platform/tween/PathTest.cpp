// Catmull-Rom paths: the curve passes through its points, constant-speed sampling, and path
// tweens that follow it (through every waypoint, facing ahead when asked).
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Transform.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// An uneven zig-zag: short and long segments, sharp turns.
const std::vector<Vector3> kPoints = {{0, 0, 0}, {1, 0, 0}, {1, 0, 4}, {5, 2, 4}, {5, 0, 0}};

float ClosestApproach(const std::vector<Vector3>& trail, const Vector3& p) {
    float best = 1e9f;
    for (const Vector3& q : trail) best = std::min(best, glm::distance(p, q));
    return best;
}

}  // namespace

TEST(CatmullRomPathTest, PassesThroughEveryPointByParameterAndByDistance) {
    CatmullRomPath path;
    path.Build(kPoints, 10);
    ASSERT_EQ(path.SegmentCount(), 4);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(path.PointAtParameter(static_cast<float>(k) / 4.0f), kPoints[static_cast<std::size_t>(k)]) << k;
    // Walk the curve finely: each point is met, in order.
    std::vector<Vector3> trail;
    for (int i = 0; i <= 2000; ++i) trail.push_back(path.PointAtDistance(static_cast<float>(i) / 2000.0f));
    for (const Vector3& p : kPoints) EXPECT_LT(ClosestApproach(trail, p), 0.01f);
    EXPECT_EQ(trail.front(), kPoints.front());
    EXPECT_EQ(trail.back(), kPoints.back());
}

TEST(CatmullRomPathTest, DistanceSamplingMovesAtAnEvenSpeed) {
    CatmullRomPath path;
    path.Build(kPoints, 20);
    const float length = path.Length();
    EXPECT_GT(length, 1.0f + 4.0f + std::sqrt(20.0f) + std::sqrt(20.0f) - 0.01f);  // never shorter than the polyline
    const int steps = 200;
    for (int i = 0; i < steps; ++i) {
        const float step = glm::distance(path.PointAtDistance(static_cast<float>(i) / steps),
                                         path.PointAtDistance(static_cast<float>(i + 1) / steps));
        EXPECT_NEAR(step, length / steps, 0.05f * length / steps) << i;
    }
}

TEST(CatmullRomPathTest, ABuildReusesTheStorageOfTheLastOne) {
    CatmullRomPath path;
    path.Build(kPoints, 10);
    path.Build(std::vector<Vector3>{{0, 0, 0}, {0, 3, 0}}, 10);
    EXPECT_EQ(path.SegmentCount(), 1);
    EXPECT_NEAR(path.Length(), 3.0f, 1e-4f);
    EXPECT_EQ(path.PointAtDistance(0.5f), Vector3(0, 1.5f, 0));
}

class PathTweenTest : public WorldTest {};

TEST_F(PathTweenTest, APathTweenStartsWhereTheObjectIsAndPassesEveryWaypoint) {
    Transform* car = world.Create("Car")->transform();
    car->SetPosition(kPoints[0]);
    const std::vector<Vector3> waypoints(kPoints.begin() + 1, kPoints.end());
    Tween t = Tween::Path(car, waypoints, 3.0f).SetEase(Ease::Linear);
    std::vector<Vector3> trail;
    for (int i = 0; i < 180; ++i) {
        world.Step();
        trail.push_back(car->position());
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(trail.back(), kPoints.back());
    // 180 frames over a path of about 16 units: a frame moves about 0.09.
    for (const Vector3& p : waypoints) EXPECT_LT(ClosestApproach(trail, p), 0.05f);
}

TEST_F(PathTweenTest, LookAheadTurnsTheObjectAlongThePath) {
    Transform* car = world.Create("Car")->transform();
    PathOptions options;
    options.orientToPath = true;
    options.lookAhead = 0.05f;
    Tween::Path(car, {Vector3(4, 0, 0), Vector3(4, 0, 4)}, 2.0f, options).SetEase(Ease::Linear);
    world.Step(15);  // on the first leg, heading +X
    EXPECT_GT(glm::dot(car->forward(), Vector3(1, 0, 0)), 0.95f);
    world.Step(90);  // on the second leg, heading +Z
    EXPECT_GT(glm::dot(car->forward(), Vector3(0, 0, 1)), 0.95f);
    world.Step(15);  // at the end it keeps facing the way it came
    EXPECT_GT(glm::dot(car->forward(), Vector3(0, 0, 1)), 0.95f);
}

TEST_F(PathTweenTest, LocalPathsAreInTheParentsSpaceAndRelativePathsStartFromTheObject) {
    Transform* parent = world.Create("Parent")->transform();
    parent->SetPosition(Vector3(10, 0, 0));
    Transform* car = world.Create("Car", parent)->transform();
    const std::vector<Vector3> waypoints = {{0, 0, 2}, {0, 0, 4}};
    Tween::LocalPath(car, waypoints, 0.5f);
    Transform* bus = world.Create("Bus")->transform();
    bus->SetPosition(Vector3(0, 5, 0));
    Tween::Path(bus, {Vector3(1, 0, 0), Vector3(2, 0, 0)}, 0.5f).SetRelative();
    world.Step(30);
    EXPECT_EQ(car->position(), Vector3(10, 0, 4));
    EXPECT_EQ(bus->position(), Vector3(2, 5, 0));
}
