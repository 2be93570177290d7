// BedPlush: a cuddly toy that lies in a bed or the cradle, on its left or right, tucked in
// smaller beside whoever sleeps there. A drag that begins on it takes it out again and tells
// its bed the side is free. A plush may start the game lying in a bed. As a role it tells the
// entity that it is held while it lies in a bed.
#pragma once

#include <string>
#include <string_view>

#include "interaction/DragAndDropEvents.h"
#include "interaction/InteractableRole.h"
#include "platform/core/MathUtil.h"

namespace platform {
class Transform;
}

class Cradle;
class Interactable;
class KidsBed;

class BedPlush : public InteractableRole, public IWhileDragAndDropEvents {
public:
    static constexpr float kTuckSeconds = 0.2f;

    // Scene settings.
    platform::Transform* startingBedView = nullptr;
    KidsBed* startingBed = nullptr;
    std::string startingSide;
    ::Interactable* interactable = nullptr;  // found when first active
    platform::Vector3 plushScaleInBed{0.8f, 0.8f, 0.8f};
    platform::Vector3 leftPlushPositionInBed{0.5f, 0.6f, -0.1f};
    platform::Vector3 leftPlushRotationInBed{20.0f, 0.0f, 330.0f};
    platform::Vector3 rightPlushPositionInBed{-0.5f, 0.6f, -0.1f};
    platform::Vector3 rightPlushRotationInBed{20.0f, 0.0f, 30.0f};
    platform::Vector3 leftPlushPositionInCradle{0.3f, 0.6f, -0.1f};
    platform::Vector3 leftPlushRotationInCradle{20.0f, 0.0f, 330.0f};
    platform::Vector3 rightPlushPositionInCradle{-0.3f, 0.6f, -0.1f};
    platform::Vector3 rightPlushRotationInCradle{20.0f, 0.0f, 30.0f};

    bool isInBed = false;
    KidsBed* bed = nullptr;
    Cradle* cradle = nullptr;
    std::string side;

    void SetPlushInBed(platform::Transform* bedView, KidsBed* newBed, std::string_view newSide);
    void SetPlushInBed(platform::Transform* bedView, Cradle* newCradle, std::string_view newSide);
    // Back into the current room with its physics on; the bed is not told.
    void ReleasePlush();

    // A drag of it begins: out of its bed, which is told the side is free.
    void OnDrag() override;
    void OnDrop(bool) override {}
    // The bed answers for where a toy lying in it is.
    bool IsHeldElsewhere() const override { return isInBed; }

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;
    // A plush has no role property of its own: the entity knows it only as one of its roles.
    void FillRoleProperty(::Interactable&) override {}

private:
    void LieDown(platform::Transform* bedView, std::string_view newSide, bool inCradle);

    platform::Vector3 touchWhenFree{0.0f, 0.3f, 0.0f};
};
