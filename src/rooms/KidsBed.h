// KidsBed: a bed a character lies down in (the children's beds, the parents' double bed). Its
// captor poses the sleeper; the bed then takes what the sleeper holds: cuddly toys lie down
// beside it (when the bed allows them), anything else is pushed out, and so is a body item.
// Pulling the blanket up above 0.95 sends the sleeper to sleep; pulling it down wakes it.
// Plushes dropped by themselves lie on the left, then the right; a third is pushed out.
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

class KidsBed : public platform::Component, public ICaptureCharacterEvents {
public:
    // A character pushed off an occupied bed gets this many times the bed's push.
    static constexpr float kCharacterPushFactor = 20.0f;
    static constexpr float kTouchBackDelay = 0.1f;  // seconds before a sleeper's plushes are touchable again

    // Scene settings.
    platform::Transform* BedView = nullptr;   // plushes are parented to it
    platform::Transform* BedSheet = nullptr;  // the blanket: local Z scale 0.3 (down) .. 1 (up)
    platform::GameObject* SleepingZZZ = nullptr;
    platform::Vector3 rejectionDirection{1.0f, 0.0f, 1.0f};
    float rejectionForce = 100.0f;
    bool allowPlush = true;

    Interactable* characterInBed = nullptr;
    Interactable* plushInBedLeftHand = nullptr;
    Interactable* plushInBedRightHand = nullptr;
    float bedSpreadsScaleInZ = 1.0f;
    float touchDelta = 0.0f;

    void OnCharacterCaptured(Interactable* interactable) override;
    void OnCharacterReleased(Interactable* interactable) override;
    void OnTouchDetectorTap(Interactable*) override {}
    bool OnOtherInteractableCaptured(Interactable* interactable) override;
    void OnDragWithoutCapturedCharacter(Interactable*) override {}
    void OnDragCharacterOver(Interactable*) override {}
    void OnDragCharacterExit(Interactable*) override {}

    // The blanket's drag, from its touch detector.
    void OnBedSpreadTouchBegin(platform::PointerEventData& eventData);
    void OnBedSpreadTouch(platform::PointerEventData& eventData);
    void OnBedSpreadTouchEnd(platform::PointerEventData& eventData);

    void OnPlushReleased(std::string_view side);
    void SetStartingPlush(std::string_view side, Interactable* bedPlush);
    // Wakes the object's physics and pushes it away from the bed.
    void RejectInteractable(Interactable* interactable);

    void Inspect(platform::FieldReport& out) const override;

private:
    sleep_place::FingerHeight finger;
};
