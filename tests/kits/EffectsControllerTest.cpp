// The effects controller: its pools used round robin, effects placed along the touch ray, and
// the play scene's pools, which are prepared once and never grow or allocate during play.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/fx/EffectPools.h"
#include "kits/EffectsController.h"
#include "platform/camera/Camera.h"
#include "platform/fx/ParticleSystem.h"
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
