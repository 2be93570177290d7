// ShowerTapDetector: a touch area of the shower that answers a tap: the curtain's (opens or
// draws it) or the water tap's (turns the water on or off).
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class Shower;

class ShowerTapDetector : public platform::Component, public platform::IPointerClickHandler {
public:
    enum class Target { Curtain, Water };

    // Scene settings.
    ::Shower* Shower = nullptr;
    Target target = Target::Curtain;

    void OnPointerClick(platform::PointerEventData& eventData) override;
};
