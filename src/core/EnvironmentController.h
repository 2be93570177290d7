// EnvironmentController: the street outside the house. One car at a time, picked at random,
// drives past in one direction or the other after a short random pause, for ever.
#pragma once

#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class Transform;
}

class EnvironmentController : public platform::Component {
public:
    static constexpr float kDriveSeconds = 10.0f;
    static constexpr float kMinPause = 2.0f;
    static constexpr float kMaxPause = 6.0f;

    std::vector<platform::Transform*> cars = std::vector<platform::Transform*>(3, nullptr);
    platform::Vector3 leftPosition{-19.5f, 0.0f, 10.37f};
    platform::Vector3 rightPosition{76.0f, 0.0f, 15.18f};
    platform::TweenId carTween;
    platform::Transform* carMoving = nullptr;
    int TotalCars = 3;
    int direction = 1;  // 1: left to right, 0: right to left

    void MoveCar();
    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
};
