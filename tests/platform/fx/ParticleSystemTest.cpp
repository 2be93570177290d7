// Particle emission, lifetime and the restart on reactivation; which systems the renderer
// gathers.
#include <functional>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "support/AllocCounter.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

TEST_F(WorldTest, ParticlesAreEmittedAtTheRateAndDieAfterTheirLifetime) {
    auto* fx = world.Create("Sparkles")->AddComponent<ParticleSystem>();
    fx->emissionRate = 30.0f;
    fx->startLifetime = 0.5f;
    // One second, twice the lifetime, so as many particles die as are born and the count has
    // settled.
    world.Step(60);
    // Half a second of particles alive at 30 per second.
    EXPECT_NEAR(fx->particleCount(), 15, 2);
    // Stop ends the emission but leaves living particles to run out; 40 frames are 0.67 seconds,
    // longer than their half second.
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
    // A burst is a time and a count: 20 particles at the very start. With a rate of zero they are
    // the only ones.
    fx->bursts = {{0.0f, 20}};
    world.Step(2);
    EXPECT_EQ(fx->particleCount(), 20);
    // The last particle is gone after at most 0.5 + 0.3 seconds, about 48 frames, so 60 are enough
    // for the effect to end.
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
    // No frame passes before the check, so activation itself has to restart the effect.
    go->SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
    world.Step(1);
    // The burst fires again, and exactly ten means that nothing of the first run is left over.
    EXPECT_EQ(fx->particleCount(), 10);
}

TEST_F(WorldTest, ParticlesFallWithGravityFadeAndAllocateNothingWhileRunning) {
    auto* fx = world.Create("Drops")->AddComponent<ParticleSystem>();
    // With no speed of their own, the particles can only get their downward velocity from gravity.
    fx->startSpeed = 0.0f;
    fx->gravityModifier = 1.0f;
    fx->emissionRate = 100.0f;
    world.Step(10);
    ASSERT_GT(fx->particleCount(), 0);
    // Read before the next step, since the particles change place and state as the system runs.
    const Particle& p = fx->particles()[0];
    EXPECT_LT(p.velocity.y, 0.0f);
    EXPECT_LT(fx->ColorOf(p).a, 1.0f);
    // Counting starts after the first ten frames, so what the system sets up at its start is left
    // out; from here on its storage has to be reused.
    testing_support::AllocationScope scope;
    world.Step(300);
    EXPECT_EQ(scope.Count(), 0u);
}

namespace {

// A camera at z = -5 looking along +Z, and one system that holds a single still particle.
class ParticleGatherTest : public WorldTest {
protected:
    void SetUp() override {
        GameObject* eye = world.Create("Camera");
        eye->transform()->SetPosition(Vector3(0, 0, -5));
        eye->AddComponent<Camera>();
        renderer = &Renderer::Of(world.engine());
    }

    // Places one particle by hand in a system that does not play by itself. A point shape and zero
    // speed keep it exactly at the given world position, and its lifetime outlasts the tests.
    ParticleSystem* AddStillParticle(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
        GameObject* go = world.Create(name, parent);
        go->transform()->SetPosition(position);
        auto* fx = go->AddComponent<ParticleSystem>();
        fx->playOnAwake = false;
        fx->shape = EmitShape::Point;
        fx->startSpeed = 0.0f;
        fx->startLifetime = 1000.0f;
        fx->startSize = 0.5f;
        fx->Emit(1);
        return fx;
    }

    // Runs a frame first, so the answer fits the scene as it is now. It counts particles and not
    // systems.
    std::size_t Gathered() {
        world.Step();
        return renderer->lastFrame().particles.size();
    }

    Renderer* renderer = nullptr;
};

}  // namespace

TEST_F(ParticleGatherTest, OnlyEnabledSystemsAreListedAndGatheredAmongManyOtherObjects) {
    for (int i = 0; i < 300; ++i) world.Create("Plain" + std::to_string(i));
    AddStillParticle("Sparkles", Vector3(0));
    // No frame has run yet: adding the component is enough to be listed.
    EXPECT_EQ(renderer->particleSystemCount(), 1u) << "the renderer lists systems, not objects";
    EXPECT_EQ(Gathered(), 1u);
}

TEST_F(ParticleGatherTest, ASystemLeavesTheGatherWhenSwitchedOffOrDestroyedAndComesBackWhenOn) {
    // One way to switch a system off and, where there is one, the way back.
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> off;
        std::function<void(ParticleSystem&)> on;  // empty: gone for good
    };
    const Case cases[] = {
        {"component disabled", [](ParticleSystem& fx) { fx.SetEnabled(false); }, [](ParticleSystem& fx) { fx.SetEnabled(true); }},
        {"object deactivated", [](ParticleSystem& fx) { fx.gameObject()->SetActive(false); },
         [](ParticleSystem& fx) { fx.gameObject()->SetActive(true); }},
        {"parent deactivated", [](ParticleSystem& fx) { fx.transform()->parent()->gameObject()->SetActive(false); },
         [](ParticleSystem& fx) { fx.transform()->parent()->gameObject()->SetActive(true); }},
        {"component destroyed", [](ParticleSystem& fx) { Object::Destroy(&fx); }, nullptr},
        {"object destroyed", [](ParticleSystem& fx) { Object::Destroy(fx.gameObject()); }, nullptr},
    };
    // Each round builds its own holder and system and ends with an empty list, so the counts of 1
    // at its start hold again in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = world.Create(std::string("Holder ") + c.name);
        ParticleSystem* fx = AddStillParticle(std::string("Fx ") + c.name, Vector3(0), parent->transform());
        ASSERT_EQ(renderer->particleSystemCount(), 1u);
        ASSERT_EQ(Gathered(), 1u);
        c.off(*fx);
        // The frame run in here also lets a Destroy take effect before the list is counted.
        EXPECT_EQ(Gathered(), 0u);
        EXPECT_EQ(renderer->particleSystemCount(), 0u);
        if (c.on) {
            c.on(*fx);
            EXPECT_EQ(renderer->particleSystemCount(), 1u);
            fx->Emit(1);  // switching on restarts the effect empty
            EXPECT_EQ(Gathered(), 1u);
        }
        Object::Destroy(parent);
        world.Step();
        EXPECT_EQ(renderer->particleSystemCount(), 0u);
    }
}

TEST_F(ParticleGatherTest, SystemsOutsideTheViewAreNotGathered) {
    // The camera sees x within about +-3.85 at z = 0 (60 degrees, 4:3).
    AddStillParticle("InFront", Vector3(0, 0, 0));
    AddStillParticle("OverTheEdge", Vector3(4.0f, 0, 0));  // its half-size reaches in
    // Straight behind the camera, on its axis, so a test against the sides of the view alone would
    // not be enough to drop it.
    AddStillParticle("Behind", Vector3(0, 0, -10));
    AddStillParticle("FarLeft", Vector3(-20, 0, 0));
    // InFront and OverTheEdge, with one particle each.
    EXPECT_EQ(Gathered(), 2u);
}

TEST_F(ParticleGatherTest, WhatCountsIsWhereTheParticlesAreNotTheEmitter) {
    // Particles live in world space: moving the emitter away leaves them in view.
    ParticleSystem* fx = AddStillParticle("Moved", Vector3(0));
    fx->transform()->SetPosition(Vector3(-20, 0, 0));
    EXPECT_EQ(Gathered(), 1u);
    fx->Emit(1);  // one more at the emitter's new place, out of view: the system still shows
    // Both particles are counted: a system with one of them in view is gathered whole, not
    // particle by particle.
    EXPECT_EQ(Gathered(), 2u);
}
