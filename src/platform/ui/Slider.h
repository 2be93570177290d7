// Slider: a value between minValue and maxValue set by dragging along the slider. The fill
// rect's anchors follow the value from the start side; the handle rect is anchored at the
// value. Dragging maps the finger into the handle's parent rect (the slide area), or the fill's
// parent, or the slider's own rect; a press on the handle keeps the finger's offset from it.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    float value() const;
    // Sets the value (clamped, rounded with wholeNumbers); listeners run when it changes.
    void SetValue(float newValue);
    // Sets the value without running the listeners.
    void SetValueWithoutNotify(float newValue);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void Inspect(FieldReport& report) const override;

    // Places the fill and handle for the current value.
    void UpdateVisuals();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float Clean(float v) const;
    RectTransform* SlideArea() const;
    void DragTo(Vector2 screenPoint);
    bool horizontal() const { return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft; }
    bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }

    float current = 0.0f;
    Vector2 grabOffset{0.0f};  // slide-area units between finger and handle centre
};

}  // namespace platform
