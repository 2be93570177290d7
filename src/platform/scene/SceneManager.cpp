/*
 * Keeps the scene builders, the scenes built from them and the queue of load and unload
 * operations. LoadScene builds and activates in one call, while LoadSceneAsync only queues an
 * operation that Step later builds and then activates. A built scene enters `owned` at once but
 * `loaded` only on activation, so one still loading cannot be found by name or unloaded.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace platform {

SceneManager::SceneManager(Engine& e) : engine(e) {
    // Held outside both `owned` and `loaded`, and flagged directly instead of passing through
    // Activate.
    keepScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    keepScene->activated = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    const int index = static_cast<int>(registrations.size());
    registrations.push_back(Registration{std::move(name), std::move(builder), index});
}

bool SceneManager::IsRegistered(std::string_view name) const { return Find(name) != nullptr; }

const SceneManager::Registration* SceneManager::Find(std::string_view name) const {
    // The first match wins, so a name registered twice keeps resolving to the earlier builder.
    for (const auto& r : registrations)
        if (r.name == name) return &r;
    return nullptr;
}

Scene* SceneManager::CreateScene(std::string name) {
    owned.push_back(std::make_unique<Scene>(std::move(name), -1));
    Scene* scene = owned.back().get();
    scene->activated = true;
    loaded.push_back(scene);
    if (!activeScene) activeScene = scene;
    return scene;
}

Scene* SceneManager::Build(const Registration& reg) {
    // Owned before the builder runs, so ForEachScene already sees it; `activated` stays false
    // until Activate.
    owned.push_back(std::make_unique<Scene>(reg.name, reg.buildIndex));
    Scene* scene = owned.back().get();
    reg.builder(*scene);
    return scene;
}

void SceneManager::Activate(Scene* scene) {
    // Listed before the engine starts the objects, so code run by the activation can already find
    // its scene.
    loaded.push_back(scene);
    if (!activeScene) activeScene = scene;
    engine.ActivateScene(scene);
}

Scene* SceneManager::LoadScene(std::string_view name) {
    const Registration* reg = Find(name);
    if (!reg) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    Scene* scene = Build(*reg);
    Activate(scene);
    return scene;
}

AsyncOperation* SceneManager::LoadSceneAsync(std::string_view name) {
    if (!Find(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    // Heap-allocated, so the returned pointer stays valid when the vector grows.
    operations.push_back(std::make_unique<AsyncOperation>());
    AsyncOperation* op = operations.back().get();
    op->sceneName = std::string(name);
    return op;
}

AsyncOperation* SceneManager::UnloadSceneAsync(Scene* scene) {
    // A scene that is still loading is refused too, since it is not in `loaded` yet.
    if (!scene || scene == keepScene.get() || std::find(loaded.begin(), loaded.end(), scene) == loaded.end()) return nullptr;
    operations.push_back(std::make_unique<AsyncOperation>());
    AsyncOperation* op = operations.back().get();
    op->isUnload = true;
    op->target = scene;
    scene->unloading = true;
    return op;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (Scene* s : loaded)
        if (s->name == name) return s;
    return nullptr;
}

void SceneManager::Unload(Scene* scene) {
    // Delisted before its objects die; the longest-loaded remaining scene takes over as active, or
    // null if none is left.
    std::erase(loaded, scene);
    if (activeScene == scene) activeScene = loaded.empty() ? nullptr : loaded.front();
    // Destroy roots (and so their children) now; the objects are gone when the unload completes.
    std::vector<GameObject*> roots = scene->roots;
    // Walks the copy, so changes to the scene's own root list cannot upset the loop.
    for (GameObject* go : roots) engine.DestroyImmediate(go);
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& s) { return s.get() == scene; });
    if (it != owned.end()) owned.erase(it);
}

void SceneManager::Step() {
    // Index loop: a completion handler may start another operation.
    for (std::size_t i = 0; i < operations.size(); ++i) {
        AsyncOperation* op = operations[i].get();
        if (op->done) continue;
        if (op->isUnload) {
            Scene* scene = op->target;
            // Cleared first because Unload frees the scene, and the completion handler receives
            // this operation.
            op->target = nullptr;
            Unload(scene);
            op->currentProgress = 1.0f;
            op->done = true;
            op->completed.Invoke(*op);
            continue;
        }
        if (!op->built) {
            // The first frame builds the scene's content, inactive.
            op->target = Build(*Find(op->sceneName));
            op->built = true;
            // Activation waits for a later Step at the earliest, and for as long as
            // allowSceneActivation is false.
            op->currentProgress = 0.9f;
            continue;
        }
        if (!op->allowSceneActivation) continue;
        // Activated before `completed` fires, so handlers find the scene loaded.
        Activate(op->target);
        op->currentProgress = 1.0f;
        op->done = true;
        op->completed.Invoke(*op);
    }
}

}  // namespace platform
