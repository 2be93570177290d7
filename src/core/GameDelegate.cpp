#include "core/GameDelegate.h"

#include "core/SceneController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/GameTitleController.h"
#include "ui/GameUIManager.h"

namespace {
// The opening shot of the introduction: the family seen arriving at the front door.
const platform::Vector3 kIntroCameraPosition{10.0f, 3.2f, -2.7f};
const platform::Vector3 kIntroCameraEuler{15.0f, 10.0f, 0.0f};
}  // namespace

void GameDelegate::Start() {
    // The camera blur registers with UIController (AddCameraBlur) here once it exists.
    manager.Reset(GameManager::instance());
    if (manager) stateChanged.Connect<&GameDelegate::OnGameStateChanged>(manager->gameStateChanged, this);
    HideTitle();
    if (!BybassIntroduction) {
        // The ambient-light slider and the character dock are hidden here once they exist.
        if (mainCamera) {
            mainCamera->transform()->SetLocalPosition(kIntroCameraPosition);
            mainCamera->transform()->SetLocalEulerAngles(kIntroCameraEuler);
        }
    }
    // introduction = GetComponent<Introduction>() once the introduction sequence exists.
    OnGameStateChanged();
}

void GameDelegate::OnGameStateChanged() {
    if (!manager) return;
    switch (manager->gameState()) {
        case GameState::Intro:
            SetTouchesEnabled(false);
            HideTitle();
            if (BybassIntroduction) {
                manager->SetGameState(GameState::Playing);
                return;
            }
            // Introduction::ShowIntroduction runs here once the introduction exists.
            if (GameUIManager* hud = GameUIManager::instance()) hud->HideMenuButtonForIntroduction();
            break;
        case GameState::GameTitle:
            SetTouchesEnabled(false);
            if (GameTitle) GameTitle->Show();
            break;
        case GameState::Playing:
            HideTitle();
            SetTouchesEnabled(true);
            if (GameUIManager* hud = GameUIManager::instance()) hud->HideGameTitle();
            break;
        case GameState::Paused:
            SetTouchesEnabled(false);
            break;
    }
}

void GameDelegate::OnGameStartedAfterIntroduction() {
    // The ambient-light slider and the character dock are shown here, in this order, once
    // they exist.
    if (SceneController* scene = SceneController::instance()) scene->StartCountingTime();
}

void GameDelegate::HideTitle() {
    if (GameTitle) GameTitle->gameObject()->SetActive(false);
}

void GameDelegate::PlayGame() {
    GameManager* game = GameManager::instance();
    SceneSound* sounds = SceneSound::instance();
    if (game && game->soundKit && sounds) game->soundKit->PlayClip(sounds->GenericButton, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void GameDelegate::SetTouchesEnabled(bool enabled) {
    if (touchRaycaster) touchRaycaster->SetEnabled(enabled);
}
