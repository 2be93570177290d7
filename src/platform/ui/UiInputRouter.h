// UiInputRouter: connects the UI to the pointer EventSystem. As a raycaster of UI priority it
// is asked before the world: when a finger lands on a raycast-target graphic it reports its
// own object as hit, so the world under the UI gets nothing, and it then hands the finger's
// press, moves and release to the UiModule, which drives buttons and sliders.
#pragma once

#include <vector>

#include "platform/input/BaseRaycaster.h"
#include "platform/input/PointerHandlers.h"

namespace platform {

class UiInputRouter final : public BaseRaycaster,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
public:
    UiInputRouter() { priority = kUiPriority; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData&) override {}

protected:
    void Awake() override;

private:
    std::vector<GameObject*> hits;
};

}  // namespace platform
