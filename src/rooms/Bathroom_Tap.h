// Bathroom_Tap: the washbasin's tap. A tap on it turns the water on (the stream shows, the
// rush loops with the room's sounds and the handle turns half round) or off again.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class AudioSource;
class GameObject;
class Transform;
}  // namespace platform

class RoomController;

class Bathroom_Tap : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr float kHandleDegrees = 180.0f;
    static constexpr float kHandleSeconds = 1.0f;

    // Scene settings.
    platform::GameObject* Water = nullptr;
    platform::Transform* Tap = nullptr;  // the handle
    ::RoomController* RoomController = nullptr;

    platform::AudioSource* runningWaterSource = nullptr;

    bool IsRunningWater() const { return isRunningWater; }
    // Toggles the water; `sender` is what was tapped.
    void OnTap(platform::Object* sender, platform::PointerEventData& eventData);
    void OnPointerClick(platform::PointerEventData& eventData) override { OnTap(gameObject(), eventData); }

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    bool isRunningWater = false;
    platform::Tween handleTween;
};
