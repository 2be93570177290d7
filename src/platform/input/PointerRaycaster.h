// PointerRaycaster: put on a camera's object to make touch areas touchable through it. It
// casts the ray through the pointer from the camera's near plane up to its far plane and hits
// the areas on layers both in the camera's culling mask and in eventMask. Touch areas do not
// see each other's solids, so the raycaster also asks the physics world: an area behind a
// static solid (a wall, a piece of furniture) on a layer of occluderMask is hidden by it. A
// press outside the camera's view hits nothing, and a filter may turn away areas the game
// does not want touched now (those of a room out of view).
#pragma once

#include <array>
#include <cstdint>

#include "platform/camera/Ray.h"
#include "platform/input/BaseRaycaster.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class TouchArea;

class PointerRaycaster final : public BaseRaycaster {
public:
    // Solids hide an area only when they are closer than its hit point by more than this
    // (world units): an area laid on the face of its own furniture (a cupboard's door) is not
    // hidden by it.
    static constexpr float kOcclusionSlack = 0.05f;

    std::uint32_t eventMask = 0xFFFFFFFFu;     // bit n: layer n can be touched
    std::uint32_t occluderMask = 0xFFFFFFFFu;  // bit n: static solids of layer n hide areas
    // Whether an area may take touches now; null takes every area.
    bool (*areaFilter)(const TouchArea& area) = nullptr;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;

private:
    // How far along the ray the nearest static solid lies (maxDistance when none does).
    float NearestSolid(const Ray& ray, float maxDistance);

    // Dynamic bodies in front of a wall take up hits too; a few dozen is plenty.
    static constexpr int kSolidHitCapacity = 32;
    std::array<RaycastHit, kSolidHitCapacity> solidHits{};
};

}  // namespace platform
