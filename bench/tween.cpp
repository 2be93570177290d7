// Tween benchmark: the per-frame cost of 10,000 running tweens against the tweeny library
// doing the same eases on the same values in the same process, and the heap allocations per
// frame of an engine where 10,000 tweens are started and finish continuously.
//
//   bench_tween            full run (Google Benchmark tables, then the figures)
//   bench_tween --short    a quick run of both figures
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>  // Debian installs it under /usr/include/tweeny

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

using TweenyVec = tweeny::tween<float, float, float>;

TweenyVec MakeTweeny(int easeIndex, float end) {
    using e = tweeny::easing;
    auto t = tweeny::from(0.0f, 0.0f, 0.0f).to(end, 2.0f * end, 3.0f * end).during(1000000);
    switch (easeIndex) {
        case 0: t.via(e::linear); break;
        case 1: t.via(e::quadraticIn); break;
        case 2: t.via(e::quadraticOut); break;
        case 3: t.via(e::quadraticInOut); break;
        case 4: t.via(e::cubicIn); break;
        case 5: t.via(e::cubicOut); break;
        case 6: t.via(e::cubicInOut); break;
        case 7: t.via(e::quarticIn); break;
        case 8: t.via(e::quarticOut); break;
        case 9: t.via(e::quarticInOut); break;
        case 10: t.via(e::quinticIn); break;
        case 11: t.via(e::quinticOut); break;
        case 12: t.via(e::quinticInOut); break;
        case 13: t.via(e::sinusoidalIn); break;
        case 14: t.via(e::sinusoidalOut); break;
        case 15: t.via(e::sinusoidalInOut); break;
        case 16: t.via(e::exponentialIn); break;
        case 17: t.via(e::exponentialOut); break;
        case 18: t.via(e::exponentialInOut); break;
        case 19: t.via(e::circularIn); break;
        case 20: t.via(e::circularOut); break;
        case 21: t.via(e::circularInOut); break;
        case 22: t.via(e::bounceIn); break;
        case 23: t.via(e::bounceOut); break;
        case 24: t.via(e::bounceInOut); break;
        case 25: t.via(e::elasticIn); break;
        case 26: t.via(e::elasticOut); break;
        case 27: t.via(e::elasticInOut); break;
        case 28: t.via(e::backIn); break;
        case 29: t.via(e::backOut); break;
        default: t.via(e::backInOut); break;
    }
    return t;
}

// 10,000 tweeny tweens of three floats, written to an array each step.
struct TweenyWorld {
    std::vector<TweenyVec> tweens;
    std::vector<Vector3> values;
    TweenyWorld() {
        tweens.reserve(kTweens);
        values.assign(kTweens, Vector3(0.0f));
        for (int i = 0; i < kTweens; ++i) tweens.push_back(MakeTweeny(i % kEaseCount, 1.0f + static_cast<float>(i % 7)));
    }
    void Frame() {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            const auto& v = tweens[i].step(16);
            values[i] = Vector3(v[0], v[1], v[2]);
        }
    }
};

// 10,000 of our Vector3 getter/setter tweens on the same values with the same eases.
struct OurWorld {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    TweenRunner& runner = TweenRunner::Of(*engine);
    std::vector<Vector3> values;
    OurWorld() {
        values.assign(kTweens, Vector3(0.0f));
        for (int i = 0; i < kTweens; ++i) {
            Vector3* v = &values[static_cast<std::size_t>(i)];
            const float end = 1.0f + static_cast<float>(i % 7);
            Tween::To({}, [v] { return *v; }, [v](const Vector3& x) { *v = x; }, Vector3(end, 2.0f * end, 3.0f * end), 1000.0f)
                .SetEase(kEases[i % kEaseCount]);
        }
        runner.OnTweens(kFrame, kFrame);  // start them all (reads the start values once)
    }
    void Frame() { runner.OnTweens(kFrame, kFrame); }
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

// Best seconds per frame of each side, measured in alternating rounds so that a burst of load
// on the machine hits both alike.
void CompareUpdates(int frames, int rounds, double& ours, double& theirs) {
    OurWorld a;
    TweenyWorld b;
    ours = theirs = 1e9;
    for (int r = 0; r < rounds; ++r) {
        ours = std::min(ours, TimeFrames(a, frames));
        theirs = std::min(theirs, TimeFrames(b, frames));
    }
}

void BM_OurTweens(benchmark::State& state) {
    OurWorld w;
    for (auto _ : state) {
        w.Frame();
        benchmark::DoNotOptimize(w.values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_OurTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenyTweens(benchmark::State& state) {
    TweenyWorld w;
    for (auto _ : state) {
        w.Frame();
        benchmark::DoNotOptimize(w.values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenyTweens)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameWithChurn(benchmark::State& state) {
    ChurnWorld w;
    for (int f = 0; f < 120; ++f) w.Frame();
    for (auto _ : state) w.Frame();
}
BENCHMARK(BM_EngineFrameWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            quick = true;
        else
            args.push_back(argv[i]);
    }
    if (!quick) {
        int n = static_cast<int>(args.size());
        benchmark::Initialize(&n, args.data());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    double ours = 0.0;
    double theirs = 0.0;
    CompareUpdates(quick ? 10 : 50, quick ? 8 : 30, ours, theirs);

    ChurnWorld churn;
    const int warmup = quick ? 150 : 600;
    const int measured = quick ? 150 : 3000;
    for (int f = 0; f < warmup; ++f) churn.Frame();
    const int alive = TweenRunner::Of(*churn.engine).ActiveCount();
    const int completedBefore = churn.completed;
    const std::uint64_t before = testing_support::AllocationCount();
    for (int f = 0; f < measured; ++f) churn.Frame();
    const std::uint64_t allocations = testing_support::AllocationCount() - before;

    std::printf("ours: %.1f us per frame for %d tweens (%.1f ns each)\n", ours * 1e6, kTweens, ours * 1e9 / kTweens);
    std::printf("tweeny: %.1f us per frame for %d tweens (%.1f ns each)\n", theirs * 1e6, kTweens, theirs * 1e9 / kTweens);
    std::printf("churn: %d tweens alive, %d completed while measuring %d frames\n", alive,
                churn.completed - completedBefore, measured);
    std::printf("FIGURE tween_update_vs_tweeny %.3f ratio\n", ours / theirs);
    std::printf("FIGURE tween_steady_allocs_per_frame %g count\n",
                static_cast<double>(allocations) / static_cast<double>(measured));
    return 0;
}
