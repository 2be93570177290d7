// Particle emission, lifetime and the restart on reactivation.
#include <gtest/gtest.h>

#include "platform/fx/ParticleSystem.h"
#include "support/AllocCounter.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

TEST_F(WorldTest, ParticlesAreEmittedAtTheRateAndDieAfterTheirLifetime) {
    auto* fx = world.Create("Sparkles")->AddComponent<ParticleSystem>();
    fx->emissionRate = 30.0f;
    fx->startLifetime = 0.5f;
    world.Step(60);
    // Half a second of particles alive at 30 per second.
    EXPECT_NEAR(fx->particleCount(), 15, 2);
    fx->Stop();
    world.Step(40);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(WorldTest, ABurstEmitsOnceAndAOneShotEffectEnds) {
    auto* fx = world.Create("Puff")->AddComponent<ParticleSystem>();
    fx->emissionRate = 0.0f;
    fx->looping = false;
    fx->duration = 0.5f;
    fx->startLifetime = 0.3f;
    fx->bursts = {{0.0f, 20}};
    world.Step(2);
    EXPECT_EQ(fx->particleCount(), 20);
    world.Step(60);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(WorldTest, DeactivatingAndActivatingRestartsTheEffect) {
    GameObject* go = world.Create("Puff");
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->emissionRate = 0.0f;
    fx->looping = false;
    fx->bursts = {{0.0f, 10}};
    world.Step(90);
    ASSERT_FALSE(fx->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
    world.Step(1);
    EXPECT_EQ(fx->particleCount(), 10);
}

TEST_F(WorldTest, ParticlesFallWithGravityFadeAndAllocateNothingWhileRunning) {
    auto* fx = world.Create("Drops")->AddComponent<ParticleSystem>();
    fx->startSpeed = 0.0f;
    fx->gravityModifier = 1.0f;
    fx->emissionRate = 100.0f;
    world.Step(10);
    ASSERT_GT(fx->particleCount(), 0);
    const Particle& p = fx->particles()[0];
    EXPECT_LT(p.velocity.y, 0.0f);
    EXPECT_LT(fx->ColorOf(p).a, 1.0f);
    testing_support::AllocationScope scope;
    world.Step(300);
    EXPECT_EQ(scope.Count(), 0u);
}
