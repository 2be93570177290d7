// The effects controller: its pools used round robin, effects placed along the touch ray, and
// the play scene's pools, which are prepared once and never grow or allocate during play, and
// which stand out in every room of the house (drawn offscreen; skipped where there is no
// offscreen OpenGL). With SUNNY_EFFECT_SHOTS set, the pictures are written to a temporary
// folder for looking at by eye.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/SharedGlContext.h"
#include "content/fx/EffectPools.h"
#include "content/house/HouseFixture.h"
#include "kits/EffectsController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/AllocCounter.h"
#include "support/GameFixture.h"

using namespace platform;

namespace {

using Show = void (EffectsController::*)(const Vector3&);

struct Kind {
    const char* label;
    GameObject* EffectsController::*pool;
    int EffectsController::*next;
    Show show;
};

const Kind kKinds[] = {
    {"tap", &EffectsController::TapParticles, &EffectsController::numTap, &EffectsController::ShowTapParticles},
    {"smoke", &EffectsController::DustParticles, &EffectsController::numDust, &EffectsController::ShowSmokeParticles},
    {"success", &EffectsController::SuccessParticles, &EffectsController::numSuccess, &EffectsController::ShowSuccessParticles},
};

int ActiveChildren(const GameObject* pool) {
    int active = 0;
    for (int i = 0; i < pool->transform()->childCount(); ++i) active += pool->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return active;
}

class EffectsControllerTest : public testing_support::GameFixture {
protected:
    // A controller whose three pools hold three one-burst effects each.
    EffectsController* SmallPools() {
        GameObject* root = world.Create("Effects");
        auto* effects = root->AddComponent<EffectsController>();
        for (const Kind& kind : kKinds) {
            GameObject* pool = world.Create(kind.label, root->transform());
            for (int i = 0; i < 3; ++i) {
                GameObject* effect = world.Create(std::string(kind.label) + std::to_string(i), pool->transform());
                auto* ps = effect->AddComponent<ParticleSystem>();
                ps->looping = false;
                ps->emissionRate = 0.0f;
                ps->bursts = {{0.0f, 5}};
                ps->startLifetime = 2.0f;
                effect->SetActive(false);
            }
            effects->*kind.pool = pool;
        }
        world.Step();
        return effects;
    }

    Vector3 EffectPosition(const EffectsController& effects, const Kind& kind, int child) const {
        return (effects.*kind.pool)->transform()->GetChild(child)->position();
    }
};

TEST_F(EffectsControllerTest, AFourthEffectFromAPoolOfThreeRestartsTheFirstAtTheNewPlace) {
    EffectsController* effects = SmallPools();
    const Vector3 points[] = {{100, 100, 0}, {400, 300, 0}, {700, 500, 0}, {900, 200, 0}};
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.label);
        for (int i = 0; i < 3; ++i) (effects->*kind.show)(points[i]);
        EXPECT_EQ(effects->*kind.next, 0);  // wrapped
        EXPECT_EQ(ActiveChildren(effects->*kind.pool), 3);
        world.Step(30);
        const auto* first = (effects->*kind.pool)->transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
        const Vector3 drifted = first->particles()[0].position;
        (effects->*kind.show)(points[3]);
        EXPECT_EQ(effects->*kind.next, 1);
        EXPECT_NEAR(glm::distance(EffectPosition(*effects, kind, 0), effects->CalculateWorldPosition(points[3])), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(EffectPosition(*effects, kind, 1), effects->CalculateWorldPosition(points[1])), 0.0f, 1e-4f);
        world.Step();
        // Started afresh: a new burst at the new place, not the old particles carried on.
        ASSERT_EQ(first->particleCount(), 5);
        EXPECT_LT(first->particles()[0].age, 0.05f);
        EXPECT_GT(glm::distance(first->particles()[0].position, drifted), 1.0f);
    }
    // Each kind kept to its own pool and index: the other pools were not touched by its shows.
    for (const Kind& kind : kKinds) EXPECT_EQ(ActiveChildren(effects->*kind.pool), 3) << kind.label;
}

TEST_F(EffectsControllerTest, AnEffectAppearsTwelveUnitsAlongTheTouchRayWhateverTheDepthOfItsCause) {
    EffectsController* effects = SmallPools();
    // Things near and far, left and right; the screen point carries the thing's depth as z.
    for (const Vector3 thing : {Vector3(9.0f, 1.0f, -3.0f), Vector3(12.0f, 0.5f, 2.0f), Vector3(7.5f, 3.0f, 6.0f)}) {
        const Vector3 screen = camera->WorldToScreenPoint(thing);
        effects->ShowTapParticles(screen);
        const Vector3 at = EffectPosition(*effects, kKinds[0], (effects->numTap + 2) % 3);
        // The touch ray starts on the camera's near plane.
        EXPECT_NEAR(glm::distance(at, camera->ScreenPointToRay(screen).origin), 12.0f, 1e-3f);
        const Vector3 seen = camera->WorldToScreenPoint(at);
        EXPECT_NEAR(seen.x, screen.x, 0.05f);
        EXPECT_NEAR(seen.y, screen.y, 0.05f);
    }
}

