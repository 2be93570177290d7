// CircleTouchArea: a round touch area of `radius` local units, centred at `offset`. Under a
// non-uniform scale it becomes an ellipse.
#pragma once

#include "platform/input/TouchArea.h"

namespace platform {

class CircleTouchArea final : public TouchArea {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocalPoint(const Vector2& point) const override;
};

}  // namespace platform
