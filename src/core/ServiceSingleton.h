// ServiceSingleton<T>: base of the long-lived services (ads, consent, analytics, remote
// configuration). Instance finds the T component of the scenes or creates one on demand on its
// own object kept across scene unloads. Once a service component has been destroyed (normally
// at quit) the type returns null for the rest of the run, so nothing is revived while the
// application is shutting down; nor is one created while the engine tears down. Look-up and
// creation run under a per-type lock.
//
// A run is the life of one engine: a test that builds a new engine starts a new run.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "core/TypeName.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace KivvoKit {

// The id of the current engine's run (0 without an engine). Ids are never reused.
std::uint64_t CurrentServiceRun();
// Marks `engine` with its run id now (done by the game's module installation; otherwise on
// the first CurrentServiceRun).
void StartServiceRun(platform::Engine& engine);

template <class T>
class ServiceSingleton : public platform::Component {
public:
    // Enables the service's diagnostic lines; nothing in the game sets it.
    static inline bool debugThis = false;

    static T* Instance() {
        if (IsQuitting()) {
            if (debugThis) {
                platform::Log::Warning("[Singleton] Instance '" + TypeNameOf<T>() +
                                       "' already destroyed on application quit. Won't create again - returning null.");
            }
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> hold(_lock);
        if (!_instance) FindOrCreate();
        return _instance.Get();
    }

    // Hook for the owner to start the service; services override it.
    virtual void Init() {}

protected:
    ServiceSingleton() = default;

    // Derived services that handle their own destruction call this base too.
    void OnDestroy() override {
        applicationIsQuitting = true;
        quittingRun = CurrentServiceRun();
    }

private:
    static void FindOrCreate() {
        if (!platform::Engine::HasCurrent()) return;
        auto& engine = platform::Engine::Current();
        std::vector<T*> found;
        engine.FindObjectsOfType(found);
        if (found.size() > 1) {
            _instance.Reset(found.front());
            if (debugThis) {
                platform::Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 "
                                     "singleton! Reopening the scene might fix it.");
            }
            return;
        }
        if (found.empty()) {
            // The engine is shutting down, which is quitting for every service: a lookup from a
            // teardown handler gets nothing rather than a new object in a dying world.
            if (engine.isTearingDown()) return;
            platform::GameObject* holder = platform::GameObject::Create(std::string());
            _instance.Reset(holder->AddComponent<T>());
            holder->name = "(singleton) " + TypeNameOf<T>();
            platform::Object::DontDestroyOnLoad(holder);
            if (debugThis) {
                platform::Log::Info("[Singleton] An instance of " + TypeNameOf<T>() + " is needed in the scene, so '" +
                                    holder->name + "' was created with DontDestroyOnLoad.");
            }
            return;
        }
        _instance.Reset(found.front());
        platform::Object::DontDestroyOnLoad(found.front()->gameObject());
        if (debugThis) platform::Log::Info("[Singleton] Using instance already created: " + found.front()->gameObject()->name);
    }

    // Quitting holds only within the run in which a service was destroyed.
    static bool IsQuitting() {
        if (applicationIsQuitting && quittingRun != CurrentServiceRun()) applicationIsQuitting = false;
        return applicationIsQuitting;
    }

    static inline platform::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
    static inline std::uint64_t quittingRun = 0;
};

}  // namespace KivvoKit
