// KidsBedTouchDetector: the touch area over a bed's blanket. Its drag draws the blanket of
// `bed` and, where two beds stand side by side, of `secondBed` too, with the same gesture.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class KidsBed;

class KidsBedTouchDetector : public platform::Component,
                             public platform::IBeginDragHandler,
                             public platform::IDragHandler,
                             public platform::IEndDragHandler {
public:
    KidsBed* bed = nullptr;
    KidsBed* secondBed = nullptr;  // may be none

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
};
