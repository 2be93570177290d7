// Delegate and Event: multicast notifications with handler identity.
// A handler bound to (object, member function) compares equal to any other handler built for
// the same pair, so a subscriber unsubscribes with a freshly built handler. Handlers run in
// subscription order; removal during dispatch is safe (the removed handler is skipped).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/InlineFunction.h"

namespace platform {

template <class... Args>
class Delegate {
public:
    Delegate() = default;

    // A handler calling obj->*Method. Equal to every other handler of the same pair.
    template <auto Method, class T>
    static Delegate Member(T* obj) {
        Delegate d;
        d.target = obj;
        d.thunk = reinterpret_cast<const void*>(&MemberThunk<Method, T>);
        d.call = [obj](Args... args) { (obj->*Method)(std::forward<Args>(args)...); };
        if constexpr (requires(T* o) { o->ToString(); }) {
            d.describe = [](const void* o) { return static_cast<const T*>(o)->ToString(); };
        }
        return d;
    }

    // A handler calling a free function; equal to handlers of the same function.
    static Delegate Function(void (*fn)(Args...)) {
        Delegate d;
        d.thunk = reinterpret_cast<const void*>(fn);
        d.call = [fn](Args... args) { fn(std::forward<Args>(args)...); };
        return d;
    }

    // A handler from any small callable; its identity is (owner, key) chosen by the caller.
    template <class F>
    static Delegate Lambda(const void* owner, std::uintptr_t key, F&& fn) {
        Delegate d;
        d.target = owner;
        d.thunk = reinterpret_cast<const void*>(key);
        d.call = std::forward<F>(fn);
        return d;
    }

    // A handler that compares equal to this one but calls nothing: a key for Remove.
    Delegate Identity() const {
        Delegate d;
        d.target = target;
        d.thunk = thunk;
        return d;
    }

    bool operator==(const Delegate& other) const { return target == other.target && thunk == other.thunk; }
    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()(Args... args) const { call(std::forward<Args>(args)...); }

    const void* Target() const { return target; }
    std::string Describe() const { return describe ? describe(target) : std::string("(handler)"); }

private:
    template <auto Method, class T>
    static void MemberThunk() {}

    const void* target = nullptr;
    const void* thunk = nullptr;
    InlineFunction<void(Args...), 32> call;
    std::string (*describe)(const void*) = nullptr;
};

template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    // A copy starts with no handlers and a life of its own.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // A token that expires when this event is destroyed; subscriptions watch it so that they
    // never unsubscribe from an event that is already gone.
    std::weak_ptr<void> Life() const {
        if (!life) life = std::make_shared<char>(0);
        return life;
    }

    void Add(Handler handler) { handlers.push_back(Slot{std::move(handler), true}); }
    // Room for `count` handlers, so that subscribing while playing never grows the list.
    void Reserve(std::size_t count) { handlers.reserve(count); }

    template <auto Method, class T>
    void Add(T* obj) { Add(Handler::template Member<Method>(obj)); }

    // Removes the most recently added equal handler; does nothing when there is none.
    void Remove(const Handler& handler) {
        for (auto i = handlers.size(); i-- > 0;) {
            if (handlers[i].live && handlers[i].handler == handler) {
                if (dispatchDepth > 0) {
                    handlers[i].live = false;
                    needsCompaction = true;
                } else {
                    handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }
    }

    template <auto Method, class T>
    void Remove(T* obj) { Remove(Handler::template Member<Method>(obj)); }

    bool Contains(const Handler& handler) const {
        for (const auto& s : handlers)
            if (s.live && s.handler == handler) return true;
        return false;
    }

    // Runs the handlers present when the dispatch began, in subscription order.
    void Invoke(Args... args) {
        const std::size_t count = handlers.size();
        ++dispatchDepth;
        for (std::size_t i = 0; i < count && i < handlers.size(); ++i) {
            if (handlers[i].live) handlers[i].handler(args...);
        }
        if (--dispatchDepth == 0 && needsCompaction) Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& s : handlers) n += s.live ? 1 : 0;
        return n;
    }

    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& s : handlers)
            if (s.live) fn(s.handler);
    }

    void Clear() {
        if (dispatchDepth > 0) {
            for (auto& s : handlers) s.live = false;
            needsCompaction = true;
        } else {
            handlers.clear();
        }
    }

private:
    struct Slot {
        Handler handler;
        bool live;
    };

    void Compact() {
        std::erase_if(handlers, [](const Slot& s) { return !s.live; });
        needsCompaction = false;
    }

    std::vector<Slot> handlers;
    int dispatchDepth = 0;
    bool needsCompaction = false;
    mutable std::shared_ptr<void> life;
};

}  // namespace platform
