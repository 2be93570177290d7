// Animator states and the waypoint path animator.
#include <memory>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/WaypointPathAnimator.h"
#include "support/AllocCounter.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// Checks Animator and WaypointPathAnimator by building small hierarchies, stepping the world in
// 1/60 s frames and reading the resulting transforms. Wave turns an arm steadily, so its roll
// tells how far the clip has played, while Hold keeps one pose, so any value between two held
// poses must come from a fade. Poser puts these clips on one animator for the fade tests, and the
// remaining tests build their own objects. Play changes the reported state at once, while the pose
// follows over the fade as the world steps.
std::shared_ptr<AnimationClip> Wave(float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Wave";
    clip->length = length;
    clip->loop = loop;
    clip->AddTrack("Arm", AnimatedProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {length, {0, 0, 90}}}, false);
    return clip;
}

// A clip that holds the arm at one height and one roll for its whole length.
std::shared_ptr<AnimationClip> Hold(const char* name, float height, float roll) {
    // Both keys of each track are equal, so the pose is the same wherever the clip starts or
    // stands.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    clip->loop = true;
    clip->AddTrack("Arm", AnimatedProperty::LocalPosition, {{0.0f, {0, height, 0}}, {1.0f, {0, height, 0}}});
    clip->AddTrack("Arm", AnimatedProperty::LocalEulerAngles, {{0.0f, {0, 0, roll}}, {1.0f, {0, 0, roll}}});
    return clip;
}

// Signed roll in (-180, 180], so poses either side of 0 compare as numbers.
float Roll(const GameObject* arm) {
    // An angle of -30 can read back as 330, which this turns into -30 again. Exactly 180 stays
    // 180.
    const float z = arm->transform()->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// A body with an arm and three held poses: Up (1, +40), Down (0, -30), Side (2, 80).
struct Poser {
    GameObject* body;
    GameObject* arm;
    Animator* animator;
    explicit Poser(testing_support::TestWorld& world) {
        body = world.Create("Body");
        arm = world.Create("Arm", body->transform());
        animator = body->AddComponent<Animator>();
        animator->AddState("Up", Hold("Up", 1.0f, 40.0f));
        animator->AddState("Down", Hold("Down", 0.0f, -30.0f));
        animator->AddState("Side", Hold("Side", 2.0f, 80.0f));
        animator->AddState("Wave", Wave(2.0f, false));
        // One frame runs first so that tests work with a started animator; one that is not yet
        // active snaps to its pose instead of fading.
        world.Step();
    }
    float height() const { return arm->transform()->localPosition().y; }
};

}  // namespace

TEST_F(WorldTest, AChangeOfStateMidClipBlendsFromTheOldPoseWhileTheNewStateReadsAtOnce) {
    Poser p(world);
    // The arguments after the name are the layer, the normalized start time and the fade in
    // seconds. A fade of 0 puts the arm at height 0 at once, giving Wave a known height to leave
    // alone.
    p.animator->Play("Down", 0, 0.0f, 0.0f);
    p.animator->Play("Wave");
    world.Step(60);  // 1 s into Wave: roll 45, the arm's height (0) untouched by Wave
    ASSERT_NEAR(Roll(p.arm), 45.0f, 0.5f);
    p.animator->Play("Up", 0, 0.25f);
    // The new state, its start time and its length are reported straight after Play, although the
    // arm still shows the old pose.
    const AnimatorStateInfo info = p.animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Up"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_EQ(info.length, 1.0f);
    EXPECT_TRUE(p.animator->IsInTransition());
    EXPECT_NEAR(Roll(p.arm), 45.0f, 0.5f);  // nothing moved yet
    world.Step(6);  // half of the default 0.2 s
    EXPECT_NEAR(p.height(), 0.5f, 0.02f);
    // Half way between 45 and 40. The old pose is frozen when the fade starts: had Wave kept
    // running, it would have reached 49.5 by now and the blend would read 44.75.
    EXPECT_NEAR(Roll(p.arm), 42.5f, 0.5f);
    world.Step(6);
    EXPECT_FALSE(p.animator->IsInTransition());
    EXPECT_NEAR(p.height(), 1.0f, 1e-4f);
    EXPECT_NEAR(Roll(p.arm), 40.0f, 0.01f);
}

TEST_F(WorldTest, ACrossFadeTurnsTheShortWayRoundThroughZero) {
    Poser p(world);
    p.animator->Play("Up", 0, 0.0f, 0.0f);
    // As raw angles the two poses are 40 and 330, and averaging those would give 185, so the blend
    // must be made on the rotation's shorter arc.
    p.animator->Play("Down", 0, 0.0f, 0.5f);
    world.Step(15);  // half way from +40 to -30: +5, not the long way round through 180
    EXPECT_NEAR(Roll(p.arm), 5.0f, 0.5f);
}

TEST_F(WorldTest, AZeroFadeSnapsToTheNewPose) {
    struct Case {
        const char* label;
        float animatorFade;
        float callFade;
    };
    // A negative fade on the call means the animator's own crossFadeDuration applies, so the
    // second case snaps because that is 0.
    for (const Case c : {Case{"fade 0 on the call", 0.2f, 0.0f}, Case{"fade 0 on the animator", 0.0f, -1.0f}}) {
        SCOPED_TRACE(c.label);
        Poser p(world);
        p.animator->crossFadeDuration = c.animatorFade;
        p.animator->Play("Up", 0, 0.0f, 0.0f);
        world.Step();
        p.animator->Play("Side", 0, 0.0f, c.callFade);
        EXPECT_FALSE(p.animator->IsInTransition());
        // No step comes between Play and these checks, so a zero fade must write the pose inside
        // Play itself.
        EXPECT_NEAR(p.height(), 2.0f, 1e-4f);
        EXPECT_NEAR(Roll(p.arm), 80.0f, 0.01f);
    }
}

