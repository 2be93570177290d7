// AsyncOperation: a scene load or unload in progress. A load builds the scene and waits at
// progress 0.9 until allowSceneActivation is set, then activates it and completes.
#pragma once

#include "platform/core/Event.h"

namespace platform {

class Scene;

class AsyncOperation {
public:
    bool allowSceneActivation = true;

    float progress() const { return currentProgress; }
    bool isDone() const { return done; }
    Scene* scene() const { return target; }
    // Raised once, when the operation completes.
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float currentProgress = 0.0f;
    bool done = false;
    bool isUnload = false;
    bool built = false;
    Scene* target = nullptr;
    std::string sceneName;
};

}  // namespace platform
