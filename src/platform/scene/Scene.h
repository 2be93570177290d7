// Scene: a named set of root game objects. Objects of a scene take part in the lifecycle only
// once the scene is activated, so content code can build a whole scene before any of it runs.
#pragma once

#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}

    const std::string name;
    const int buildIndex;

    bool isLoaded() const { return activated; }
    const std::vector<GameObject*>& RootObjects() const { return roots; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    std::vector<GameObject*> roots;
    bool activated = false;
    bool unloading = false;
};

}  // namespace platform
