#include "core/GameDelegate.h"

#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/scene/Transform.h"

namespace {
// The opening shot of the introduction: the family seen arriving at the front door.
const platform::Vector3 kIntroCameraPosition{10.0f, 3.2f, -2.7f};
const platform::Vector3 kIntroCameraEuler{15.0f, 10.0f, 0.0f};
}  // namespace

void GameDelegate::Start() {
    // The camera blur registers with UIController (AddCameraBlur) here once it exists.
    manager.Reset(GameManager::instance());
    if (manager) manager->gameStateChanged.Add<&GameDelegate::OnGameStateChanged>(this);
    // The title's object is deactivated here once the title controller exists.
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

void GameDelegate::OnDestroy() {
    if (manager) manager->gameStateChanged.Remove<&GameDelegate::OnGameStateChanged>(this);
}

void GameDelegate::OnGameStateChanged() {
    if (!manager) return;
    switch (manager->gameState()) {
        case GameState::Intro:
            SetTouchesEnabled(false);
            // The title's object is deactivated here once the title controller exists.
            if (BybassIntroduction) {
                manager->SetGameState(GameState::Playing);
                return;
            }
            // Introduction::ShowIntroduction and GameUIManager::HideMenuButtonForIntroduction
            // run here once they exist.
            break;
        case GameState::GameTitle:
            SetTouchesEnabled(false);
            // GameTitleController::Show runs here once the title exists.
            break;
        case GameState::Playing:
            // The title's object is deactivated here once the title controller exists.
            SetTouchesEnabled(true);
            // GameUIManager::HideGameTitle runs here once the HUD exists.
            break;
        case GameState::Paused:
            SetTouchesEnabled(false);
            break;
    }
}

void GameDelegate::OnGameStartedAfterIntroduction() {
    // In this order, once they exist: show the ambient-light slider, show the character dock,
    // and start counting play time (SceneController::StartCountingTime).
}

void GameDelegate::PlayGame() {
    GameManager* game = GameManager::instance();
    SceneSound* sounds = SceneSound::instance();
    if (game && game->soundKit && sounds) game->soundKit->PlayClip(sounds->GenericButton, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void GameDelegate::SetTouchesEnabled(bool enabled) {
    if (touchRaycaster) touchRaycaster->SetEnabled(enabled);
}