TEST_F(EffectsControllerTest, ThePlaySceneEffectsArePreparedOffAndShowingThemNeverCreatesOrAllocates) {
    EffectsController* effects = content::BuildEffects(world.scene());
    world.Step();  // the controller prepares its effects
    std::vector<int> sizes;
    for (const Kind& kind : kKinds) {
        GameObject* pool = effects->*kind.pool;
        ASSERT_NE(pool, nullptr) << kind.label;
        EXPECT_GE(pool->transform()->childCount(), 4) << kind.label;
        EXPECT_EQ(ActiveChildren(pool), 0) << kind.label << " effects must wait to be shown";
        sizes.push_back(pool->transform()->childCount());
    }
    const testing_support::AllocationScope scope;
    for (int round = 0; round < 40; ++round) {
        const Vector3 at(200.0f + 20.0f * static_cast<float>(round), 360.0f, 0.0f);
        for (const Kind& kind : kKinds) (effects->*kind.show)(at);
        world.Step(round % 5);
    }
    EXPECT_EQ(scope.Count(), 0u);
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
        const GameObject* pool = effects->*kKinds[k].pool;
        EXPECT_EQ(pool->transform()->childCount(), sizes[k]) << kKinds[k].label;
        // Each shown effect plays: its systems have particles in flight just after it starts.
        const GameObject* last = pool->transform()->GetChild((effects->*kKinds[k].next + sizes[k] - 1) % sizes[k])->gameObject();
        world.Step();
        int particles = 0;
        for (int i = 0; i < last->transform()->childCount(); ++i)
            particles += last->transform()->GetChild(i)->gameObject()->GetComponent<ParticleSystem>()->particleCount();
        EXPECT_GT(particles, 0) << kKinds[k].label;
    }
}

}  // namespace

// ---- How the effects look in the house -------------------------------------------------------

namespace {


// The largest mean channel difference (0..255) of any 8x8 block within `radius` pixels of `at`.
double StrongestChange(const PixelBuffer& a, const PixelBuffer& b, Vector2 at, int radius) {
    constexpr int kBlock = 8;
    double strongest = 0.0;
    const int x0 = std::max(0, static_cast<int>(at.x) - radius), x1 = std::min(a.width - kBlock, static_cast<int>(at.x) + radius);
    const int y0 = std::max(0, static_cast<int>(at.y) - radius), y1 = std::min(a.height - kBlock, static_cast<int>(at.y) + radius);
    for (int by = y0; by <= y1; by += kBlock)
        for (int bx = x0; bx <= x1; bx += kBlock) {
            double sum = 0.0;
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c);
                        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
                    }
            strongest = std::max(strongest, sum / (kBlock * kBlock * 3));
        }
    return strongest;
}

class EffectsInTheHouseTest : public house_testing::HouseFixture {
protected:
    void SetUp() override {
        std::string whyNot;
        if (!testing_support::SharedGlContext(whyNot)) GTEST_SKIP() << "no offscreen OpenGL: " << whyNot;
        platform::Screen::SetResolution(1280, 720);
        renderer = &platform::Renderer::Of(world.engine());
        renderer->SetBackend(platform::GlRenderBackend::Create());
        ASSERT_TRUE(renderer->backend().draws());
        CameraController2D::ResetSharedValues();
        world.engine().scenes().Register("House", [this](platform::Scene& scene) {
            layout = content::BuildHouse(scene);
            AddManagers(scene);
            effects = content::BuildEffects(scene);
        });
        ASSERT_NE(world.engine().scenes().LoadScene("House"), nullptr);
        world.Step();
    }

    PixelBuffer Picture() {
        PixelBuffer picture;
        EXPECT_TRUE(renderer->ReadPixels(picture));
        return picture;
    }

    void KeepForTheEye(const PixelBuffer& picture, int room) const {
        if (!std::getenv("SUNNY_EFFECT_SHOTS")) return;
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sunny-effect-shots";
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / ("room" + std::to_string(room) + ".png");
        EXPECT_TRUE(picture.WritePng(file.string())) << file;
        if (room == 0) std::printf("effect pictures in %s\n", folder.c_str());
    }

    platform::Renderer* renderer = nullptr;
    EffectsController* effects = nullptr;
};

// Measured with Mesa's llvmpipe: the weakest effect changes some 8x8 block near its place by
// 53 of 255 a channel (a tap sparkle over the living room's pale stripes); an effect hidden
// under the floor changes nothing, one mostly behind furniture about 25.
constexpr double kStandsOut = 35.0;

TEST_F(EffectsInTheHouseTest, EveryKindOfEffectStandsOutAgainstEveryRoom) {
    // Where children touch: high on the walls, at the middle of the room, low near the front.
    const Vector2 places[] = {{0.2f, 0.75f}, {0.5f, 0.5f}, {0.8f, 0.25f}};
    for (int n = 0; n < 7; ++n) {
        ShowRoom(n);
        world.Step(80);  // the last room's effects are over
        const PixelBuffer before = Picture();
        std::vector<Vector2> shown;
        for (std::size_t k = 0; k < std::size(kKinds); ++k)
            for (const Vector2 place : places) {
                const Vector2 at(place.x * 1280.0f + (static_cast<float>(k) - 1.0f) * 110.0f, place.y * 720.0f);
                (effects->*kKinds[k].show)(Vector3(at, 0.0f));
                shown.push_back(at);
            }
        world.Step(9);  // 0.15 s: every burst is out
        const PixelBuffer after = Picture();
        KeepForTheEye(after, n);
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_GT(StrongestChange(before, after, shown[i], 48), kStandsOut)
                << "room " << n << ", " << kKinds[i / 3].label << " at " << shown[i].x << "," << shown[i].y;
    }
}

}  // namespace
