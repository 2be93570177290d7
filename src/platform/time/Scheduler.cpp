#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace platform {

InvokeId Scheduler::Schedule(Component* owner, Callback fn, float delay, float interval) {
    const InvokeId id = nextId++;
    const double now = Time::timeAsDouble();
    entries.push_back(Entry{id, Ref<Component>(owner), owner, std::move(fn), now + std::max(0.0f, delay), interval, false});
    return id;
}

Scheduler::Entry* Scheduler::FindEntry(InvokeId id) {
    for (auto& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

void Scheduler::Cancel(InvokeId id) {
    if (Entry* e = FindEntry(id)) e->cancelled = true;
}

void Scheduler::CancelAll(const Component* owner) {
    for (auto& e : entries)
        if (e.ownerKey == owner) e.cancelled = true;
}

bool Scheduler::HasPending(const Component* owner) const {
    for (const auto& e : entries)
        if (e.ownerKey == owner && !e.cancelled) return true;
    return false;
}

void Scheduler::Step(double now) {
    // Repeat until nothing is due: a call may schedule another that is due at once, and a
    // repeating call with a short interval may fall due several times in a long frame.
    for (int guard = 0; guard < 10000; ++guard) {
        std::size_t best = entries.size();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            if (e.cancelled || e.due > now + 1e-9) continue;
            if (best == entries.size() || e.due < entries[best].due || (e.due == entries[best].due && e.id < entries[best].id))
                best = i;
        }
        if (best == entries.size()) break;
        Entry& e = entries[best];
        if (!e.owner) {
            e.cancelled = true;
            continue;
        }
        const InvokeId id = e.id;
        Callback fn = std::move(e.fn);
        if (e.interval >= 0.0f) {
            e.due += std::max(e.interval, 1e-4f);
        } else {
            e.cancelled = true;
        }
        fn();
        // Put a repeating call's function back (the vector may have moved during the call).
        if (Entry* again = FindEntry(id); again && !again->cancelled && again->interval >= 0.0f)
            again->fn = std::move(fn);
    }
    std::erase_if(entries, [](const Entry& e) { return e.cancelled; });
}

}  // namespace platform
