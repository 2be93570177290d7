// SceneManager: scenes are registered by name with a function that builds their content;
// they are loaded additively and asynchronously (activation can be held back) and unloaded
// asynchronously, which destroys their objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Scene.h"

namespace platform {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Starts loading a registered scene next to the loaded ones. Returns null (with an error
    // line) for an unknown name.
    AsyncOperation* LoadSceneAsync(std::string_view name);
    AsyncOperation* UnloadSceneAsync(Scene* scene);
    // Builds and activates at once; for tests and start-up.
    Scene* LoadScene(std::string_view name);
    // A new, empty, active scene; objects created without a parent go to the active scene.
    Scene* CreateScene(std::string name);

    int sceneCount() const { return static_cast<int>(loaded.size()); }
    Scene* GetSceneAt(int index) const { return loaded[static_cast<std::size_t>(index)]; }
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetActiveScene() const { return activeScene; }
    void SetActiveScene(Scene* scene) { activeScene = scene; }
    // The scene that holds objects kept across unloads; not counted among the loaded.
    Scene* KeepScene() const { return keepScene.get(); }

    // Advances the running operations; called once per frame by the engine.
    void Step();
    // Every scene, including ones still loading (not yet active).
    template <class Fn>
    void ForEachScene(Fn&& fn) const {
        for (const auto& s : owned) fn(*s);
        fn(*keepScene);
    }

private:
    struct Registration {
        std::string name;
        Builder builder;
        int buildIndex;
    };
    const Registration* Find(std::string_view name) const;
    Scene* Build(const Registration& reg);
    void Activate(Scene* scene);
    void Unload(Scene* scene);

    Engine& engine;
    std::vector<Registration> registrations;
    std::vector<std::unique_ptr<Scene>> owned;
    std::vector<Scene*> loaded;
    std::unique_ptr<Scene> keepScene;
    Scene* activeScene = nullptr;
    std::vector<std::unique_ptr<AsyncOperation>> operations;
    std::vector<std::unique_ptr<AsyncOperation>> finished;
};

}  // namespace platform
