// GameUIManager: the thin layer of buttons over the play scene: the menu group (home and
// parental settings), the room arrows with their one-second lock, the film bars of the
// introduction, and the title's Play button, which chooses between the first introduction and
// direct play and, once per installation, opens the rate prompt. The back key (Escape on
// desktop) acts as the home button while playing.
#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"
#include "platform/core/Subscription.h"
#include "platform/scene/Ref.h"

namespace platform {
class AudioClip;
class GameObject;
class RectTransform;
}  // namespace platform

class GameManager;
class RateThisApp;

class GameUIManager : public KivvoKit::Singleton<GameUIManager> {
public:
    static constexpr float kArrowLockSeconds = 1.0f;
    static constexpr float kBarSeconds = 0.5f;

    // Scene settings.
    platform::GameObject* MenuButton = nullptr;
    platform::GameObject* LeftArrow = nullptr;
    platform::GameObject* RightArrow = nullptr;
    platform::GameObject* GameTitleGroup = nullptr;
    platform::GameObject* GameIntroGroup = nullptr;
    platform::RectTransform* GameIntroLowerBar = nullptr;
    platform::RectTransform* GameIntroUpperBar = nullptr;
    RateThisApp* rateThisApp = nullptr;

    bool isFirstTime = true;
    bool isMovingRooms = false;

    // While set, no Play tap opens the rate prompt (the store is reviewing the app).
    // UNBUILT(remote config): read from the game's configuration.
    bool inReview = false;
    // Play taps that would have opened the rate prompt (it does not exist yet).
    int ratePromptRequests = 0;

    void OnTapOnPlayButton();
    void OnTapOnHomeButton();
    void OnTapOnParentalControlButton();
    void OnTapChangeRoomButton(int direction);

    void ShowGameIntroBars();
    void HideGameIntroBars();
    void HideMenuButtonForIntroduction();
    void HideGameTitle();
    void SetDirectionArrows();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnGameStateChanged();
    void OnBackKey();
    void ApplyRatePromptRule();
    void PlaySound(const platform::AudioClip* clip) const;
    int CurrentRoom() const;

    // The manager whose state we follow; the subscription leaves its event when we go.
    platform::Ref<GameManager> stateSource;
    platform::Subscription<> stateChanged;
    platform::Subscription<> backKey;
};
