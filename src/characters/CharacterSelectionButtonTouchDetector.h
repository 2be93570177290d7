// CharacterSelectionButtonTouchDetector: the touch area of a dock button. It passes the
// finger's drag on the button to the dock, which lifts the character and pulls it out.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class CharacterSelectionButton;
class CharacterSelectionDock;

class CharacterSelectionButtonTouchDetector : public platform::Component,
                                              public platform::IPointerDownHandler,
                                              public platform::IBeginDragHandler,
                                              public platform::IDragHandler,
                                              public platform::IEndDragHandler {
public:
    // Scene settings.
    CharacterSelectionDock* dock = nullptr;
    CharacterSelectionButton* button = nullptr;  // found among its parents on creation

    // Holding the press lets the drag and a hand-over reach this object.
    void OnPointerDown(platform::PointerEventData&) override {}
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
};
