// WorkerPool: a few threads that run queued jobs in the order they were queued. It exists so
// that sound synthesis, which is pure computation on its own buffers, leaves the main thread
// free; jobs must not touch the engine or the scene. Destroying the pool drops the jobs not yet
// started and waits for the running ones to finish.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace content {

class WorkerPool {
public:
    // `threads` is clamped to at least 1.
    explicit WorkerPool(int threads);
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> job);
    // Blocks until the queue is empty and no job is running.
    void WaitIdle();

    // Threads worth using on this machine for background work, leaving one core to the game:
    // between 1 and `cap`.
    static int SuggestedThreads(int cap);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;  // a job was queued, or the pool is closing
    std::condition_variable idle;  // the queue ran dry and nothing is running
    std::deque<std::function<void()>> queue;
    int running = 0;
    bool closing = false;
    std::vector<std::thread> threads;
};

}  // namespace content
