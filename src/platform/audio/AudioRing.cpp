/*
 * Passes stereo frames from one writing thread to one reading thread through two counters that
 * only grow. Their difference is the queue length and a masked counter gives the slot, so a full
 * ring and an empty one look different. Each side stores only its own counter, after its copy is
 * done.
 */
#include "platform/audio/AudioRing.h"

#include <algorithm>

namespace platform {

AudioRing::AudioRing(int capacityFrames, int targetLatencyFrames, int maxLatencyFrames) {
    // A power of two lets `& mask` stand in for a modulo: 5000 asked for gives 8192 frames and
    // mask 8191.
    std::uint64_t cap = 1;
    while (cap < static_cast<std::uint64_t>(std::max(capacityFrames, 1))) cap <<= 1;
    buffer.assign(cap * 2, 0.0f);
    mask = cap - 1;
    maxLatency = std::clamp<std::uint64_t>(static_cast<std::uint64_t>(std::max(maxLatencyFrames, 1)), 1, cap);
    targetLatency = std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(targetLatencyFrames, 0)), maxLatency);
}

int AudioRing::Write(const float* stereo, int frames) {
    const std::uint64_t w = writeIndex.load(std::memory_order_relaxed);
    const std::uint64_t r = readIndex.load(std::memory_order_acquire);
    // When space runs out the excess new frames are dropped; queued ones are not overwritten.
    const std::uint64_t space = (mask + 1) - (w - r);
    const std::uint64_t n = std::min<std::uint64_t>(space, static_cast<std::uint64_t>(std::max(frames, 0)));
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint64_t slot = ((w + i) & mask) * 2;
        buffer[slot] = stereo[i * 2];
        buffer[slot + 1] = stereo[i * 2 + 1];
    }
    // Release pairs with the acquire in Read: the samples must be visible before the count that
    // announces them.
    writeIndex.store(w + n, std::memory_order_release);
    return static_cast<int>(n);
}

int AudioRing::Read(float* stereo, int frames) {
    // With a maximum of 4800 and a target of 1680, a backlog of 6000 loses its oldest 4320 frames.
    std::uint64_t r = readIndex.load(std::memory_order_relaxed);
    const std::uint64_t w = writeIndex.load(std::memory_order_acquire);
    // Only the reader moves readIndex, so skipping a backlog here is safe.
    if (w - r > maxLatency) r = w - targetLatency;
    const std::uint64_t wanted = static_cast<std::uint64_t>(std::max(frames, 0));
    const std::uint64_t n = std::min<std::uint64_t>(w - r, wanted);
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint64_t slot = ((r + i) & mask) * 2;
        stereo[i * 2] = buffer[slot];
        stereo[i * 2 + 1] = buffer[slot + 1];
    }
    std::fill(stereo + n * 2, stereo + wanted * 2, 0.0f);
    // Stored last, since this hands the slots, skipped ones included, back to the writer.
    readIndex.store(r + n, std::memory_order_release);
    return static_cast<int>(n);
}

int AudioRing::Queued() const {
    return static_cast<int>(writeIndex.load(std::memory_order_acquire) - readIndex.load(std::memory_order_acquire));
}

}  // namespace platform
