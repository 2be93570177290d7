// CradleTouchDetector: the touch area over the cradle's blanket. A drag draws the blanket; a
// tap that is not the end of a drag rocks the cradle.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class Cradle;

class CradleTouchDetector : public platform::Component,
                            public platform::IBeginDragHandler,
                            public platform::IDragHandler,
                            public platform::IEndDragHandler,
                            public platform::IPointerClickHandler {
public:
    Cradle* cradle = nullptr;
    bool isDragging = false;

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;
};
