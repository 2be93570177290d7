// GameDelegate: the game flow of the play scene. It sets up the opening shot of the
// introduction and reacts to every game state: the house takes touches only while Playing,
// the title shows on GameTitle, and Intro starts the introduction (or goes straight to
// Playing when the introduction is bypassed).
#pragma once

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "platform/core/Subscription.h"
#include "platform/scene/Ref.h"

class CharacterSelectionDock;
class AmbientLightSelection;
class GameTitleController;
class Introduction;

class GameDelegate : public KivvoKit::Singleton<GameDelegate> {
public:
    // Scene settings.
    ::CharacterSelectionDock* CharacterSelectionDock = nullptr;
    AmbientLightSelection* ambientLightSelection = nullptr;
    GameTitleController* GameTitle = nullptr;
    // The main camera's blur effect; its transform is the camera's.
    platform::Component* mainCamera = nullptr;
    bool BybassIntroduction = false;
    // The main camera's 2D pointer raycaster: while disabled, no touch reaches the house.
    platform::Component* touchRaycaster = nullptr;
    // Taken from this object when first activated.
    Introduction* introduction = nullptr;

    void OnGameStateChanged();
    // Called once the introduction's film bars have gone: play begins.
    void OnGameStartedAfterIntroduction();
    // The play control's click sound.
    void PlayGame();

protected:
    void Start() override;

private:
    void SetTouchesEnabled(bool enabled);
    void HideTitle();

    // The manager whose state we follow; the subscription leaves its event when we go.
    platform::Ref<GameManager> manager;
    bool titleShown = false;  // the title has been on screen since the scene started
    bool dockShown = false;   // the dock's drawer has slid in
    platform::Subscription<> stateChanged;
};
