// CradleDecorationTapDetector: the touch area on the cradle's mobile; a tap shows the next one.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class Cradle;

class CradleDecorationTapDetector : public platform::Component, public platform::IPointerClickHandler {
public:
    Cradle* cradle = nullptr;

    void OnPointerClick(platform::PointerEventData& eventData) override;
};
