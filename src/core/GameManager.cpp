#include "core/GameManager.h"

#include "kits/SoundKit.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"

void GameManager::Awake() {
    // Every draggable listens, also those a pool wakes for the first time while playing.
    gameStateChanged.Reserve(kExpectedStateListeners);
    if (userInterface) userInterface->SetActive(true);
    if (kivvoIntro) kivvoIntro->SetActive(true);
    if (!allowDebug) {
        if (soundKit) soundKit->debugSoundKit = false;
        // UNBUILT(language kit, more apps): the language kit (debugLanguageKit) and the catalogue
        // loader (debugAdBundleLoader) have their flags cleared here too.
    }
}

void GameManager::Start() {
    // Without debugging, UIController's debugUIController is cleared here once the UI
    // controller exists.
}

void GameManager::SetGameState(GameState newState) {
    currentState = newState;
    gameStateChanged.Invoke();
    if (allowDebug) platform::Log::Info(std::string("<color=green>Game State Changed : ") + GameStateName(newState) + "</color>");
}

void GameManager::LoadScene(const std::string& sceneName) {
    // The curtain shows itself here with AfterCurtainShow as its completion, once the UI
    // controller's curtain exists. It calls back only after closing, and ignores requests
    // while it is animating, so the name may stay recorded without a load.
    newSceneName = sceneName;
}

void GameManager::AfterCurtainShow() {
    if (!newSceneName.empty()) StartRoutine(LoadNewScene());
}

platform::Routine GameManager::LoadNewScene() {
    auto& scenes = platform::Engine::Current().scenes();
    if (scenes.sceneCount() > 0) {
        if (platform::AsyncOperation* unload = scenes.UnloadSceneAsync(scenes.GetSceneAt(scenes.sceneCount() - 1)))
            co_await *unload;
    }
    sceneLoader = scenes.LoadSceneAsync(newSceneName);
    if (!sceneLoader) {  // unknown name: the scene manager has logged it
        newSceneName.clear();
        co_return;
    }
    sceneLoader->allowSceneActivation = false;
    // The curtain hides here, taking sceneLoader: it releases the activation at once and opens
    // while the scene finishes loading. Until the curtain exists, release it ourselves.
    sceneLoader->allowSceneActivation = true;
    newSceneName.clear();
    co_await *sceneLoader;
}

void GameManager::Inspect(platform::FieldReport& out) const {
    out.Field("gameState", GameStateName(currentState));
    out.Field("newSceneName", newSceneName);
}
