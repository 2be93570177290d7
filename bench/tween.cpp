// Tween benchmark: the per-frame cost of 10,000 running Vector3 tweens against the tweeny
// library doing the same work in the same process, and the heap allocations per frame of an
// engine where 10,000 tweens are started and finish continuously.
//
// Like for like: each side runs one tween per value (tweeny's is a tween<Vector3>), eases once
// per update with the same curve and interpolates the three components from that one progress,
// writes the value to the same kind of array, and advances by the same fraction of the same
// duration each frame. A world is used for fewer frames than the duration, so no tween of
// either side reaches its end (ours would be recycled while tweeny's would keep clamping).
//
//   bench_tween            full run (Google Benchmark tables, then the figures)
//   bench_tween --short    a quick run of both figures
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>  // Debian installs it under /usr/include/tweeny

#include "BenchArgs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"
#include "support/AllocCounter.h"

using namespace platform;

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
// tweeny keeps durations as 16-bit milliseconds, so the tweens last 60 s (3600 frames) and a
// world is retired after 3000 frames.
constexpr float kDuration = 60.0f;
constexpr int kWorldFrames = 3000;

// The eases both libraries have, in the same order.
constexpr Ease kEases[] = {
    Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint, Ease::InSine,   Ease::OutSine,    Ease::InOutSine,    Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,   Ease::OutCirc,    Ease::InOutCirc,    Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBack, Ease::OutBack,
    Ease::InOutBack,
};
constexpr int kEaseCount = static_cast<int>(sizeof(kEases) / sizeof(kEases[0]));

Vector3 EndValue(int i) {
    const float end = 1.0f + static_cast<float>(i % 7);
    return Vector3(end, 2.0f * end, 3.0f * end);
}

// One tweeny ease on the progress, then the three components from it: what our runner does.
template <class E>
Vector3 EaseVector(float position, Vector3 start, Vector3 end) {
    return start + (end - start) * E::run(position, 0.0f, 1.0f);
}

using TweenyVec = tweeny::tween<Vector3>;

TweenyVec MakeTweeny(int easeIndex, const Vector3& end) {
    using e = tweeny::easing;
    auto t = tweeny::from(Vector3(0.0f)).to(end).during(static_cast<int>(kDuration * 1000.0f));
    switch (easeIndex) {
        case 0: t.via(EaseVector<e::linearEasing>); break;
        case 1: t.via(EaseVector<e::quadraticInEasing>); break;
        case 2: t.via(EaseVector<e::quadraticOutEasing>); break;
        case 3: t.via(EaseVector<e::quadraticInOutEasing>); break;
        case 4: t.via(EaseVector<e::cubicInEasing>); break;
        case 5: t.via(EaseVector<e::cubicOutEasing>); break;
        case 6: t.via(EaseVector<e::cubicInOutEasing>); break;
        case 7: t.via(EaseVector<e::quarticInEasing>); break;
        case 8: t.via(EaseVector<e::quarticOutEasing>); break;
        case 9: t.via(EaseVector<e::quarticInOutEasing>); break;
        case 10: t.via(EaseVector<e::quinticInEasing>); break;
        case 11: t.via(EaseVector<e::quinticOutEasing>); break;
        case 12: t.via(EaseVector<e::quinticInOutEasing>); break;
        case 13: t.via(EaseVector<e::sinusoidalInEasing>); break;
        case 14: t.via(EaseVector<e::sinusoidalOutEasing>); break;
        case 15: t.via(EaseVector<e::sinusoidalInOutEasing>); break;
        case 16: t.via(EaseVector<e::exponentialInEasing>); break;
        case 17: t.via(EaseVector<e::exponentialOutEasing>); break;
        case 18: t.via(EaseVector<e::exponentialInOutEasing>); break;
        case 19: t.via(EaseVector<e::circularInEasing>); break;
        case 20: t.via(EaseVector<e::circularOutEasing>); break;
        case 21: t.via(EaseVector<e::circularInOutEasing>); break;
        case 22: t.via(EaseVector<e::bounceInEasing>); break;
        case 23: t.via(EaseVector<e::bounceOutEasing>); break;
        case 24: t.via(EaseVector<e::bounceInOutEasing>); break;
        case 25: t.via(EaseVector<e::elasticInEasing>); break;
        case 26: t.via(EaseVector<e::elasticOutEasing>); break;
        case 27: t.via(EaseVector<e::elasticInOutEasing>); break;
        case 28: t.via(EaseVector<e::backInEasing>); break;
        case 29: t.via(EaseVector<e::backOutEasing>); break;
        default: t.via(EaseVector<e::backInOutEasing>); break;
    }
    return t;
}

