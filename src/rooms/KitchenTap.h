// KitchenTap: the sink's tap. A tap on its handle turns the water on or off: the handle turns
// half a turn, the water shows and runs with a looping sound that fades with the kitchen, and
// the receiver under the spout fills cups, glasses and jugs and washes out the pot.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
class BoxCollider;
class GameObject;
class Transform;
}  // namespace platform

class RoomController;

class KitchenTap : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kTurnDegrees = 180.0f;

    // Scene settings.
    platform::BoxCollider* KitchenReceiver = nullptr;
    platform::GameObject* Water = nullptr;
    platform::Transform* Tap = nullptr;
    ::RoomController* RoomController = nullptr;

    platform::AudioSource* runningWaterSource = nullptr;

    bool IsRunningWater() const { return isRunningWater; }
    void SetIsRunningWater(bool running) { isRunningWater = running; }

    void OnPointerClick(platform::PointerEventData& eventData) override;
    // Turns the water on when off and off when on.
    void Toggle();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    bool isRunningWater = false;
};
