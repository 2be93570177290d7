/*
 * Keeps one car at a time driving past in an endless chain. MoveCar hides the cars, picks one and
 * a direction, and starts a delayed tween whose completion calls MoveCar again. The tween is owned
 * by this component, which ties the callback to its lifetime.
 */
#include "core/EnvironmentController.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

void EnvironmentController::Start() { MoveCar(); }

void EnvironmentController::MoveCar() {
    // The smaller number wins, so TotalCars can restrict the choice but never index past the list:
    // 3 with five cars uses the first three.
    const int count = std::min(TotalCars, static_cast<int>(cars.size()));
    if (count <= 0) return;
    for (int i = 0; i < count; ++i)
        if (cars[static_cast<std::size_t>(i)]) cars[static_cast<std::size_t>(i)]->gameObject()->SetActive(false);
    platform::Random& random = platform::Engine::Current().random;
    carMoving = cars[static_cast<std::size_t>(random.Range(0, count))];
    // If MoveCar is called during a drive, the old tween must not complete later and start a
    // second chain.
    platform::Tween(carTween).Kill();
    direction = random.Range(0, 2);
    if (!carMoving) return;
    carMoving->gameObject()->SetActive(true);

    const bool leftToRight = direction == 1;
    carMoving->SetPosition(leftToRight ? leftPosition : rightPosition);
    carMoving->SetRotation(platform::math::Euler(platform::Vector3(0.0f, leftToRight ? 0.0f : 180.0f, 0.0f)));
    // Only x is driven, so a car keeps the lane of its starting side: with the default positions,
    // z 10.37 from the left and 15.18 from the right.
    const float targetX = leftToRight ? rightPosition.x : leftPosition.x;
    carTween = platform::Tween::LocalMoveX(carMoving, targetX, kDriveSeconds)
                   .SetEase(platform::Ease::InOutQuad)
                   .SetDelay(random.Range(kMinPause, kMaxPause))
                   .SetOwner(this)  // the drive calls back into us, so it stops when we go
                   .OnComplete([this] { MoveCar(); })
                   .id();
}

void EnvironmentController::Inspect(platform::FieldReport& out) const {
    out.Field("direction", direction);
    out.Field("carMoving", carMoving ? carMoving->gameObject()->name : std::string());
}
