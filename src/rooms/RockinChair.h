// RockinChair: a rocking chair that rocks for as long as someone sits in it. Its captor seats
// the sitter; the chair leans back, then swings to and fro, checking at the end of every swing
// whether anyone still sits; once nobody does, it settles back upright.
#pragma once

#include "characters/ICaptureCharacterEvents.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class Transform;
}

class RockinChair : public platform::Component, public ICaptureCharacterEvents {
public:
    static constexpr float kRockDegrees = 10.0f;
    static constexpr float kLeanSeconds = 0.3f;
    static constexpr float kSwingSeconds = 0.4666666f;
    static constexpr float kSettleSeconds = 0.5f;

    // Scene settings.
    platform::Transform* RockingChairView = nullptr;  // rocked about its local X axis

    platform::TweenId startBalanceTween;
    platform::TweenId balancingTween;
    platform::TweenId endBalanceTween;
    Interactable* characterSitted = nullptr;

    void OnCharacterCaptured(Interactable* interactable) override;
    // Only forgets the sitter: the chair ends its swing, then settles.
    void OnCharacterReleased(Interactable*) override { characterSitted = nullptr; }
    void OnTouchDetectorTap(Interactable*) override {}
    bool OnOtherInteractableCaptured(Interactable*) override { return false; }
    void OnDragWithoutCapturedCharacter(Interactable*) override {}
    void OnDragCharacterOver(Interactable*) override {}
    void OnDragCharacterExit(Interactable*) override {}

    void StartBalance();
    void KeepBalance();
    void CheckIfPlayerIsSitted();
    void EndBalance();

    void Inspect(platform::FieldReport& out) const override;

private:
    bool replacingSwing = false;
};
