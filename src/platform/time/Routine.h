// Routine: a timed routine written as a C++20 coroutine. Inside one:
//   co_await WaitForSeconds{1.0f};   co_await NextFrame{};
//   co_await WaitUntil{[&] { return ready; }};   co_await *asyncOperation;
// A routine is started by a component (Component::StartRoutine), runs at once up to its first
// wait, and is stopped when asked, when its owner is destroyed or its object deactivated.
// Coroutine frames come from a pool so that steady-state routines allocate nothing.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/InlineFunction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class AsyncOperation;

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    InlineFunction<bool(), 48> condition;
};

namespace detail {
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* p, std::size_t size);
}  // namespace detail

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Realtime, Frame, Until, Operation };
        Wait wait = Wait::None;
        double resumeAt = 0.0;
        std::int64_t resumeFrame = 0;
        InlineFunction<bool(), 48> condition;
        const AsyncOperation* operation = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
        static void operator delete(void* p, std::size_t size) { detail::FreeRoutineFrame(p, size); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(const AsyncOperation& op);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle Release() { return std::exchange(handle, {}); }

private:
    Handle handle;
};

// Runs the routines of all components; the engine steps it once per frame.
class RoutineRunner {
public:
    RoutineRunner() { running.reserve(128); }
    ~RoutineRunner();

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    std::size_t runningCount() const;

    void Step();

private:
    struct Running {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerKey;
        Routine::Handle handle;
    };
    static bool Ready(const Routine::promise_type& p);
    void Kill(Running& r);
    Routine::Handle resuming;
    bool stopResuming = false;

    std::vector<Running> running;
    RoutineId nextId = 1;
};

}  // namespace platform
