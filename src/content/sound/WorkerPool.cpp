/*
 * Feeds a fixed set of threads from one queue guarded by one mutex. A worker takes a job and
 * raises `running` under the same lock, so WaitIdle cannot see an empty queue while a job is
 * between the two.
 */
#include "content/sound/WorkerPool.h"

#include <algorithm>

namespace content {

WorkerPool::WorkerPool(int count) {
    const int n = std::max(1, count);
    threads.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        closing = true;
        queue.clear();
    }
    // All sleepers must wake to see `closing`, or the joins would never return.
    wake.notify_all();
    for (std::thread& t : threads) t.join();
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        if (closing) return;
        queue.push_back(std::move(job));
    }
    wake.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return queue.empty() && running == 0; });
}

int WorkerPool::SuggestedThreads(int cap) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // An unknown core count is reported as 0 and ends up as 1; 8 cores with a cap of 4 give 4.
    return std::clamp(cores - 1, 1, std::max(1, cap));
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return closing || !queue.empty(); });
        if (closing) return;
        std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        ++running;
        // Unlocked so that other workers and Submit can proceed during the job.
        lock.unlock();
        job();
        job = nullptr;  // its captures go before the pool counts the job as done
        lock.lock();
        --running;
        if (queue.empty() && running == 0) idle.notify_all();
    }
}

}  // namespace content
