// PointerRaycaster: put on a camera's object to make touch areas touchable through it. It
// casts the ray through the pointer from the camera's near plane up to its far plane and hits
// the areas on layers both in the camera's culling mask and in eventMask.
#pragma once

#include <cstdint>

#include "platform/input/BaseRaycaster.h"

namespace platform {

class PointerRaycaster final : public BaseRaycaster {
public:
    std::uint32_t eventMask = 0xFFFFFFFFu;  // bit n: layer n can be touched

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
};

}  // namespace platform