// 10,000 tweeny Vector3 tweens, each written to an array every step.
struct TweenyWorld {
    std::vector<TweenyVec> tweens;
    std::vector<Vector3> values;
    int frames = 0;
    TweenyWorld() {
        tweens.reserve(kTweens);
        values.assign(kTweens, Vector3(0.0f));
        for (int i = 0; i < kTweens; ++i) tweens.push_back(MakeTweeny(i % kEaseCount, EndValue(i)));
        Frame();  // the same first step as ours
    }
    void Frame() {
        ++frames;
        for (std::size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(kFrame / kDuration);
    }
};

// 10,000 of our Vector3 getter/setter tweens on the same values with the same eases.
struct OurWorld {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    TweenRunner& runner = TweenRunner::Of(*engine);
    std::vector<Vector3> values;
    int frames = 0;
    OurWorld() {
        values.assign(kTweens, Vector3(0.0f));
        for (int i = 0; i < kTweens; ++i) {
            Vector3* v = &values[static_cast<std::size_t>(i)];
            Tween::To({}, [v] { return *v; }, [v](const Vector3& x) { *v = x; }, EndValue(i), kDuration)
                .SetEase(kEases[i % kEaseCount]);
        }
        Frame();  // starts them all (reads the start values once)
    }
    void Frame() {
        ++frames;
        runner.OnTweens(kFrame, kFrame);
    }
};

// An engine with 10,000 tweens alive that keeps starting new ones as others finish.
struct ChurnWorld {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<Transform*> boxes;
    std::vector<float> values;
    int started = 0;
    int completed = 0;
    explicit ChurnWorld() {
        Scene* scene = engine->scenes().CreateScene("Bench");
        for (int i = 0; i < 500; ++i) boxes.push_back(GameObject::Create("Box", *scene)->transform());
        values.assign(500, 0.0f);
    }
    // Lifetimes of 30..90 frames: starting 10,000 / 60 per frame keeps about 10,000 alive.
    void StartBatch() {
        for (int k = 0; k < kTweens / 60; ++k, ++started) {
            const std::size_t slot = static_cast<std::size_t>(started % 500);
            const float d = static_cast<float>(30 + started % 61) * kFrame;
            const Ease ease = kEases[started % kEaseCount];
            if (started % 2 == 0) {
                Tween::Move(boxes[slot], Vector3(1, 2, 3), d).SetEase(ease).OnComplete([this] { ++completed; });
            } else {
                float* v = &values[slot];
                Tween::To(boxes[slot], [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, d).SetEase(ease);
            }
        }
    }
    void Frame() {
        StartBatch();
        engine->Frame(kFrame);
    }
};

template <class World>
double TimeFrames(World& w, int frames) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) w.Frame();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(t1 - t0).count() / frames;
}

struct Comparison {
    double ours = 1e9;    // best seconds per frame
    double theirs = 1e9;
    std::uint64_t ourAllocations = 0;
    int framesEach = 0;
    float gap = 0.0f;     // largest difference between the two sides' values
};

// The largest difference between the values of the two worlds, over the eases whose curves
// are the same in both libraries (tweeny's elastic curves use amplitude 1, ours 1.70158).
float LargestGap(const OurWorld& a, const TweenyWorld& b) {
    float gap = 0.0f;
    for (int i = 0; i < kTweens; ++i) {
        const Ease ease = kEases[i % kEaseCount];
        if (ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic) continue;
        const auto k = static_cast<std::size_t>(i);
        const Vector3 d = glm::abs(a.values[k] - b.values[k]) / EndValue(i);
        gap = std::max({gap, d.x, d.y, d.z});
    }
    return gap;
}

