// DoorTapDetector: a second tap area that opens the same door (a cupboard's handle and its front).
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class Door;

class DoorTapDetector : public platform::Component, public platform::IPointerClickHandler {
public:
    Door* door = nullptr;

    void OnPointerClick(platform::PointerEventData& eventData) override;
};
