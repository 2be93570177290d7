// CaptureCharacterTouch: the touch area of a captor, on only while it holds a character. A
// drag that begins there pulls the character out, and the same finger carries it on; a tap
// goes to the furniture. It stays upright while the furniture rocks.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class TouchArea;
}

class CaptureCharacter;

class CaptureCharacterTouch : public platform::Component,
                              public platform::IPointerDownHandler,
                              public platform::IPointerClickHandler,
                              public platform::IBeginDragHandler,
                              public platform::IDragHandler,
                              public platform::IEndDragHandler {
public:
    // Scene settings.
    ::CaptureCharacter* CaptureCharacter = nullptr;
    platform::TouchArea* touchCollider = nullptr;  // its own, found when first active

    void OnPointerDown(platform::PointerEventData&) override {}
    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData&) override {}
    void OnEndDrag(platform::PointerEventData&) override {}

protected:
    void Start() override;
    void Update() override;
};
