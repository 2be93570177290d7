// AudioRing: a single-producer single-consumer ring of interleaved stereo float frames. The
// game thread writes each frame's mix; the device callback reads. No locks and no allocation
// after construction, so the callback never waits on the game.
//
// Underrun: the reader gets silence for the missing frames and the late frames are played
// afterwards, which leaves a small cushion against the next hiccup. Backlog: when more than
// `maxLatencyFrames` are queued (clock drift, a stalled device), the reader skips the oldest
// frames down to `targetLatencyFrames`, so sound never lags far behind the game.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace platform {

class AudioRing {
public:
    // `capacityFrames` is rounded up to a power of two.
    AudioRing(int capacityFrames, int targetLatencyFrames, int maxLatencyFrames);

    // Game thread: queues up to `frames` frames; returns how many fitted.
    int Write(const float* stereo, int frames);
    // Device thread: fills `frames` frames, padding with silence on underrun.
    // Returns how many frames came from the ring.
    int Read(float* stereo, int frames);

    int Queued() const;
    int capacity() const { return static_cast<int>(mask + 1); }

private:
    std::vector<float> buffer;  // 2 floats per frame
    std::uint64_t mask = 0;
    std::uint64_t targetLatency = 0;
    std::uint64_t maxLatency = 0;
    std::atomic<std::uint64_t> writeIndex{0};  // frames written, ever
    std::atomic<std::uint64_t> readIndex{0};   // frames consumed or skipped, ever
};

}  // namespace platform
