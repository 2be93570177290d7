/*
 * Pointer clicks and clicks from code share one interactable check before the listeners run. Each
 * update eases the held shrink into the RectTransform's feedback scale, and disabling snaps it
 * back to full size.
 */
#include "platform/ui/Button.h"

#include <cmath>

#include "platform/scene/FieldReport.h"
#include "platform/time/Time.h"

namespace platform {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const UiPointer&) { Click(); }

void Button::Update() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float target = isPressed() && IsInteractable() ? pressedScale : 1.0f;
    // Exponential approach, frame-rate independent, in unscaled time so pauses do not freeze it.
    const float k = 1.0f - std::exp(-feedbackSpeed * Time::unscaledDeltaTime());
    // Reading x alone is enough because both axes are written equal. At speed 20, a 0.05 s frame
    // covers about 63% of the remaining way.
    const float s = math::Lerp(rt->feedbackScale.x, target, k);
    rt->feedbackScale = {s, s};
}

void Button::OnDisable() {
    if (RectTransform* rt = rectTransform()) rt->feedbackScale = {1.0f, 1.0f};
}

void Button::Inspect(FieldReport& report) const {
    report.Field("interactable", interactable);
    report.Field("pressed", isPressed());
}

}  // namespace platform
