// GameManager: the spine of the game. It holds the kits (sound, analytics, language, the
// more-apps catalogue loader), the app's identity and the game state. SetGameState is the one
// way to change the state, and every call raises gameStateChanged, whose handlers run in
// subscription order. LoadScene swaps the content scene behind the scene curtain.
#pragma once

#include <cstddef>

#include <string>

#include "core/AppDefinition.h"
#include "core/GameState.h"
#include "core/Singleton.h"
#include "platform/core/Event.h"
#include "platform/time/Routine.h"

namespace platform {
class AsyncOperation;
class GameObject;
}  // namespace platform

namespace KivvoKit {
class SoundKit;
class AnalyticsKit;
class LanguageKit;
}  // namespace KivvoKit

class AdBundleLoader;

class GameManager : public KivvoKit::Singleton<GameManager> {
public:
    // Scene setting: when false, the kits' debug logging is switched off at start-up.
    bool allowDebug = false;
    // Listeners of the game state made room for up front: the house's draggables and more.
    static constexpr std::size_t kExpectedStateListeners = 2048;

    // The kits, scene settings; everything else reaches them through this manager.
    KivvoKit::SoundKit* soundKit = nullptr;
    KivvoKit::AnalyticsKit* analyticsKit = nullptr;
    KivvoKit::LanguageKit* languageKit = nullptr;
    AdBundleLoader* adBundleLoader = nullptr;

    const AppDefinition* appDefinition = nullptr;
    // The root of the user interface and the brand introduction, activated on creation.
    platform::GameObject* userInterface = nullptr;
    platform::GameObject* kivvoIntro = nullptr;

    // The play scene that the loading scene's brand intro preloads.
    std::string firstSceneName;

    // Raised on every SetGameState, also when the state does not change.
    platform::Event<> gameStateChanged;

    // The scene asked for by LoadScene and not yet loading.
    std::string newSceneName;
    // The running load of that scene (kept by the scene manager; valid for the run).
    platform::AsyncOperation* sceneLoader = nullptr;

    GameState gameState() const { return currentState; }
    void SetGameState(GameState newState);

    // Closes the scene curtain, then swaps the content scene for `sceneName`.
    void LoadScene(const std::string& sceneName);
    // The curtain's completion: starts the swap when a scene is waiting.
    void AfterCurtainShow();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Unloads the most recent scene, then loads newSceneName additively while the curtain opens.
    platform::Routine LoadNewScene();

    GameState currentState = GameState::Intro;
};
