// Animator benchmark: the per-frame cost of six characters' animators, each driving a rig of 15
// transforms (hips, spine, chest, neck, head, two arms of three bones, two legs of two) with a
// position, rotation and scale track on every bone, and each changing state every 40 frames so
// that a cross-fade runs a third of the time. The engine holds nothing else, so a frame is the
// animators' updates with the transform writes they cause.
//
//   bench_animator            full run (Google Benchmark table, then the figures)
//   bench_animator --short    a quick run of the figures
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchArgs.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/AllocCounter.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCharacters = 6;
constexpr int kFramesPerState = 40;

struct Bone {
    const char* name;
    int parent;  // index in kBones, -1 for the rig's root object
};

constexpr Bone kBones[] = {
    {"Hips", -1},        {"Spine", 0},        {"Chest", 1},        {"Neck", 2},       {"Head", 3},
    {"LeftArm", 2},      {"LeftForearm", 5},  {"LeftHand", 6},     {"RightArm", 2},   {"RightForearm", 8},
    {"RightHand", 9},    {"LeftThigh", 0},    {"LeftShin", 11},    {"RightThigh", 0}, {"RightShin", 13},
};
constexpr int kBoneCount = static_cast<int>(sizeof(kBones) / sizeof(kBones[0]));

std::string PathOf(int bone) {
    std::string path = kBones[bone].name;
    for (int p = kBones[bone].parent; p >= 0; p = kBones[p].parent) path = std::string(kBones[p].name) + "/" + path;
    return path;
}

// A looping clip that swings every bone with its own phase: four keys per track.
std::shared_ptr<AnimationClip> SwingClip(const char* name, float length, float amplitude) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    for (int b = 0; b < kBoneCount; ++b) {
        const float phase = 0.37f * static_cast<float>(b);
        std::vector<Keyframe3> turn, move, size;
        for (int k = 0; k <= 3; ++k) {
            const float t = length * static_cast<float>(k) / 3.0f;
            const float s = std::sin(phase + 2.1f * static_cast<float>(k));
            turn.push_back({t, {amplitude * s, 0.5f * amplitude * s, 0.0f}});
            move.push_back({t, {0.0f, 0.1f + 0.02f * s, 0.0f}});
            size.push_back({t, Vector3(1.0f + 0.03f * s)});
        }
        const std::string path = PathOf(b);
        clip->AddTrack(path, AnimatedProperty::LocalEulerAngles, std::move(turn));
        clip->AddTrack(path, AnimatedProperty::LocalPosition, std::move(move));
        clip->AddTrack(path, AnimatedProperty::LocalScale, std::move(size), false);
    }
    return clip;
}

struct FamilyWorld {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<Animator*> animators;
    int frames = 0;

    FamilyWorld() {
        Scene* scene = engine->scenes().CreateScene("Bench");
        const auto idle = SwingClip("Idle", 2.0f, 6.0f);
        const auto walk = SwingClip("Walk", 0.8f, 30.0f);
        const auto sit = SwingClip("Sit", 1.5f, 12.0f);
        for (int c = 0; c < kCharacters; ++c) {
            GameObject* root = GameObject::Create("Character" + std::to_string(c), *scene);
            std::vector<Transform*> bones;
            for (int b = 0; b < kBoneCount; ++b) {
                Transform* parent = kBones[b].parent < 0 ? root->transform() : bones[static_cast<std::size_t>(kBones[b].parent)];
                bones.push_back(GameObject::Create(kBones[b].name, parent)->transform());
            }
            auto* animator = root->AddComponent<Animator>();
            animator->AddState("Idle", idle);
            animator->AddState("Walk", walk);
            animator->AddState("Sit", sit);
            animators.push_back(animator);
        }
        // Each state played once, so their bindings exist before anything is measured.
        for (const char* state : {"Walk", "Sit", "Idle"})
            for (Animator* a : animators) a->Play(state, 0, 0.0f, 0.0f);
    }

    void Frame() {
        static constexpr const char* kStates[] = {"Idle", "Walk", "Sit"};
        for (int c = 0; c < kCharacters; ++c) {
            // The characters change state on different frames, as a family would.
            const int f = frames + 7 * c;
            if (f % kFramesPerState == 0) animators[static_cast<std::size_t>(c)]->Play(kStates[(f / kFramesPerState) % 3]);
        }
        engine->Frame(kFrame);
        ++frames;
    }
};

double MicrosecondsPerFrame(FamilyWorld& w, int frames) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) w.Frame();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}

void BM_SixCharacterAnimators(benchmark::State& state) {
    FamilyWorld w;
    for (int f = 0; f < 120; ++f) w.Frame();
    for (auto _ : state) w.Frame();
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_SixCharacterAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const bool quick = bench::RunBenchmarksUnlessShort(argc, argv);
    const int frames = quick ? 600 : 6000;
    const int rounds = quick ? 3 : 10;
    FamilyWorld w;
    for (int f = 0; f < 2 * kFramesPerState * 3; ++f) w.Frame();  // every state and fade seen
    double best = 1e9;
    std::uint64_t allocations = 0;
    for (int r = 0; r < rounds; ++r) {
        const testing_support::AllocationScope scope;
        best = std::min(best, MicrosecondsPerFrame(w, frames));
        allocations += scope.Count();
    }
    std::printf("FIGURE animator_6_characters_us %.2f us\n", best);
    std::printf("FIGURE animator_steady_allocs_per_frame %g count\n",
                static_cast<double>(allocations) / static_cast<double>(frames * rounds));
    return 0;
}
