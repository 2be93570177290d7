// Random: seedable uniform numbers. Integer ranges exclude the maximum, float ranges include
// both ends. One shared generator (Random::Shared) is seeded by the engine at start-up.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine(seed) {}

    void InitState(std::uint32_t seed) { engine.seed(seed); }

    // An integer in [min, max); returns min when max <= min.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        std::uniform_int_distribution<int> d(min, maxExclusive - 1);
        return d(engine);
    }

    // A float in [min, max].
    float Range(float min, float max) {
        if (max <= min) return min;
        return min + (max - min) * Value();
    }

    // A float in [0, 1].
    float Value() { return static_cast<float>(engine() - engine.min()) / static_cast<float>(engine.max() - engine.min()); }

    static Random& Shared() {
        static Random shared;
        return shared;
    }

private:
    std::mt19937 engine;
};

}  // namespace platform
