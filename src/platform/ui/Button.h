// Button: a control that runs its click listeners when a finger is pressed and released over
// it. While held it shrinks a little (press feedback, eased over a few frames of unscaled
// time) through its RectTransform's feedback scale.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button final : public Selectable {
public:
    UiEvent<> onClick;
    // Scale while held, and how fast the feedback follows (1/seconds).
    float pressedScale = 0.92f;
    float feedbackSpeed = 20.0f;

    // Clicks from code (automation): runs the listeners when interactable.
    void Click();

    void OnPointerClick(const UiPointer& pointer) override;
    void Inspect(FieldReport& report) const override;

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace platform
