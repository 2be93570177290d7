// CurtainsTouchDetector: the touch area over one curtain; its drag hands the finger's sideways
// travel to that curtain.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class Curtains;

class CurtainsTouchDetector : public platform::Component,
                              public platform::IBeginDragHandler,
                              public platform::IDragHandler,
                              public platform::IEndDragHandler {
public:
    Curtains* curtains = nullptr;
    bool isLeftSide = false;
    bool isRightSide = false;
    float delta = 0.0f;  // the finger's world X at the previous step

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData&) override {}

private:
    float FingerWorldX(const platform::PointerEventData& eventData) const;
    float depth = 5.0f;
};
