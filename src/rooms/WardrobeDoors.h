// WardrobeDoors: the wardrobe's two doors, opened and shut together by its Door, and the
// garments inside, which can be picked up only while the doors are open.
#pragma once

#include <vector>

#include "core/IDoorEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

class Clothes;
class Door;

class WardrobeDoors : public platform::Component, public IDoorEvents {
public:
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kCloseSeconds = 0.3f;

    // Scene settings.
    platform::Transform* OtherDoorColliderTransform = nullptr;  // the wardrobe's second tap area
    platform::Transform* LeftDoorTransform = nullptr;
    platform::Transform* RightDoorTransform = nullptr;
    platform::Vector3 ColliderPositionOpen{0.0f};
    platform::Vector3 ColliderScaleOpen{1.0f};
    platform::Vector3 ColliderPositionClosed{0.0f};
    platform::Vector3 ColliderScaleClosed{1.0f};
    std::vector<Clothes*> wardrobeClothes;
    ::Door* door = nullptr;
    platform::Vector3 leftDoorRotation{0.0f, -90.0f, 0.0f};
    platform::Vector3 rightDoorRotation{0.0f, -95.0f, 0.0f};

    void OnDoorChanged(bool isDoorOpen) override;

protected:
    void OnEnable() override;
    void Start() override;
};

// Switches each garment's touch area.
void SetClothesTouchable(const std::vector<Clothes*>& clothes, bool touchable);