TEST_F(WorldTest, AChangeDuringAFadeStartsFromTheBlendedPose) {
    Poser p(world);
    p.animator->Play("Up", 0, 0.0f, 0.0f);
    p.animator->Play("Down");
    world.Step(6);  // half way from Up to Down
    const float height = p.height(), roll = Roll(p.arm);
    ASSERT_NEAR(height, 0.5f, 0.02f);
    // The arm is now near height 0.5 and roll 5, a pose that belongs to no state. The new fade has
    // to start from that pose.
    p.animator->Play("Side");
    EXPECT_NEAR(p.height(), height, 1e-4f);  // no jump back to Up or on to Down
    EXPECT_NEAR(Roll(p.arm), roll, 0.01f);
    world.Step(6);
    // Half of the new fade has passed: from 0.5 towards 2 the height is about 1.25.
    EXPECT_NEAR(p.height(), (height + 2.0f) / 2.0f, 0.02f);
    world.Step(6);
    EXPECT_NEAR(p.height(), 2.0f, 1e-4f);
}

TEST_F(WorldTest, AnAnimatorNotYetActiveSnapsAndFadingAllocatesNothing) {
    GameObject* body = world.Create("Body");
    GameObject* arm = world.Create("Arm", body->transform());
    body->SetActive(false);
    auto* animator = body->AddComponent<Animator>();
    animator->AddState("Up", Hold("Up", 1.0f, 40.0f));
    animator->AddState("Down", Hold("Down", 0.0f, -30.0f));
    // This call names no fade and would normally take 0.2 s, but on an inactive body the pose is
    // applied immediately.
    animator->Play("Up");
    EXPECT_NEAR(arm->transform()->localPosition().y, 1.0f, 1e-4f);
    body->SetActive(true);
    animator->Play("Down");  // binds the state once
    world.Step(30);
    // Counting starts only after binding and the first fade are over, so it covers repeated use
    // alone.
    const testing_support::AllocationScope scope;
    for (int i = 0; i < 200; ++i) {
        animator->Play(i % 2 ? "Up" : "Down");
        // Seven frames are fewer than the 12 of a default fade, so the state changes here land
        // while a fade is still running.
        world.Step(7);
    }
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(WorldTest, TheFirstPlayOfEachStateAfterTheStartAllocatesNothing) {
    Poser poser(world);  // started, nothing played yet
    // The setup allocates, so it stays outside the count. The plays inside it are each state's
    // first, which means the work they need must already have been done by the time the animator
    // has started.
    const testing_support::AllocationScope scope;
    for (const char* state : {"Up", "Down", "Wave", "Side"}) {
        poser.animator->Play(state);
        world.Step(3);
    }
    EXPECT_EQ(scope.Count(), 0u);
    world.Step(60);
    EXPECT_NEAR(poser.height(), 2.0f, 1e-3f) << "the last state played holds the arm";
}

TEST_F(WorldTest, AnimatorPlaysAStateOnAChildAndReportsItsLength) {
    GameObject* body = world.Create("Body");
    GameObject* arm = world.Create("Arm", body->transform());
    auto* animator = body->AddComponent<Animator>();
    // A state may have no clip. It can still be current, but it poses nothing.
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
    // Three seconds have run on a two-second clip, and the normalized time stops at 1 instead of
    // growing to 1.5.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(WorldTest, AnimatorAtSpeedZeroHoldsThePoseItWasPlayedAt) {
    GameObject* body = world.Create("Body");
    GameObject* arm = world.Create("Arm", body->transform());
    auto* animator = body->AddComponent<Animator>();
    animator->AddState("Wave", Wave(1.0f, true));
    animator->speed = 0.0f;
    // Starting half way through a 0 to 90 degree turn gives 45, and at speed 0 the 30 frames add
    // nothing.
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
    // The "speed" here is a named parameter set through SetFloat, separate from the animator's
    // speed field. The change needs a value above 0.1, so the first step stays in Idle.
    animator->AddTransition({"Idle", "Wave", "speed", ConditionMode::Greater, 0.1f});
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    animator->SetFloat("speed", 0.5f);
    // SetFloat only stores the value; this step evaluates the transition.
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Wave"));
    // An unknown name is logged and otherwise ignored, so the current state stays in place.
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
    // The result is a fraction of the path's length, not of its waypoint count: waypoint 1 lies 3
    // units along a path of 4.
    EXPECT_FLOAT_EQ(path->WaypointPathPosition(1), 0.75f);
    // The bias adds to a factor of 1, so 2 units per second become 4. The 2 units left take 30
    // frames, and 32 steps leave a small margin.
    path->velocityBias = 1.0f;  // twice as fast
    path->Play();
    world.Step(32);
    EXPECT_NEAR(path->transform()->localPosition().z, 1.0f, 0.05f);
    EXPECT_FALSE(path->isPlaying());  // reached the end of a non-looping path
}
