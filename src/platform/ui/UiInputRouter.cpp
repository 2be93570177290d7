/*
 * Connects pointer events to the current UiModule. A raycast that meets a hittable graphic reports
 * this component's own object, so the later press, drag and release events arrive here and are
 * passed on by finger id and position.
 */
#include "platform/ui/UiInputRouter.h"

#include "platform/input/PointerEventData.h"
#include "platform/input/RaycastResult.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiModule.h"

namespace platform {

void UiInputRouter::Awake() { hits.reserve(16); }

void UiInputRouter::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (!UiModule::Current().Raycast(eventData.position, hits)) return;
    // One result is enough, however many graphics were hit; PointerDown searches again for the
    // control that reacts.
    RaycastResult result;
    result.gameObject.Reset(gameObject());
    result.module.Reset(this);
    result.screenPosition = eventData.position;
    results.push_back(result);
}

void UiInputRouter::OnPointerDown(PointerEventData& eventData) {
    UiModule::Current().PointerDown(eventData.pointerId, eventData.position);
}

void UiInputRouter::OnPointerUp(PointerEventData& eventData) {
    UiModule::Current().PointerUp(eventData.pointerId, eventData.position);
}

void UiInputRouter::OnBeginDrag(PointerEventData& eventData) {
    UiModule::Current().PointerMove(eventData.pointerId, eventData.position);
}

void UiInputRouter::OnDrag(PointerEventData& eventData) {
    UiModule::Current().PointerMove(eventData.pointerId, eventData.position);
}

}  // namespace platform
