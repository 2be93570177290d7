// AmbientLightTapDetector: the folded day/night slider's tap area; a tap opens the slider.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class AmbientLightSelection;

class AmbientLightTapDetector : public platform::Component, public platform::IPointerClickHandler {
public:
    AmbientLightSelection* ambientLightSelection = nullptr;

    void OnPointerClick(platform::PointerEventData& eventData) override;
};
