// Selectable: the base of UI controls that take the pointer (Button, Slider). The UI module
// finds the control above the topmost graphic under a finger and sends it the press, the
// moves while pressed and the release. A control reacts only while it is interactable and
// every CanvasGroup above it is too.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

struct UiPointer {
    int fingerId = 0;
    Vector2 position{0.0f};       // screen pixels
    Vector2 pressPosition{0.0f};  // where the finger went down
};

class Selectable : public Component {
public:
    bool interactable = true;

    // Interactable itself and under interactable groups, and active.
    bool IsInteractable() const;
    bool isPressed() const { return pressCount > 0; }
    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }

    virtual void OnPointerDown(const UiPointer&) {}
    virtual void OnDrag(const UiPointer&) {}
    virtual void OnPointerUp(const UiPointer&) {}
    // Released over the same control it was pressed on.
    virtual void OnPointerClick(const UiPointer&) {}

private:
    friend class UiModule;
    int pressCount = 0;  // fingers holding this control down
};

}  // namespace platform
