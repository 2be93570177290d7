/*
 * Swings the mop's view with an endless tween that OnDrop has to kill.
 */
#include "rooms/BathroomMop.h"

#include "platform/scene/Transform.h"

using platform::Vector3;

void BathroomMop::OnDrag() {
    if (!MopView) return;
    broomTween.Kill();
    // Starting at one end lets the yoyo cover the whole arc, -20 to 20 and back in 0.5 s.
    MopView->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -kSwingDegrees));
    broomTween = platform::Tween::LocalRotate(MopView, Vector3(0.0f, 0.0f, kSwingDegrees), kSwingSeconds)
                     .SetEase(platform::Ease::InOutQuint)
                     .SetLoops(-1, platform::LoopType::Yoyo)
                     .SetOwner(this);
}

void BathroomMop::OnDrop(bool) {
    broomTween.Kill();
    if (MopView) MopView->SetLocalRotation(platform::math::kIdentity);
}
