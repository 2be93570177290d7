// Singleton<T>: base of the scene managers (GameManager, GameDelegate, SceneSound, ...). The one
// T component of the loaded scenes is found on first use and cached as a weak handle; this base
// never creates one. A missing manager is a scene error, logged on every access until it exists.
#pragma once

#include "core/TypeName.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"

namespace KivvoKit {

template <class T>
class Singleton : public platform::Component {
public:
    // The T component of the active scenes, or null (with an error line) when there is none.
    static T* instance() {
        if (T* cached = m_instance.Get()) return cached;
        T* found = platform::Engine::HasCurrent() ? platform::Engine::Current().FindObjectOfType<T>() : nullptr;
        m_instance.Reset(found);
        // On the engine's way out managers go one by one; asking for one that is gone is normal.
        if (!found && !(platform::Engine::HasCurrent() && platform::Engine::Current().isTearingDown())) {
            platform::Log::Error("An instance of " + TypeNameOf<T>() +
                                 " is needed in the scene, but there is none.");
        }
        return found;
    }

protected:
    Singleton() = default;

private:
    // One cached handle per closed type; reads empty once its object is destroyed.
    static inline platform::Ref<T> m_instance;
};

}  // namespace KivvoKit
