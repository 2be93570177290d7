// InputQueue: the one way raw finger input reaches the EventSystem. The SDL window, automation
// scripts and tests push samples here; the EventSystem drains them once a frame in the input
// phase. Positions are screen pixels, origin bottom-left, +Y up.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

class Engine;

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerSample {
    int fingerId = 0;  // mouse is finger 0; touch fingers count up from 1
    PointerPhase phase = PointerPhase::Down;
    Vector2 position{0.0f, 0.0f};
};

class InputQueue {
public:
    InputQueue() { pending.reserve(64); }

    // The queue of `engine`, created on first use.
    static InputQueue& Of(Engine& engine);

    void Push(const PointerSample& sample) { pending.push_back(sample); }
    void PushBackKey() { ++backKeyPresses; }

    // Hands the pending samples to the reader and clears the queue (keeps its capacity).
    template <class Fn>
    void Drain(Fn&& fn) {
        for (std::size_t i = 0; i < pending.size(); ++i) fn(pending[i]);
        pending.clear();
    }
    int TakeBackKeyPresses() {
        int n = backKeyPresses;
        backKeyPresses = 0;
        return n;
    }
    bool empty() const { return pending.empty() && backKeyPresses == 0; }

private:
    std::vector<PointerSample> pending;
    int backKeyPresses = 0;
};

}  // namespace platform
