// ChangeTransformOnDrag: poses an object's look while it is carried (a pan held flat, a toy
// turned to face the child) and poses it again when it is let go.
#pragma once

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class Transform;
}

class ChangeTransformOnDrag : public platform::Component {
public:
    static constexpr float kSeconds = 0.2f;

    // Defaults to the owner's View when not set.
    platform::Transform* InteractableViewTransform = nullptr;
    platform::Vector3 ScaleOnStartDrag{1.0f};
    platform::Vector3 RotationOnStartDrag{0.0f};
    platform::Vector3 ScaleOnEndDrag{1.0f};
    platform::Vector3 RotationOnEndDrag{0.0f};

    platform::TweenId scaleTween;
    platform::TweenId rotateTween;
    platform::TweenId moveTween;

    void ChangeTransformOnStartDrag();
    void ChangeTransformOnEndDrag();
    void RemoveTweeners();

protected:
    void Awake() override;

private:
    void PoseTo(const platform::Vector3& scale, const platform::Vector3& rotation);
};
