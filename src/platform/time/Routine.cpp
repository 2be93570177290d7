/*
 * Runs coroutines that pause on timed or conditional waits. Each co_await goes through an
 * await_transform overload, which records in the promise what is awaited and then suspends; Ready
 * reads that record when Step decides whom to resume. The runner owns the handles it has taken
 * from Start, and clears a handle in place when its routine ends, so that indexes stay valid until
 * Step erases the empty entries. Coroutine frames are recycled through free lists.
 */
#include "platform/time/Routine.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "platform/core/Log.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace detail {
namespace {

// Free lists per 64-byte size class up to 4 KiB; larger frames use the heap.
constexpr std::size_t kClassSize = 64;
// Classes run up to 63, so the largest pooled block is 63 * 64 = 4032 bytes.
constexpr std::size_t kClasses = 64;

struct FreeNode {
    FreeNode* next;
};

// The lists are shared by the whole process and have no lock, so frames must be made and destroyed
// on one thread.
FreeNode*& FreeList(std::size_t cls) {
    static FreeNode* lists[kClasses] = {};
    return lists[cls];
}

}  // namespace

// The size is rounded up to a whole class so that any block on a list fits any frame of that
// class: 200 bytes fall in class 4 and take a 256-byte block.
void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t cls = (size + kClassSize - 1) / kClassSize;
    if (cls >= kClasses) return ::operator new(size);
    FreeNode*& head = FreeList(cls);
    if (head) {
        FreeNode* node = head;
        head = node->next;
        return node;
    }
    return ::operator new(cls * kClassSize);
}

// The size must be the one given at allocation, as it alone picks the list. The link is stored
// inside the dead frame itself, and pooled blocks are not handed back to the heap.
void FreeRoutineFrame(void* p, std::size_t size) {
    const std::size_t cls = (size + kClassSize - 1) / kClassSize;
    if (cls >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto* node = static_cast<FreeNode*>(p);
    node->next = FreeList(cls);
    FreeList(cls) = node;
}

}  // namespace detail

// Returning normally lets the coroutine go on to its final suspend, so the runner sees it as done
// and destroys it like a finished one.
void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine ended with an exception.");
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::Seconds;
    // A negative wait counts as zero, but still suspends until a Step finds it due. At game time
    // 12.0, a wait of 0.5 is due at 12.5.
    resumeAt = Engine::Current().time.time + std::max(0.0f, w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::Realtime;
    resumeAt = Engine::Current().time.realtimeSinceStartup + std::max(0.0f, w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    resumeFrame = Engine::Current().time.frameCount + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait::Until;
    // Moved into the promise because Ready calls it again on each Step until it returns true.
    condition = std::move(w.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const AsyncOperation& op) {
    wait = Wait::Operation;
    // Only the address is kept, so the operation must outlive the wait.
    operation = &op;
    return {};
}

RoutineRunner::~RoutineRunner() {
    for (auto& r : running)
        if (r.handle) r.handle.destroy();
}

bool RoutineRunner::Ready(const Routine::promise_type& p) {
    const TimeState& t = Engine::Current().time;
    switch (p.wait) {
        case Routine::promise_type::Wait::None: return true;
        case Routine::promise_type::Wait::Seconds: return t.time + 1e-9 >= p.resumeAt;
        case Routine::promise_type::Wait::Realtime: return t.realtimeSinceStartup + 1e-9 >= p.resumeAt;
        case Routine::promise_type::Wait::Frame: return t.frameCount >= p.resumeFrame;
        // An empty condition is never ready; such a routine stays until it is stopped.
        case Routine::promise_type::Wait::Until: return p.condition && p.condition();
        case Routine::promise_type::Wait::Operation: return p.operation->isDone();
    }
    return true;
}

// Takes over the coroutine and returns its id, or 0 for an empty routine; real ids start at 1. The
// id is returned even if the routine has already finished, and IsRunning is then false.
RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    const RoutineId id = nextId++;
    // Run at once up to the first wait, like an ordinary call.
    running.push_back(Running{id, Ref<Component>(owner), owner, h});
    // A routine may start another while it runs, so the outer one's state is saved here and
    // restored after the inner resume.
    const Routine::Handle outer = resuming;
    const bool outerStop = stopResuming;
    resuming = h;
    stopResuming = false;
    h.resume();
    const bool stopped = stopResuming;
    resuming = outer;
    stopResuming = outerStop;
    if (stopped || h.done()) {
        // The entry is searched for again, since the resume may have added routines and moved the
        // vector.
        for (auto& r : running)
            if (r.handle == h) r.handle = {};
        h.destroy();
    }
    return id;
}

void RoutineRunner::Kill(Running& r) {
    if (!r.handle) return;
    // A routine that stops itself is destroyed once it has suspended.
    if (r.handle == resuming) {
        stopResuming = true;
        return;
    }
    r.handle.destroy();
    r.handle = {};
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& r : running)
        if (r.id == id) Kill(r);
}

void RoutineRunner::StopAll(const Component* owner) {
    for (auto& r : running)
        if (r.ownerKey == owner) Kill(r);
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    for (const auto& r : running)
        if (r.id == id && r.handle) return true;
    return false;
}

std::size_t RoutineRunner::runningCount() const {
    return static_cast<std::size_t>(std::count_if(running.begin(), running.end(), [](const Running& r) { return r.handle; }));
}

void RoutineRunner::Step() {
    // The count is fixed beforehand, so routines started during this pass get their first Step in
    // the next one.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Handle h = running[i].handle;
        if (!h) continue;
        Component* owner = running[i].owner.Get();
        // A routine whose owner is gone or inactive is destroyed, not paused; reactivating the
        // object does not bring it back.
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            h.destroy();
            running[i].handle = {};
            continue;
        }
        if (!Ready(h.promise())) continue;
        h.promise().wait = Routine::promise_type::Wait::None;
        resuming = h;
        stopResuming = false;
        h.resume();
        resuming = {};
        // The vector may have grown during the resume; index again.
        if (running[i].handle && (stopResuming || running[i].handle.done())) {
            running[i].handle.destroy();
            running[i].handle = {};
        }
    }
    std::erase_if(running, [](const Running& r) { return !r.handle; });
}

}  // namespace platform
