// AmbientLightKnobTouchDetector: the day/night slider knob's touch area; hands its drag to the
// slider.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

// A forward declaration is enough, as this header only holds a pointer; the .cpp includes the full
// type.
class AmbientLightSelection;

class AmbientLightKnobTouchDetector : public platform::Component,
                                      public platform::IBeginDragHandler,
                                      public platform::IDragHandler,
                                      public platform::IEndDragHandler {
public:
    // May stay null: each handler checks it first.
    AmbientLightSelection* ambientLightSelection = nullptr;

    // The three events map to OnTouchStart, OnTouch and OnTouchEnd in that order.
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
};
