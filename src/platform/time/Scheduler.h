// Scheduler: delayed and repeating calls owned by a component, in game time. A call whose
// owner was destroyed never runs; all of an owner's calls can be cancelled at once.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Scheduler {
public:
    Scheduler() { entries.reserve(256); }

    // interval < 0: a one-shot call.
    InvokeId Schedule(Component* owner, Callback fn, float delay, float interval);
    void Cancel(InvokeId id);
    void CancelAll(const Component* owner);
    bool HasPending(const Component* owner) const;
    std::size_t pendingCount() const { return entries.size(); }

    // Runs the calls due at `now` (game time in seconds), in the order they fall due.
    void Step(double now);

private:
    struct Entry {
        InvokeId id;
        Ref<Component> owner;
        const Component* ownerKey;
        Callback fn;
        double due;
        float interval;
        bool cancelled;
    };
    Entry* FindEntry(InvokeId id);

    std::vector<Entry> entries;
    InvokeId nextId = 1;
};

}  // namespace platform
