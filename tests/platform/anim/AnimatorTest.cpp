// Animator states and the waypoint path animator.
#include <memory>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/WaypointPathAnimator.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

std::shared_ptr<AnimationClip> Wave(float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Wave";
    clip->length = length;
    clip->loop = loop;
    clip->AddTrack("Arm", AnimatedProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {length, {0, 0, 90}}}, false);
    return clip;
}

}  // namespace

TEST_F(WorldTest, AnimatorPlaysAStateOnAChildAndReportsItsLength) {
    GameObject* body = world.Create("Body");
    GameObject* arm = world.Create("Arm", body->transform());
    auto* animator = body->AddComponent<Animator>();
    animator->AddState("Idle", nullptr);
    animator->AddState("Wave", Wave(2.0f, false));
    world.Step();
    animator->Play("Wave");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    world.Step(60);  // 1 s: half way
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 45.0f, 0.5f);
    world.Step(120);  // a non-looping state holds its last pose
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 90.0f, 0.01f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(WorldTest, AnimatorAtSpeedZeroHoldsThePoseItWasPlayedAt) {
    GameObject* body = world.Create("Body");
    GameObject* arm = world.Create("Arm", body->transform());
    auto* animator = body->AddComponent<Animator>();
    animator->AddState("Wave", Wave(1.0f, true));
    animator->speed = 0.0f;
    animator->Play("Wave", 0, 0.5f);
    world.Step(30);
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 45.0f, 0.01f);
}

TEST_F(WorldTest, AnimatorParameterDrivesATransitionAndUnknownStatesWarn) {
    GameObject* body = world.Create("Body");
    world.Create("Arm", body->transform());
    auto* animator = body->AddComponent<Animator>();
    animator->AddState("Idle", nullptr);
    animator->AddState("Wave", Wave(1.0f, true));
    animator->AddTransition({"Idle", "Wave", "speed", ConditionMode::Greater, 0.1f});
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    animator->SetFloat("speed", 0.5f);
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Wave"));
    animator->Play("Dance");
    EXPECT_TRUE(world.log().Contains("Dance"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Wave"));
}

TEST_F(WorldTest, PathAnimatorMovesAtItsSpeedPausesAndFindsWaypoints) {
    auto* path = world.Create("Tricycle")->AddComponent<WaypointPathAnimator>();
    path->waypoints = {{0, 0, 0}, {3, 0, 0}, {3, 0, 1}};  // 4 units long
    path->speed = 2.0f;
    path->loop = false;
    world.Step();
    path->Play();
    world.Step(60);  // 2 units
    EXPECT_NEAR(path->transform()->localPosition().x, 2.0f, 0.05f);
    EXPECT_NEAR(path->transform()->forward().x, 1.0f, 1e-3f);
    path->Pause();
    world.Step(30);
    EXPECT_NEAR(path->transform()->localPosition().x, 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(path->WaypointPathPosition(1), 0.75f);
    path->velocityBias = 1.0f;  // twice as fast
    path->Play();
    world.Step(32);
    EXPECT_NEAR(path->transform()->localPosition().z, 1.0f, 0.05f);
    EXPECT_FALSE(path->isPlaying());  // reached the end of a non-looping path
}
