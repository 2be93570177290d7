// BaseRaycaster: a component that finds what lies under a pointer. The EventSystem asks the
// enabled raycasters in order of priority, highest first (a UI raycaster registers with
// kUiPriority so canvases are hit before the world), raycasters of equal priority in the order
// they were enabled. A subclass that overrides OnEnable or OnDisable must call these.
#pragma once

#include <vector>

#include "platform/input/RaycastResult.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera;
class PointerEventData;

class BaseRaycaster : public Component {
public:
    static constexpr int kWorldPriority = 0;
    static constexpr int kUiPriority = 1000;

    int priority = kWorldPriority;

    // Appends the hits under eventData.position; must not allocate once `results` has grown.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const { return nullptr; }

    // Every enabled raycaster, in the order they were enabled.
    static const std::vector<BaseRaycaster*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
