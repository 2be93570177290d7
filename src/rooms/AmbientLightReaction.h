// AmbientLightReaction: switches `target` (a lamp's light and glow) on with the lamps' night
// message and off with the day one. Put it on an object that stays enabled, not on the target:
// a lamp enabled after a switch catches up from the shared flag without a message.
#pragma once

#include "platform/scene/Component.h"

class AmbientLightReaction : public platform::Component {
public:
    platform::GameObject* target = nullptr;

    void TurnOnLights();
    void TurnOffLights();
    void CheckLightState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopListening();
};
