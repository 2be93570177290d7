// Engine: one running world. It owns the game objects, the scene manager, the clock, the
// delayed calls and routines, and drives the frame in a fixed order. One engine is current at
// a time (the game's, or a test's).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/EngineModule.h"
#include "platform/scene/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace platform {

class Scheduler;
class RoutineRunner;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of `deltaTime` seconds (unscaled) in the fixed order.
    void Frame(float deltaTime);

    TimeState time;
    Random random;
    SceneManager& scenes() { return *sceneManager; }
    Scheduler& scheduler() { return *delayedCalls; }
    RoutineRunner& routines() { return *routineRunner; }

    // Modules are owned by the engine and called in the order added within each phase.
    template <class M, class... Args>
    M* AddModule(Args&&... args) {
        auto module = std::make_unique<M>(std::forward<Args>(args)...);
        M* raw = module.get();
        modules.push_back(ModuleEntry{std::type_index(typeid(M)), std::move(module)});
        return raw;
    }
    template <class M>
    M* Module() const {
        const int at = ModuleIndex<M>();
        return at < 0 ? nullptr : static_cast<M*>(modules[static_cast<std::size_t>(at)].module.get());
    }
    // Where M runs among the modules (its place in every phase), or -1 when it was not added.
    template <class M>
    int ModuleIndex() const {
        for (std::size_t i = 0; i < modules.size(); ++i)
            if (modules[i].type == std::type_index(typeid(M))) return static_cast<int>(i);
        return -1;
    }
    std::size_t moduleCount() const { return modules.size(); }

    // All objects of type T on active objects of the loaded scenes, in creation order.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& go : objects) {
            if (!go || go->IsDestroyPending() || !InLoadedScene(*go)) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            go->GetComponents<T>(out);
        }
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : objects) {
            if (!go || go->IsDestroyPending() || !InLoadedScene(*go)) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class Fn>
    void ForEachObject(Fn&& fn) const {
        for (const auto& go : objects)
            if (go && !go->IsDestroyPending()) fn(*go);
    }
    GameObject* FindGameObject(std::string_view name) const;

    void QueueDestroy(Object* object);
    void DestroyImmediate(Object* object);
    void KeepAcrossUnloads(Object* object);
    // Runs the deferred destructions now (the engine does it at the end of each frame).
    void FlushDestroyed();

    std::size_t objectCount() const { return liveObjects; }
    // Awakes and Starts run so far: a component's first wake finds its lists and subscriptions
    // and may allocate, so a check that frames allocate nothing leaves those frames alone.
    std::uint64_t firstWakeCount() const { return firstWakes; }
    // Components the frame visits for Update or LateUpdate: enabled ones with either of their
    // own (a component leaves the walk of a base one after its first frame), less those that
    // have left the Update walk for a while and have no LateUpdate.
    std::size_t updatingComponentCount() const;
    // True while the engine destroys everything it holds, on its way out; no object can be
    // created then.
    bool isTearingDown() const { return tearingDown; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    struct ModuleEntry {
        std::type_index type;
        std::unique_ptr<EngineModule> module;
    };

    GameObject* NewObject(std::string name, Scene* scene);
    bool InLoadedScene(const GameObject& go) const;
    void ActivateTree(GameObject* go);
    void DeactivateTree(GameObject* go);
    void TurnOn(Component* c);
    void TurnOff(Component* c);
    void RefreshActive(GameObject* go);
    void MoveTreeToScene(GameObject* go, Scene* scene);
    void ActivateScene(Scene* scene);
    void DestroyTree(GameObject* go);
    void DestroyComponentNow(Component* c);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void CompactUpdateList();
    void LeaveUpdates(Component* c);
    void RejoinUpdates(Component* c);

    // A place in the Update list: the order it was taken in stays with a hole, so a component
    // that left can find its place again before the list is compacted.
    struct UpdateSlot {
        Component* component;
        std::uint64_t order;
    };

    std::unique_ptr<SceneManager> sceneManager;
    std::unique_ptr<Scheduler> delayedCalls;
    std::unique_ptr<RoutineRunner> routineRunner;
    std::vector<ModuleEntry> modules;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::size_t> freeObjectIndices;
    std::size_t liveObjects = 0;
    std::uint64_t firstWakes = 0;
    // Enabled components in the order they were switched on, one list for Update and one for
    // LateUpdate: most components override neither, and of those that do, few override both.
    std::vector<UpdateSlot> updateList;
    std::vector<Component*> lateUpdateList;
    bool updateListHoles = false;  // in either list
    std::uint64_t nextUpdateOrder = 0;
    // The running Update walk: the slot being called, the end of the slots it set out to call,
    // and the first order taken after it began (those are left to the next frame).
    bool walkingUpdates = false;
    std::size_t walkAt = 0;
    std::size_t walkEnd = 0;
    std::uint64_t walkOrderEnd = 0;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    Engine* previous = nullptr;
    bool tearingDown = false;
};

}  // namespace platform
