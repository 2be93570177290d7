// Cooker: the oven. A pot of stew put in it shuts the door, lights the oven and rings two
// seconds later, unless the door has been opened meanwhile; taking the pot out puts the light
// out and cancels the ring.
#pragma once

#include "interaction/IReceiverStorableEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Routine;
}  // namespace platform

class Door;
class ReceiverStorable;

class Cooker : public platform::Component, public IReceiverStorableEvents {
public:
    static constexpr float kAlarmSeconds = 2.0f;

    // Scene settings.
    platform::GameObject* OvenLight = nullptr;
    Door* OvenDoor = nullptr;
    ::ReceiverStorable* ReceiverStorable = nullptr;

    platform::RoutineId delayedOvenActivation = 0;  // 0: no alarm pending

    void OnStoredInteractable(Interactable* interactable) override;
    void OnReleasedInteractable(Interactable* interactable) override;
    platform::Routine ActivateOvenAlarm();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void SetLight(bool on);
};
