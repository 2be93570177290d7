// ExecuteEvents: finds and calls pointer handlers on objects. A component counts as a handler
// when it implements the interface and is enabled on an active object.
#pragma once

#include <cstddef>

#include "platform/scene/GameObject.h"

namespace platform {

class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const GameObject& go) {
        for (const auto& c : go.Components())
            if (dynamic_cast<Handler*>(c.get()) && Eligible(*c)) return true;
        return false;
    }

    // The first object from `start` up through its parents that handles Handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* go = start; go; go = go->ParentObject())
            if (CanHandle<Handler>(*go)) return go;
        return nullptr;
    }

    // Calls `method` on every handler component of `target`; true if there was one.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (!target) return false;
        bool handled = false;
        // By index: a handler may add components to the object.
        const auto& list = target->Components();
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i].get();
            auto* h = dynamic_cast<Handler*>(c);
            if (!h || !Eligible(*c)) continue;
            (h->*method)(data);
            handled = true;
        }
        return handled;
    }

    // Delivers to the first handler up the hierarchy from `start`; returns that object or null.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* start, Data& data, void (Handler::*method)(Data&)) {
        GameObject* target = GetEventHandler<Handler>(start);
        Execute<Handler>(target, data, method);
        return target;
    }

private:
    static bool Eligible(const Component& c) { return c.isActiveAndEnabled() && !c.IsDestroyPending(); }
};

}  // namespace platform
