#include "core/GameDelegate.h"

#include "characters/CharacterSelectionDock.h"
#include "characters/CharacterSelectionDockSlider.h"
#include "core/SceneController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/AmbientLightSelection.h"
#include "ui/GameTitleController.h"
#include "ui/GameUIManager.h"

namespace {
// The opening shot of the introduction: the family seen arriving at the front door.
const platform::Vector3 kIntroCameraPosition{10.0f, 3.2f, -2.7f};
const platform::Vector3 kIntroCameraEuler{15.0f, 10.0f, 0.0f};
}  // namespace

void GameDelegate::Start() {
    // UNBUILT(popups): the camera blur registers with UIController (AddCameraBlur) here.
    manager.Reset(GameManager::instance());
    // A scene that built its dock apart from the flow still shows it when play begins.
    if (!CharacterSelectionDock && platform::Engine::HasCurrent())
        CharacterSelectionDock = platform::Engine::Current().FindObjectOfType<::CharacterSelectionDock>(true);
    if (manager) stateChanged.Connect<&GameDelegate::OnGameStateChanged>(manager->gameStateChanged, this);
    HideTitle();
    if (!BybassIntroduction) {
        if (ambientLightSelection) ambientLightSelection->Hide();
        if (CharacterSelectionDock) CharacterSelectionDock->gameObject()->SetActive(false);
        if (mainCamera) {
            mainCamera->transform()->SetLocalPosition(kIntroCameraPosition);
            mainCamera->transform()->SetLocalEulerAngles(kIntroCameraEuler);
        }
    }
    // UNBUILT(introduction): introduction = GetComponent<Introduction>().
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
            // UNBUILT(introduction): Introduction::ShowIntroduction runs here.
            if (GameUIManager* hud = GameUIManager::instance()) hud->HideMenuButtonForIntroduction();
            break;
        case GameState::GameTitle:
            titleShown = true;
            SetTouchesEnabled(false);
            if (GameTitle) GameTitle->Show();
            break;
        case GameState::Playing:
            HideTitle();
            SetTouchesEnabled(true);
            // Without the introduction, the dock's drawer slides in the first time play starts
            // from the title, where the introduction would have ended.
            if (BybassIntroduction && titleShown && !dockShown && CharacterSelectionDock && CharacterSelectionDock->slider) {
                dockShown = true;
                CharacterSelectionDock->slider->ShowDockAfterIntroduction();
            }
            if (GameUIManager* hud = GameUIManager::instance()) hud->HideGameTitle();
            break;
        case GameState::Paused:
            SetTouchesEnabled(false);
            break;
    }
}

void GameDelegate::OnGameStartedAfterIntroduction() {
    if (ambientLightSelection) ambientLightSelection->Show();
    if (CharacterSelectionDock) CharacterSelectionDock->gameObject()->SetActive(true);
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
