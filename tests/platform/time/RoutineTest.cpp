// Timed routines and delayed calls: exact waits in game time, stopping, and dying with the owner.
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/time/Routine.h"
#include "platform/time/Scheduler.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// An empty component, there only to own routines and delayed calls.
class Host : public Component {};

// The coroutine keeps a reference to the vector across its waits, so the caller's vector must
// outlive the routine.
Routine WaitThenMark(float seconds, std::vector<std::int64_t>& frames) {
    frames.push_back(Time::frameCount());
    co_await WaitForSeconds{seconds};
    frames.push_back(Time::frameCount());
    co_await NextFrame{};
    frames.push_back(Time::frameCount());
}

Routine WaitForFlag(const bool& flag, int& reached) {
    co_await WaitUntil{[&flag] { return flag; }};
    ++reached;
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

Routine StopsItself(Component* self, int& after) {
    co_await NextFrame{};
    self->StopAllRoutines();
    ++after;  // still runs to the next suspension point
    co_await NextFrame{};
    ++after;
}

}  // namespace

TEST_F(WorldTest, ARoutineRunsAtOnceAndWaitsExactlyTheAskedTime) {
    Host* host = world.Create("Host")->AddComponent<Host>();
    std::vector<std::int64_t> frames;
    host->StartRoutine(WaitThenMark(0.5f, frames));
    ASSERT_EQ(frames.size(), 1u);  // ran up to the first wait
    // A step is 1/60 s, so 29 frames are about 0.483 s, just short of the 0.5 s asked for.
    world.Step(29);
    EXPECT_EQ(frames.size(), 1u);
    world.Step(1);  // 30 frames = 0.5 s
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], 30);
    world.Step(1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2], 31);
}

TEST_F(WorldTest, WaitUntilResumesOnTheFrameTheConditionHolds) {
    Host* host = world.Create("Host")->AddComponent<Host>();
    bool flag = false;
    int reached = 0;
    host->StartRoutine(WaitForFlag(flag, reached));
    world.Step(5);
    EXPECT_EQ(reached, 0);
    flag = true;
    // The flag changed between frames; the condition is tested again during this step, and the
    // routine goes on in that same frame.
    world.Step();
    EXPECT_EQ(reached, 1);
}

TEST_F(WorldTest, RoutinesStopOnRequestAndDieWithTheirOwner) {
    GameObject* go = world.Create("Host");
    Host* host = go->AddComponent<Host>();
    int a = 0, b = 0;
    RoutineId first = host->StartRoutine(Forever(a));
    host->StartRoutine(Forever(b));
    world.Step(3);
    host->StopRoutine(first);
    world.Step(3);
    // Starting a routine runs its first tick at once: a has 1 + 3 ticks before it is stopped,
    // while b goes on to 1 + 3 + 3 = 7.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
    Object::Destroy(go);
    world.Step(3);
    EXPECT_EQ(world.engine().routines().runningCount(), 0u);
}

TEST_F(WorldTest, DeactivatingTheOwnerStopsItsRoutines) {
    GameObject* go = world.Create("Host");
    int ticks = 0;
    go->AddComponent<Host>()->StartRoutine(Forever(ticks));
    go->SetActive(false);
    world.Step(3);
    go->SetActive(true);
    world.Step(3);
    // The single tick comes from StartRoutine itself. Deactivating ends the routine for good, so
    // reactivating the owner does not resume it.
    EXPECT_EQ(ticks, 1);
}

TEST_F(WorldTest, ARoutineMayStopItselfSafely) {
    Host* host = world.Create("Host")->AddComponent<Host>();
    int after = 0;
    host->StartRoutine(StopsItself(host, after));
    world.Step(4);
    // The routine's frame must outlive the StopAllRoutines() call made from inside it: the first
    // increment still runs, the one after the next wait does not.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.engine().routines().runningCount(), 0u);
}

TEST_F(WorldTest, AwaitingASceneLoadResumesWhenItIsDone) {
    Host* host = world.Create("Host")->AddComponent<Host>();
    world.engine().scenes().Register("Next", [](Scene& s) { GameObject::Create("Thing", s); });
    AsyncOperation* op = world.engine().scenes().LoadSceneAsync("Next");
    // Holds the load back until the flag is set again, so the routine has something to wait for.
    op->allowSceneActivation = false;
    bool loaded = false;
    // The operation and the flag are passed as parameters, not captured: the lambda object dies at
    // the end of this statement, while the coroutine's own copies of its parameters last until it
    // ends.
    host->StartRoutine([](AsyncOperation* o, bool& done) -> Routine {
        co_await *o;
        done = true;
    }(op, loaded));
    world.Step(3);
    EXPECT_FALSE(loaded);
    op->allowSceneActivation = true;
    world.Step(2);
    EXPECT_TRUE(loaded);
    EXPECT_NE(world.engine().FindGameObject("Thing"), nullptr);
}

TEST_F(WorldTest, DelayedAndRepeatingCallsFollowGameTime) {
    Host* host = world.Create("Host")->AddComponent<Host>();
    int once = 0, repeated = 0;
    host->Invoke([&] { ++once; }, 0.25f);
    // The first call comes after 0.1 s and then one every 0.2 s, so at 0.1, 0.3 and 0.5;
    // cancelling at 0.3 leaves the count at 2.
    const InvokeId rep = host->InvokeRepeating([&] { ++repeated; }, 0.1f, 0.2f);
    world.StepSeconds(0.2f);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(repeated, 1);  // at 0.1
    world.StepSeconds(0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 2);  // at 0.3
    host->CancelInvoke(rep);
    world.StepSeconds(1.0f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 2);
}

TEST_F(WorldTest, DelayedCallsOfADestroyedOwnerNeverRun) {
    GameObject* go = world.Create("Host");
    int calls = 0;
    go->AddComponent<Host>()->Invoke([&] { ++calls; }, 0.1f);
    Object::Destroy(go);
    world.StepSeconds(0.5f);
    EXPECT_EQ(calls, 0);
    // The call is taken out of the scheduler, not merely skipped when its time comes.
    EXPECT_EQ(world.engine().scheduler().pendingCount(), 0u);
}

TEST_F(WorldTest, TimeScaleSlowsGameTimeButNotUnscaledTime) {
    Time::SetTimeScale(0.5f);
    world.Step(60);
    // 60 frames of 1/60 s make 1 s of unscaled time and, at half scale, 0.5 s of game time; the
    // frame count ignores the scale.
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 60);
}
