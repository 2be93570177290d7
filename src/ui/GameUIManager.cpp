/*
 * Turns taps and game state into what the play scene's interface shows. Start subscribes to the
 * manager's state event and to the back key; after that the Play and Home taps only ask the
 * manager for a new state, and the state handler adjusts the arrows and the menu button when the
 * event arrives. The arrows depend on the room the scene controller reports, so they are worked
 * out again on entering play and after each room tap. The film bars are scaled by tweens, and the
 * end of the hiding tween moves the game from the introduction to play.
 */
#include "ui/GameUIManager.h"

#include "core/GameDelegate.h"
#include "core/GameManager.h"
#include "core/SceneController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

using platform::PlayerPrefs;
using platform::Tween;
using platform::Vector3;

namespace {
// Scene references may stay unset: a null object is skipped, so callers pass their fields without
// a check.
void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void GameUIManager::Awake() {
    SetActive(MenuButton, false);
    SetActive(GameTitleGroup, false);
    SetActive(GameIntroGroup, false);
}

void GameUIManager::Start() {
    stateSource.Reset(GameManager::instance());
    // The state handler reads stateSource without a check of its own, so it is connected and
    // called only when a manager exists.
    if (stateSource) {
        stateChanged.Connect<&GameUIManager::OnGameStateChanged>(stateSource->gameStateChanged, this);
        // Applies the state already in force, so the buttons do not wait for the next change.
        OnGameStateChanged();
    }
    backKey.Connect<&GameUIManager::OnBackKey>(platform::EventSystem::Of(platform::Engine::Current()).backKeyPressed,
                                               this);
    // UNBUILT(ads): the ads manager is asked to show the banner here.
}

void GameUIManager::OnGameStateChanged() {
    switch (stateSource->gameState()) {
        case GameState::Playing:
            SetDirectionArrows();
            break;
        case GameState::GameTitle:
            SetActive(MenuButton, false);
            SetActive(LeftArrow, false);
            SetActive(RightArrow, false);
            break;
        case GameState::Intro:
            // Entering the introduction is enough to clear the flag, whether or not it is watched
            // to its end; later Play taps then go straight to play.
            isFirstTime = false;
            break;
        case GameState::Paused:
            break;
    }
}

int GameUIManager::CurrentRoom() const {
    const SceneController* scene = SceneController::instance();
    return scene ? scene->actualRoom : 1;
}

void GameUIManager::SetDirectionArrows() {
    const int room = CurrentRoom();
    // Rooms run from 0 to kRoomCount - 1, and each end hides the arrow that would lead out. With
    // three rooms, room 0 shows only the right arrow, room 1 both and room 2 only the left.
    SetActive(LeftArrow, room != 0);
    SetActive(RightArrow, room != SceneController::kRoomCount - 1);
}

void GameUIManager::PlaySound(const platform::AudioClip* clip) const {
    GameManager* manager = GameManager::instance();
    if (clip && manager && manager->soundKit) manager->soundKit->PlayClip(clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void GameUIManager::OnTapChangeRoomButton(int direction) {
    // Taps during the lock are dropped, not queued: of taps at 0 s and 0.4 s only the first
    // changes the room, and one at 1.2 s works again.
    if (isMovingRooms) return;
    isMovingRooms = true;
    if (const SceneSound* sounds = SceneSound::instance()) PlaySound(sounds->ChangeRoom);
    Invoke([this] { isMovingRooms = false; }, kArrowLockSeconds);
    if (SceneController* scene = SceneController::instance()) scene->ChangeRoom(direction);
    // Comes after ChangeRoom because the arrows are worked out from the room the controller
    // reports at this moment.
    SetDirectionArrows();
}

void GameUIManager::ApplyRatePromptRule() {
    // play_num works as a marker, not a count: it goes from 0 to 1 on the first Play tap and stays
    // there. With "rate" at 0 and inReview false, three taps leave ratePromptRequests at 2.
    if (PlayerPrefs::GetInt("play_num", 0) == 0) {
        PlayerPrefs::SetInt("play_num", 1);
        return;
    }
    if (PlayerPrefs::GetInt("rate", 0) == 0 && !inReview) {
        // UNBUILT(rate prompt): log "Calling show rate.........", rateThisApp->Show(), then
        // "rate" = 1. Until the prompt exists nothing opens, so nothing claims it did and "rate"
        // stays unwritten: an installation that never saw a prompt is asked later.
        ++ratePromptRequests;
    }
}

void GameUIManager::OnTapOnPlayButton() {
    ApplyRatePromptRule();
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    // The flag is not cleared here; the state handler does that once the manager reports Intro.
    if (isFirstTime) {
        manager->SetGameState(GameState::Intro);
        return;
    }
    if (const SceneSound* sounds = SceneSound::instance()) PlaySound(sounds->GenericButton);
    manager->SetGameState(GameState::Playing);
}

void GameUIManager::OnTapOnHomeButton() {
    if (const SceneSound* sounds = SceneSound::instance()) PlaySound(sounds->CloseWindow);
    if (GameManager* manager = GameManager::instance()) manager->SetGameState(GameState::GameTitle);
    // UNBUILT(ads): the ads manager is asked for an interstitial here.
}

void GameUIManager::OnBackKey() {
    if (!stateSource) return;
    switch (stateSource->gameState()) {
        case GameState::Playing:
            OnTapOnHomeButton();
            break;
        case GameState::GameTitle:
            // UNBUILT(popups): the back key offers to quit here.
            break;
        case GameState::Intro:
        case GameState::Paused:
            break;
    }
}

void GameUIManager::OnTapOnParentalControlButton() {
    // UNBUILT(popups): the parental settings popup opens here, then an interstitial is asked for.
}

void GameUIManager::HideMenuButtonForIntroduction() { SetActive(MenuButton, false); }

void GameUIManager::HideGameTitle() {
    SetActive(MenuButton, true);
    const int room = CurrentRoom();
    // Only switches arrows on: at an end room the outer arrow keeps the state it had, whereas
    // SetDirectionArrows would hide it.
    if (room != 0) SetActive(LeftArrow, true);
    if (room != SceneController::kRoomCount - 1) SetActive(RightArrow, true);
}

void GameUIManager::ShowGameIntroBars() {
    SetActive(GameIntroGroup, true);
    for (platform::RectTransform* bar : {GameIntroLowerBar, GameIntroUpperBar})
        if (bar)
            Tween::Scale(bar->transform(), Vector3(1.0f), kBarSeconds).SetEase(platform::Ease::InOutQuint).SetOwner(this);
}

void GameUIManager::HideGameIntroBars() {
    // Shared by both ways out below. The flow is told first, then the group is hidden, and the
    // change to Playing comes last.
    const auto finish = [this] {
        if (GameDelegate* flow = GameDelegate::instance()) flow->OnGameStartedAfterIntroduction();
        SetActive(GameIntroGroup, false);
        if (GameManager* manager = GameManager::instance()) manager->SetGameState(GameState::Playing);
    };
    if (GameIntroUpperBar)
        Tween::Scale(GameIntroUpperBar->transform(), Vector3(1.0f, 0.0f, 1.0f), kBarSeconds)
            .SetEase(platform::Ease::InOutQuint)
            .SetOwner(this);
    // With no lower bar there is no tween to wait for, so the ending runs at once; otherwise the
    // game would stay in the introduction. Only the lower bar carries the callback, which keeps
    // the ending from running twice.
    if (!GameIntroLowerBar) {
        finish();
        return;
    }
    Tween::Scale(GameIntroLowerBar->transform(), Vector3(1.0f, 0.0f, 1.0f), kBarSeconds)
        .SetEase(platform::Ease::InOutQuint)
        .SetOwner(this)
        .OnComplete(finish);
}

void GameUIManager::Inspect(platform::FieldReport& out) const {
    out.Field("isFirstTime", isFirstTime);
    out.Field("isMovingRooms", isMovingRooms);
    out.Field("ratePromptRequests", ratePromptRequests);
}
