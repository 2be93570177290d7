// Subscription: a handler added to an Event for as long as this object lives. Held as a member
// of the subscriber, it unsubscribes itself when the subscriber goes (or on Reset), and does
// nothing if the event has died first. One subscription holds at most one handler.
#pragma once

#include <memory>
#include <utility>

#include "platform/core/Event.h"

namespace platform {

template <class... Args>
class Subscription {
public:
    using EventType = Event<Args...>;
    using Handler = typename EventType::Handler;

    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Adds handler to event, first dropping any earlier connection of this subscription.
    void Connect(EventType& target, Handler handler) {
        Reset();
        connected = handler.Identity();
        target.Add(std::move(handler));
        event = &target;
        life = target.Life();
    }
    template <auto Method, class T>
    void Connect(EventType& target, T* obj) {
        Connect(target, Handler::template Member<Method>(obj));
    }

    // Removes the handler if the event still exists.
    void Reset() {
        if (event && !life.expired()) event->Remove(connected);
        event = nullptr;
        life.reset();
        connected = Handler{};
    }

    bool IsConnected() const { return event && !life.expired(); }

private:
    EventType* event = nullptr;
    std::weak_ptr<void> life;
    Handler connected;
};

}  // namespace platform