// Measured in alternating rounds so that a burst of load on the machine hits both alike; both
// worlds are replaced together before their tweens could end.
Comparison CompareUpdates(int frames, int rounds) {
    Comparison out;
    auto a = std::make_unique<OurWorld>();
    auto b = std::make_unique<TweenyWorld>();
    for (int r = 0; r < rounds; ++r) {
        if (a->frames + frames > kWorldFrames) {
            a = std::make_unique<OurWorld>();
            b = std::make_unique<TweenyWorld>();
        }
        const testing_support::AllocationScope scope;
        out.ours = std::min(out.ours, TimeFrames(*a, frames));
        out.ourAllocations += scope.Count();
        out.theirs = std::min(out.theirs, TimeFrames(*b, frames));
        out.framesEach += frames;
    }
    out.gap = LargestGap(*a, *b);
    return out;
}

// One frame per iteration; a fresh world (untimed) replaces one that is about to run out.
template <class World>
void BenchFrames(benchmark::State& state) {
    auto w = std::make_unique<World>();
    for (auto _ : state) {
        if (w->frames >= kWorldFrames) {
            state.PauseTiming();
            w = std::make_unique<World>();
            state.ResumeTiming();
        }
        w->Frame();
        benchmark::DoNotOptimize(w->values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_OurTweens(benchmark::State& state) { BenchFrames<OurWorld>(state); }
BENCHMARK(BM_OurTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenyTweens(benchmark::State& state) { BenchFrames<TweenyWorld>(state); }
BENCHMARK(BM_TweenyTweens)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameWithChurn(benchmark::State& state) {
    ChurnWorld w;
    for (int f = 0; f < 120; ++f) w.Frame();
    for (auto _ : state) w.Frame();
}
BENCHMARK(BM_EngineFrameWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const bool quick = bench::RunBenchmarksUnlessShort(argc, argv);

    const Comparison cmp = CompareUpdates(quick ? 10 : 50, quick ? 8 : 30);

    ChurnWorld churn;
    const int warmup = quick ? 150 : 600;
    const int measured = quick ? 150 : 3000;
    for (int f = 0; f < warmup; ++f) churn.Frame();
    const int alive = TweenRunner::Of(*churn.engine).ActiveCount();
    const int completedBefore = churn.completed;
    const std::uint64_t before = testing_support::AllocationCount();
    for (int f = 0; f < measured; ++f) churn.Frame();
    const std::uint64_t allocations = testing_support::AllocationCount() - before;

    std::printf("ours: %.1f us per frame for %d tweens (%.1f ns each), %llu allocations in %d frames\n",
                cmp.ours * 1e6, kTweens, cmp.ours * 1e9 / kTweens,
                static_cast<unsigned long long>(cmp.ourAllocations), cmp.framesEach);
    std::printf("tweeny: %.1f us per frame for %d tweens (%.1f ns each)\n", cmp.theirs * 1e6, kTweens,
                cmp.theirs * 1e9 / kTweens);
    std::printf("values agree to %.1e of the end value (elastic eases aside)\n", static_cast<double>(cmp.gap));
    std::printf("churn: %d tweens alive, %d completed while measuring %d frames\n", alive,
                churn.completed - completedBefore, measured);
    std::printf("FIGURE tween_update_vs_tweeny %.3f ratio\n", cmp.ours / cmp.theirs);
    std::printf("FIGURE tween_steady_allocs_per_frame %g count\n",
                static_cast<double>(allocations) / static_cast<double>(measured));
    // Both sides must have computed the same values, or the timing compares different work.
    if (cmp.gap > 1e-3f) {
        std::printf("the two sides disagree: the comparison is not like for like\n");
        return 1;
    }
    return 0;
}
