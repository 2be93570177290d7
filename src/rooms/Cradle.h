// Cradle: the baby's cradle. Like a bed, its captor lays a character down, it takes cuddly toys
// from the sleeper's hands (always) and beside it when dropped, pushes out everything else, and
// its blanket sends the sleeper to sleep. A tap rocks it for 6.4 s (three swings and a
// settle); a tap on its mobile shows the next one.
#pragma once

#include <string_view>

#include "characters/ICaptureCharacterEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "rooms/SleepPlace.h"

namespace platform {
class GameObject;
class PointerEventData;
class Transform;
}  // namespace platform

class Cradle : public platform::Component, public ICaptureCharacterEvents {
public:
    static constexpr float kTouchBackDelay = 0.1f;  // seconds
    static constexpr float kRockDegrees = 10.0f;
    // The rocking, seconds from the tap: the lean, three swings, a last small swing, the settle.
    static constexpr float kLeanSeconds = 0.5f;
    static constexpr float kSwingsSeconds = 5.0f;
    static constexpr int kSwingLegs = 6;
    static constexpr float kEaseOffSeconds = 0.5f;
    static constexpr float kSettleSeconds = 0.4f;
    static constexpr float kRockingSeconds = kLeanSeconds + kSwingsSeconds + kEaseOffSeconds + kSettleSeconds;

    // Scene settings.
    platform::Transform* cradleView = nullptr;  // rocked, and the parent of plushes
    platform::Transform* cradleDecorationsGroup = nullptr;  // its children are the mobiles
    platform::GameObject* sleepingZZZ = nullptr;
    platform::Transform* bedSpread = nullptr;
    platform::Vector3 rejectionDirection{0.0f, 0.0f, -1.0f};
    platform::Vector3 rejectionMultiplier{1.0f};
    float rejectionForce = 100.0f;

    Interactable* characterInBed = nullptr;
    Interactable* plushInBedLeftHand = nullptr;
    Interactable* plushInBedRightHand = nullptr;
    int actualDecoration = 0;
    float bedSpreadsScaleInZ = 1.0f;
    bool isBalancing = false;
    float touchDelta = 0.0f;

    void OnCharacterCaptured(Interactable* interactable) override;
    void OnCharacterReleased(Interactable* interactable) override;
    // A tap on the captor's touch area rocks the cradle.
    void OnTouchDetectorTap(Interactable*) override { BalanceBed(); }
    bool OnOtherInteractableCaptured(Interactable* interactable) override;
    void OnDragWithoutCapturedCharacter(Interactable*) override {}
    void OnDragCharacterOver(Interactable*) override {}
    void OnDragCharacterExit(Interactable*) override {}

    void OnBedSpreadTouchBegin(platform::PointerEventData& eventData);
    void OnBedSpreadTouch(platform::PointerEventData& eventData);
    void OnBedSpreadTouchEnd(platform::PointerEventData& eventData);

    void OnPlushReleased(std::string_view side);
    void SetStartingPlush(std::string_view side, Interactable* bedPlush);
    void RejectInteractable(Interactable* interactable);

    // Rocks the cradle unless it already rocks.
    void BalanceBed();
    void OnBedSpreadTap() { BalanceBed(); }
    void OnBedDecorationTap();
    // Shows only the current mobile, springing it up; tap stars unless at start.
    void ShowNewDecoration(bool isStart);

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    sleep_place::FingerHeight finger;
};
