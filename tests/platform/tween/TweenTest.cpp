// Tween timing, loops, callbacks, killing and the kinds of value a tween can drive, stepped with
// the test world's fixed 1/60 s frames.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// Pins down the timing and lifetime rules of single tweens. Tests create a tween, step the world a
// counted number of frames and compare the driven value, the handle's state and often the recorded
// order of callbacks. With 60 frames to the second, durations turn into exact frame counts, so a
// test can look at the frame before an end as well as the end itself. Tests that expect in-between
// values mostly set a linear ease, which makes the value follow directly from the elapsed share.
class TweenTest : public WorldTest {
protected:
    Transform* Make(const std::string& name, const Vector3& position = Vector3(0.0f)) {
        Transform* t = world.Create(name)->transform();
        t->SetPosition(position);
        return t;
    }
    TweenRunner& runner() { return TweenRunner::Of(world.engine()); }

    // Filled by the callbacks that Record attaches; tests that loop over cases clear it for each
    // one.
    std::vector<std::string> calls;
    // Records the callbacks of a tween as "start", "loop", "complete", "kill".
    template <class H>
    void Record(H tween) {
        // The handle arrives by value, yet the callbacks land on the tween itself, so the caller's
        // own handle refers to the same recorded tween.
        tween.OnStart([this] { calls.push_back("start"); })
            .OnLoop([this] { calls.push_back("loop"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(TweenTest, MoveStartsOnItsFirstUpdateFollowsOutQuadAndEndsExactlyOnTime) {
    Transform* box = Make("Box");
    // No ease is set here, so the halfway value below also fixes the default one.
    Tween t = Tween::Move(box, Vector3(10, 0, 0), 0.5f);
    Record(t);
    box->SetPosition(Vector3(2, 0, 0));  // the start value is read when the tween starts
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(calls.empty());
    // 15 frames are 0.25 s, half the duration: 2 + 8 * 0.75 = 8.
    world.Step(15);
    EXPECT_NEAR(box->position().x, 2.0f + 8.0f * 0.75f, 1e-3f);  // OutQuad(0.5) = 0.75
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-4f);
    // Frame 29 must still fall short; the tween ends on frame 30 and sets the exact target, hence
    // the equality check without tolerance.
    world.Step(14);
    EXPECT_TRUE(t.IsActive());
    EXPECT_LT(box->position().x, 10.0f);
    world.Step(1);
    EXPECT_EQ(box->position(), Vector3(10, 0, 0));
    EXPECT_FALSE(t.IsActive());
    // A tween that plays once still reports one loop, before complete, and kill comes last even on
    // a natural end.
    EXPECT_EQ(calls, (Calls{"start", "loop", "complete", "kill"}));
}

TEST_F(TweenTest, DelayHoldsTheStartValueAndOnStartUntilItHasPassed) {
    Transform* box = Make("Box");
    int startedOnFrame = -1;
    int frame = 0;
    Tween t = Tween::MoveY(box, 3.0f, 0.5f).SetDelay(0.2f).OnStart([&] { startedOnFrame = frame; });
    // Moved after the tween was created but before its delay ends, so the tween must start from 1
    // and not from the 0 it was created at.
    box->SetPosition(Vector3(0, 1, 0));
    // The callback reads frame by reference. The loop leaves it at 12, so the step after the loop
    // counts as frame 12.
    for (frame = 1; frame <= 11; ++frame) world.Step();
    EXPECT_EQ(startedOnFrame, -1);
    EXPECT_EQ(box->position().y, 1.0f);
    // Waiting does not count as elapsed time.
    EXPECT_EQ(t.Elapsed(), 0.0f);
    world.Step();  // frame 12: 0.2 s
    EXPECT_EQ(startedOnFrame, 11 + 1);
    // The 30 frames of movement end on frame 42. 12 + 29 = 41 leaves the tween active for one
    // more.
    world.Step(29);
    EXPECT_TRUE(t.IsActive());
    world.Step();  // frame 42: 0.2 + 0.5 s
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(box->position().y, 3.0f);
}

TEST_F(TweenTest, LoopTypesEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        float quarterIntoSecondLoop;
        float end;
    };
    // A quarter into the second loop, Restart is at 2.5 again, Yoyo is on its way back at 10 - 2.5
    // = 7.5, and Incremental builds on the first loop with 10 + 2.5 = 12.5. An even Yoyo count
    // ends at the start, an odd one at the target.
    const Case cases[] = {
        {LoopType::Restart, 2, 2.5f, 10.0f},
        {LoopType::Yoyo, 2, 7.5f, 0.0f},
        {LoopType::Yoyo, 3, 7.5f, 10.0f},
        {LoopType::Incremental, 3, 12.5f, 30.0f},
    };
    for (const Case& c : cases) {
        Transform* box = Make("Box");
        calls.clear();
        Tween t = Tween::MoveX(box, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Record(t);
        // Duration covers the loops together, not a single pass.
        EXPECT_FLOAT_EQ(t.Duration(), static_cast<float>(c.loops));
        // 75 frames are 1.25 s: one loop done and a quarter of the next.
        world.Step(75);
        EXPECT_NEAR(box->position().x, c.quarterIntoSecondLoop, 1e-3f) << static_cast<int>(c.type);
        EXPECT_EQ(t.CompletedLoops(), 1);
        // The rest of the run: 45 frames for two loops, 105 for three.
        world.Step(60 * c.loops - 75);
        EXPECT_NEAR(box->position().x, c.end, 1e-4f) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_FALSE(t.IsActive());
        Calls expected{"start"};
        // One loop callback per pass, the last one included, and then complete.
        expected.insert(expected.end(), static_cast<std::size_t>(c.loops), "loop");
        expected.insert(expected.end(), {"complete", "kill"});
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(TweenTest, ALongFrameCrossesSeveralLoopsAndStillLandsOnTheEnd) {
    Transform* box = Make("Box");
    int loops = 0;
    Tween::MoveX(box, 4.0f, 0.1f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental).OnLoop([&] { ++loops; });
    world.engine().Frame(0.25f);  // 2.5 loops in one frame
    // Loops crossed within one frame each get their own callback. The position is two full steps
    // of 4 plus half a step, 10.
    EXPECT_EQ(loops, 2);
    EXPECT_NEAR(box->position().x, 10.0f, 1e-4f);
    // Five loops' worth of time has now passed, but the count stops at 3 and the value at 3 * 4 =
    // 12; the surplus is dropped.
    world.engine().Frame(0.25f);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(box->position().x, 12.0f);
}

TEST_F(TweenTest, ForeverLoopsRunUntilKilledAndCompleteStopsAtTheEndOfTheCurrentLoop) {
    Transform* box = Make("Box");
    Tween t = Tween::MoveX(box, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Endless loops have no finite length, so the reported duration is infinity.
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    world.Step(606);  // 10.1 s = 40.4 loops: the 41st plays forwards, 0.4 of the way
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.CompletedLoops(), 40);
    EXPECT_NEAR(box->position().x, 0.4f, 1e-3f);
    int completes = 0;
    // Callbacks can be added while the tween is running; this one is still called by Complete
    // below.
    t.OnComplete([&] { ++completes; });
    // There is no last loop to jump to, so Complete goes to the end of the one in progress. It
    // plays forwards here, which gives 1.
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(box->position().x, 1.0f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweensOptionallyCompletingThem) {
    // Runs the scenario with and without completion, on new objects each time.
    for (bool complete : {false, true}) {
        Transform* a = Make("A");
        Transform* b = Make("B");
        calls.clear();
        Tween move = Tween::Move(a, Vector3(4, 0, 0), 1.0f);
        Record(move);
        Tween grow = Tween::Scale(a, 3.0f, 1.0f);
        Tween other = Tween::Move(b, Vector3(0, 4, 0), 1.0f);
        world.Step(30);
        // Reference for the plain kill, which must leave the box exactly where it stood.
        const Vector3 aHalfway = a->position();
        EXPECT_TRUE(Tween::IsTweening(a));
        // The result is the number of tweens stopped: the move and the scale on a, but not the
        // move on b.
        EXPECT_EQ(Tween::Kill(a, complete), 2);
        EXPECT_FALSE(Tween::IsTweening(a));
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(grow.IsActive());
        EXPECT_TRUE(other.IsActive());
        if (complete) {
            EXPECT_EQ(a->position(), Vector3(4, 0, 0));
            EXPECT_EQ(a->localScale(), Vector3(3.0f));
            // Completing by kill gives the same callback order as a natural end. A plain kill
            // skips loop and complete but still reports kill.
            EXPECT_EQ(calls, (Calls{"start", "loop", "complete", "kill"}));
        } else {
            EXPECT_EQ(a->position(), aHalfway);
            EXPECT_EQ(calls, (Calls{"start", "kill"}));
        }
        // With the 30 frames before the kill this makes the full second, so b arrives as if
        // nothing had happened to a.
        world.Step(30);
        EXPECT_EQ(b->position(), Vector3(0, 4, 0));
        EXPECT_EQ(Tween::Kill(a, complete), 0);
    }
}

TEST_F(TweenTest, GetterSetterTweensAreKilledByTheirIdTarget) {
    float volume = 1.0f;
    // A value tween has no object of its own to be found by, so a number serves as its target.
    const TweenTarget channel = TweenTarget::Id(7);
    Tween fade = Tween::To(channel, [&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(30);
    EXPECT_NEAR(volume, 0.5f, 1e-4f);
    // A different id matches nothing and returns 0; the fade goes on.
    EXPECT_EQ(Tween::Kill(TweenTarget::Id(8)), 0);
    // Completing jumps from about 0.5 straight to the end value 0.
    EXPECT_EQ(Tween::Kill(channel, true), 1);
    EXPECT_EQ(volume, 0.0f);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, AStaleHandleIsDeadAfterItsSlotIsRecycled) {
    Transform* box = Make("Box");
    Tween first = Tween::MoveX(box, 1.0f, 0.1f);
    // Six frames are 0.1 s, so the first tween is over and its slot is free for reuse.
    world.Step(6);
    ASSERT_FALSE(first.IsActive());
    Tween second = Tween::MoveX(box, 5.0f, 0.5f).SetEase(Ease::Linear);
    ASSERT_EQ(second.id().index, first.id().index);  // the pool handed the same slot out again
    // Each call on the dead handle must do nothing. If one reached the second tween in the shared
    // slot, the pause or the 3 s delay would keep it from arriving at 5 within its 30 frames.
    first.SetLoops(-1).SetDelay(3.0f).SetEase(Ease::InBounce).Pause();
    first.Kill(true);
    first.Complete();
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(first.IsPlaying());
    // A dead handle answers with zero rather than with the new tween's length.
    EXPECT_EQ(first.Duration(), 0.0f);
    EXPECT_TRUE(second.IsPlaying());
    world.Step(30);
    EXPECT_EQ(box->position().x, 5.0f);
    // A default-constructed handle counts as dead too.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, ATweenOnADestroyedObjectStopsSilently) {
    GameObject* go = world.Create("Doomed");
    Transform* box = go->transform();
    Tween t = Tween::Move(box, Vector3(5, 0, 0), 1.0f);
    Record(t);
    float alpha = 1.0f;
    // The value lives in a local, but the target is the box, so the box's death must end this
    // tween as well.
    Tween fade = Tween::ToAlpha(box, [&] { return Color(1, 1, 1, alpha); }, [&](const Color& c) { alpha = c.a; }, 0.0f, 1.0f);
    world.Step(10);
    // Drops the start already recorded, so anything found later was fired by the destruction.
    calls.clear();
    Object::Destroy(go);
    world.Step(1);  // destroyed at the end of this frame
    // Read after the destroying frame, during which the tween may still have written a value.
    const float alphaAtDeath = alpha;
    world.Step(5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(alpha, alphaAtDeath);
    EXPECT_EQ(runner().ActiveCount(), 0);
    t.Kill(true);  // harmless
}

TEST_F(TweenTest, CallbacksMayStartChainAndKillTweens) {
    Transform* box = Make("Box");
    Tween second;
    // Starts a tween from inside another one's completion, while the runner is busy updating.
    Tween::MoveX(box, 1.0f, 0.1f).OnComplete([&] { second = Tween::MoveX(box, 2.0f, 0.1f); });
    int kills = 0;
    Tween selfKilling = Tween::MoveY(box, 9.0f, 1.0f).OnKill([&] { ++kills; });
    // Killed from its own start callback, before a value is written, so y stays 0 and the kill is
    // reported once.
    selfKilling.OnStart([&] { selfKilling.Kill(); });
    world.Step(6);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(box->position().y, 0.0f);
    EXPECT_EQ(kills, 1);
    // The chained tween needs six frames; the seventh leaves room for it to begin a frame after
    // its creation.
    world.Step(7);
    EXPECT_EQ(box->position().x, 2.0f);
}

TEST_F(TweenTest, SingleAxisMovesOnOneObjectRunSideBySide) {
    Transform* parent = Make("Parent", Vector3(10, 0, 0));
    Transform* box = world.Create("Box", parent)->transform();
    box->SetLocalPosition(Vector3(1, 2, 3));
    // Two tweens share one target, one on local x and one on world y. Each must write just its own
    // axis, or it would undo the other's progress.
    Tween::LocalMoveX(box, -1.0f, 0.5f);
    Tween::MoveY(box, 7.0f, 0.25f);
    world.Step(30);
    EXPECT_EQ(box->localPosition().x, -1.0f);
    EXPECT_EQ(box->position().y, 7.0f);
    EXPECT_EQ(box->localPosition().z, 3.0f);
    // The parent stands at x = 10, so local -1 is world 9.
    EXPECT_EQ(box->position().x, 9.0f);
}

TEST_F(TweenTest, RelativeTweensAddTheirValueToTheStart) {
    Transform* box = Make("Box", Vector3(1, 1, 1));
    // Relative turns the given value into an offset: (1, 1, 1) + (5, 0, 0) = (6, 1, 1), and the
    // scale goes from 1 to 1 + 0.5.
    Tween::Move(box, Vector3(5, 0, 0), 0.5f).SetRelative();
    Tween::Scale(box, 0.5f, 0.5f).SetRelative();
    world.Step(30);
    EXPECT_EQ(box->position(), Vector3(6, 1, 1));
    EXPECT_EQ(box->localScale(), Vector3(1.5f));
}

TEST_F(TweenTest, JumpHopsThePowerHighAndLandsOnTheEnd) {
    Transform* frog = Make("Frog", Vector3(0, 1, 0));
    Tween::Jump(frog, Vector3(4, 1, 0), 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    world.Step(15);  // the top of the first hop
    EXPECT_NEAR(frog->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(frog->position().y, 3.0f, 1e-4f);
    world.Step(15);  // between hops, on the ground line
    EXPECT_NEAR(frog->position().y, 1.0f, 1e-4f);
    world.Step(30);
    EXPECT_EQ(frog->position(), Vector3(4, 1, 0));
}

TEST_F(TweenTest, RotateModesTurnTheRightWay) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 to;
        RotateMode mode;
        bool local;
        Vector3 halfwayForward;
        Vector3 endForward;
    };
    // Sine and cosine of 45 degrees, the components of a forward vector halfway through a quarter
    // turn.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        // (0, 270, 0) is reached the short way, through -45.
        {"fast", Vector3(0), Vector3(0, 270, 0), RotateMode::Fast, false, Vector3(-h, 0, h), Vector3(-1, 0, 0)},
        // Two full turns: a quarter of the way is half a turn... at half, back to the start.
        {"beyond 360", Vector3(0), Vector3(0, 720, 0), RotateMode::FastBeyond360, false, Vector3(0, 0, 1), Vector3(0, 0, 1)},
        // Tipped forward 90 degrees about X, then 90 about its own Z (which now points down):
        // forward stays down.
        {"local add", Vector3(90, 0, 0), Vector3(0, 0, 90), RotateMode::LocalAxisAdd, false, Vector3(0, -1, 0), Vector3(0, -1, 0)},
        // The same turn about the world Z swings the down-facing forward to +X.
        {"world add", Vector3(90, 0, 0), Vector3(0, 0, 90), RotateMode::WorldAxisAdd, false, Vector3(h, -h, 0), Vector3(1, 0, 0)},
        {"local fast", Vector3(0), Vector3(0, 90, 0), RotateMode::Fast, true, Vector3(h, 0, h), Vector3(1, 0, 0)},
    };
    for (const Case& c : cases) {
        Transform* box = Make(c.name);
        box->SetEulerAngles(c.start);
        c.local ? Tween::LocalRotate(box, c.to, 1.0f, c.mode).SetEase(Ease::Linear)
                : Tween::Rotate(box, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
        world.Step(30);
        // Compares directions instead of Euler angles, because different angles can describe the
        // same rotation.
        const Vector3 mid = box->forward();
        EXPECT_NEAR(glm::distance(mid, c.halfwayForward), 0.0f, 1e-3f) << c.name << " " << mid.x << "," << mid.y << "," << mid.z;
        world.Step(30);
        const Vector3 end = box->forward();
        EXPECT_NEAR(glm::distance(end, c.endForward), 0.0f, 1e-3f) << c.name << " " << end.x << "," << end.y << "," << end.z;
    }
}

// In the mode table the 720 degree case faces +Z both at half time and at the end, as a wheel that
// never turned would. A quarter of the way in, the turn shows.
TEST_F(TweenTest, BeyondThreeSixtyPassesThroughEveryQuarterTurn) {
    Transform* wheel = Make("Wheel");
    Tween::Rotate(wheel, Vector3(0, 720, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    world.Step(15);  // 180 degrees: a Fast rotation to 720 would not have moved at all
    EXPECT_NEAR(glm::distance(wheel->forward(), Vector3(0, 0, -1)), 0.0f, 1e-3f);
}

TEST_F(TweenTest, AlphaTweensChangeOnlyAlphaAndColourTweensAllChannels) {
    Color tint(1, 0, 0, 1);
    Tween::ToAlpha(TweenTarget::Of(&tint), [&] { return tint; }, [&](const Color& c) { tint = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    world.Step(30);
    tint.g = 1.0f;  // someone else changes the colour meanwhile
    // The setter writes the whole colour, so g survives only if the tween fetches the current
    // colour again for its updates. Alpha is 1 - 45/60 = 0.25 by now.
    world.Step(15);
    EXPECT_EQ(tint.r, 1.0f);
    EXPECT_EQ(tint.g, 1.0f);
    EXPECT_NEAR(tint.a, 0.25f, 1e-4f);
    Color paint(0, 0, 0, 1);
    // An empty target is allowed; the tween then runs with no object attached.
    Tween::ToColor({}, [&] { return paint; }, [&](const Color& c) { paint = c; }, Color(1, 0.5f, 0.25f, 0.0f), 0.5f);
    world.Step(30);
    EXPECT_EQ(paint, Color(1, 0.5f, 0.25f, 0.0f));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    Transform* menu = Make("Menu");
    Transform* game = Make("Game");
    Tween::MoveX(menu, 1.0f, 0.5f).SetUnscaledTime();
    Tween::MoveX(game, 1.0f, 0.5f);
    // Set after both tweens exist. Thirty frames then bring the unscaled one to its end, while the
    // other has gained no time.
    Time::SetTimeScale(0.0f);
    world.Step(30);
    EXPECT_EQ(menu->position().x, 1.0f);
    EXPECT_EQ(game->position().x, 0.0f);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    Transform* box = Make("Box");
    Tween t = Tween::MoveX(box, 1.0f, 0.5f).SetEase(Ease::Linear);
    world.Step(15);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Twice the whole duration passes while paused. None of it counts: after Play the remaining 15
    // frames are still needed.
    world.Step(60);
    EXPECT_NEAR(box->position().x, 0.5f, 1e-4f);
    t.Play();
    world.Step(15);
    EXPECT_EQ(box->position().x, 1.0f);
}

// A value tween with no object to watch skips the liveness check each frame; giving it one
// once it runs must bring the check back.
TEST_F(TweenTest, AValueTweenGivenAnObjectAfterItStartedStopsSilentlyWithIt) {
    enum class Tie { Target, Owner };
    for (const Tie tie : {Tie::Target, Tie::Owner}) {
        SCOPED_TRACE(tie == Tie::Target ? "target" : "owner");
        calls.clear();
        float value = 0.0f;
        Tween t = Tween::To({}, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        Record(t);
        // The tween is already running with neither target nor owner before the holder is
        // attached.
        world.Step(10);
        GameObject* holder = world.Create("Holder");
        if (tie == Tie::Target)
            t.SetTarget(holder);
        else
            t.SetOwner(holder);
        // Attaching must not disturb the tween; it goes on while the holder lives.
        world.Step(5);
        Object::Destroy(holder);
        world.Step(1);  // destroyed at the end of this frame
        const float atDeath = value;
        world.Step(5);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(value, atDeath);
        // Neither kind of tie may report a complete or a kill; the start from before the
        // attachment is the sole entry.
        EXPECT_EQ(calls, Calls{"start"});
    }
}

TEST_F(TweenTest, ASetterThatKillsItsOwnTweenEndsItBeforeItsUpdateCallback) {
    // Declared ahead of the tween so that the setter can capture it by reference; it is assigned
    // before the world steps.
    Tween t;
    int sets = 0;
    int updates = 0;
    int kills = 0;
    t = Tween::To({}, [] { return 0.0f; },
                  [&](float) {
                      if (++sets == 3) t.Kill();
                  },
                  1.0f, 1.0f)
            .OnUpdate([&] { ++updates; })
            .OnKill([&] { ++kills; });
    world.Step(10);
    EXPECT_EQ(sets, 3);
    // The first two frames reach the update callback. The third is cut off by the kill in its
    // setter, and the remaining seven frames make no further calls.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(runner().ActiveCount(), 0);
}
