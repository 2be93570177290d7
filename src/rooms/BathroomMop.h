// BathroomMop: the mop wipes to and fro while it is carried (its view swings between -20 and
// 20 degrees) and stands straight again when let go. The puddle does the wiping.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

class BathroomMop : public platform::Component, public IWhileDragAndDropEvents {
public:
    static constexpr float kSwingDegrees = 20.0f;
    static constexpr float kSwingSeconds = 0.25f;  // one way

    platform::Transform* MopView = nullptr;  // scene setting
    platform::Tween broomTween;

    void OnDrag() override;
    void OnDrop(bool isCaptured) override;
};
