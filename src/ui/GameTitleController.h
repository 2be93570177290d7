// GameTitleController: the title screen. Each time the title is shown its artwork builds up
// with springy tweens, then keeps gently moving while two puffs of smoke rise in turns from the
// chimney of the title house. Its Play button is handled by the HUD.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

class GameTitleController : public platform::Component {
public:
    // Scene settings.
    platform::RectTransform* Smoke1Transform = nullptr;
    platform::RectTransform* Smoke2Transform = nullptr;
    platform::Image* Smoke1Image = nullptr;
    platform::Image* Smoke2Image = nullptr;
    platform::RectTransform* UpperTitleTransform = nullptr;
    platform::RectTransform* TitleHouseTransform = nullptr;
    platform::RectTransform* LowerTitleTransform = nullptr;
    platform::Image* LowerTitleImage = nullptr;
    platform::RectTransform* ButtonPlayTransform = nullptr;
    platform::Image* ButtonPlayImage = nullptr;

    // The 1 s timer that starts the second puff.
    platform::InvokeId timerAnimation = 0;

    void Show();

protected:
    void Update() override;

private:
    void StopBuildUp();
    void ResetPose();
    void StopSmoke();
    void StartSmoke(platform::RectTransform* puff, platform::Image* image);
};
