// Outside: what lies around the house: the lawn, the street behind it with the houses across
// the road, clouds, and three cars that the EnvironmentController drives past one at a time.
#pragma once

#include "content/house/Toolkit.h"

namespace platform {
class Scene;
}
class EnvironmentController;

namespace content {

// A toy car whose nose points along +X: body, cabin with windows, four wheels.
platform::GameObject* MakeCar(platform::Transform* parent, std::string name, const Vector3& position, const Color& paint);
EnvironmentController* BuildOutside(platform::Scene& scene);

}  // namespace content
