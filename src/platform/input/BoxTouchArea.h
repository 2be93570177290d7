// BoxTouchArea: a rectangular touch area of `size` local units, centred at `offset`.
#pragma once

#include "platform/input/TouchArea.h"

namespace platform {

class BoxTouchArea final : public TouchArea {
public:
    Vector2 size{1.0f, 1.0f};

protected:
    bool ContainsLocalPoint(const Vector2& point) const override;
};

}  // namespace platform
