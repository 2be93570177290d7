/*
 * Keeps a number within a range and shows it through the anchors of the fill and handle. Pointer
 * input goes through DragTo, which turns the finger's place in the slide area into a fraction and
 * passes it down to SetValue, where listeners are run. LateUpdate places the visuals again, so
 * direct changes to the public limits or direction show up too.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"

namespace platform {

float Slider::Clean(float v) const {
    // Sorting the limits lets minValue exceed maxValue, since std::clamp needs its low bound
    // first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

// Cleaned again on reading, because the public limits may have changed since the value was stored.
float Slider::value() const { return Clean(current); }

void Slider::SetValueWithoutNotify(float newValue) {
    current = Clean(newValue);
    UpdateVisuals();
}

void Slider::SetValue(float newValue) {
    const float before = value();
    SetValueWithoutNotify(newValue);
    // The comparison uses cleaned values, so asking for 1.5 when a 0..1 slider is at 1 notifies
    // nobody. Listeners run after the value and visuals are updated.
    if (current != before) onValueChanged.Invoke(current);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (math::Approximately(minValue, maxValue)) return 0.0f;
    return math::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) { SetValue(math::Lerp(minValue, maxValue, normalized)); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    if (fillRect) {
        Vector2 lo(0.0f), hi(1.0f);
        if (reversed())
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect) {
        Vector2 lo(0.0f), hi(1.0f);
        // Both anchors meet on the slide axis and stretch across the other one.
        lo[axis] = hi[axis] = reversed() ? 1.0f - n : n;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

// UpdateVisuals places the handle by anchors in its parent, so the drag must be measured in that
// same rect.
RectTransform* Slider::SlideArea() const {
    if (handleRect && handleRect->transform()->parent())
        if (auto* area = handleRect->transform()->parent()->GetComponent<RectTransform>()) return area;
    if (fillRect && fillRect->transform()->parent())
        if (auto* area = fillRect->transform()->parent()->GetComponent<RectTransform>()) return area;
    return rectTransform();
}

void Slider::DragTo(Vector2 screenPoint) {
    RectTransform* area = SlideArea();
    Vector2 local;
    if (!area || !area->ScreenToLocal(screenPoint, local)) return;
    const UiRect r = area->rect();
    const int axis = horizontal() ? 0 : 1;
    const float length = r.size()[axis];
    if (length <= 0.0f) return;
    // With an area from -100 to 100, a finger at 50 and a grab offset of 10, n is (50 - 10 + 100)
    // / 200 = 0.7.
    float n = math::Clamp01((local[axis] - grabOffset[axis] - r.min()[axis]) / length);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const UiPointer& pointer) {
    // Without this reset, a press on the track would be shifted by the previous grab.
    grabOffset = Vector2(0.0f);
    RectTransform* area = SlideArea();
    if (handleRect && area && handleRect->ContainsScreenPoint(pointer.position)) {
        // Grabbing the handle keeps it under the finger where it was taken, instead of jumping.
        const RectTransform::Resolved handle = handleRect->Resolve();
        Vector2 finger, centre;
        // Both points go through area space, where DragTo subtracts the offset; if either
        // conversion fails it stays zero.
        if (area->ScreenToLocal(pointer.position, finger) &&
            area->ScreenToLocal(uimath::Apply(handle.toScreen, handle.rect.center()), centre))
            grabOffset = finger - centre;
        // A press on the handle leaves the value alone until the finger moves.
        return;
    }
    DragTo(pointer.position);
}

void Slider::OnDrag(const UiPointer& pointer) { DragTo(pointer.position); }

void Slider::Start() { UpdateVisuals(); }

void Slider::LateUpdate() { UpdateVisuals(); }

void Slider::Inspect(FieldReport& report) const {
    report.Field("value", value());
    report.Field("interactable", interactable);
}

}  // namespace platform
