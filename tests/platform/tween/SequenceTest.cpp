// Sequences: where appended, joined and inserted items land on the timeline, how loops rewind
// or continue their children, and killing a sequence as a whole.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

class SequenceTest : public WorldTest {
protected:
    void SetUp() override { box = world.Create("Box")->transform(); }

    // Steps frame by frame, noting on which frame each event name was logged.
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            world.Step();
        }
    }
    TweenCallback Mark(const std::string& name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(frame)); };
    }
    Tween Linear(Tween t) { return t.SetEase(Ease::Linear); }

    Transform* box = nullptr;
    int frame = 0;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(SequenceTest, ItemsStartAtTheirPlaceOnTheTimeline) {
    // 0.0 a | 0.5 interval | 0.75 callback, b (joined by c) | 1.25 end; d inserted at 0.1,
    // a callback inserted at 1.0.
    Sequence s = Sequence::Create()
                     .Append(Tween::MoveX(box, 1.0f, 0.5f).OnStart(Mark("a")))
                     .AppendInterval(0.25f)
                     .AppendCallback(Mark("callback"))
                     .Append(Tween::MoveY(box, 1.0f, 0.5f).OnStart(Mark("b")).OnComplete(Mark("b done")))
                     .Join(Tween::MoveZ(box, 1.0f, 0.25f).OnStart(Mark("c")))
                     .Insert(0.1f, Tween::Scale(box, 2.0f, 0.1f).OnStart(Mark("d")))
                     .InsertCallback(1.0f, Mark("inserted"))
                     .OnComplete(Mark("sequence done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    StepFrames(75);
    EXPECT_EQ(events, (Events{"a@1", "d@6", "callback@45", "b@45", "c@45", "inserted@60", "b done@75", "sequence done@75"}));
    EXPECT_EQ(box->position(), Vector3(1, 1, 1));
    EXPECT_EQ(box->localScale(), Vector3(2.0f));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DelayedChildrenAndTheSequenceDelayAddUp) {
    Sequence s = Sequence::Create()
                     .Append(Tween::MoveX(box, 1.0f, 0.25f).SetDelay(0.25f).OnStart(Mark("a")))
                     .AppendCallback(Mark("after a"))
                     .SetDelay(0.5f)
                     .OnStart(Mark("sequence"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    StepFrames(60);
    EXPECT_EQ(events, (Events{"sequence@30", "a@45", "after a@60"}));
}

TEST_F(SequenceTest, LoopsRewindYoyoOrContinueTheirChildren) {
    // A pause, then two moves of the same value one after the other: 0 -> 5 from 0.5 s, -> 10
    // from 1.5 s, 2.5 s a loop.
    struct Case {
        LoopType type;
        float inSecondPause;    // 2.75 s: restarting shows the first move's start value
        float inSecondFirst;    // 3.5 s: half way through the first move, or back at its end
        float end;
    };
    const Case cases[] = {
        {LoopType::Restart, 0.0f, 2.5f, 10.0f},
        {LoopType::Yoyo, 8.75f, 5.0f, 0.0f},
        {LoopType::Incremental, 10.0f, 12.5f, 20.0f},
    };
    for (const Case& c : cases) {
        box->SetPosition(Vector3(0.0f));
        events.clear();
        Sequence s = Sequence::Create()
                         .AppendInterval(0.5f)
                         .Append(Linear(Tween::MoveX(box, 5.0f, 1.0f)))
                         .Append(Linear(Tween::MoveX(box, 10.0f, 1.0f)))
                         .SetLoops(2, c.type)
                         .OnLoop(Mark("loop"));
        world.Step(165);
        EXPECT_NEAR(box->position().x, c.inSecondPause, 1e-3f) << static_cast<int>(c.type);
        world.Step(45);
        EXPECT_NEAR(box->position().x, c.inSecondFirst, 1e-3f) << static_cast<int>(c.type);
        world.Step(90);
        EXPECT_NEAR(box->position().x, c.end, 1e-3f) << static_cast<int>(c.type);
        EXPECT_FALSE(s.IsActive());
        EXPECT_EQ(events.size(), 2u);
    }
}

TEST_F(SequenceTest, CallbacksFireAgainInEveryForwardLoop) {
    int hits = 0;
    int starts = 0;
    Sequence::Create()
        .AppendCallback([&] { ++hits; })
        .Append(Tween::MoveX(box, 1.0f, 0.5f).OnStart([&] { ++starts; }))
        .InsertCallback(0.25f, [&] { ++hits; })
        .SetLoops(3, LoopType::Restart);
    world.Step(90);
    EXPECT_EQ(hits, 6);
    EXPECT_EQ(starts, 1);  // a child starts once; later loops replay it from its start value
}

TEST_F(SequenceTest, KillingASequenceTakesItsChildrenWithIt) {
    int childKills = 0;
    int completes = 0;
    Tween child = Tween::MoveX(box, 4.0f, 1.0f).OnKill([&] { ++childKills; });
    Sequence s = Sequence::Create().Append(child).SetTarget(box).OnComplete([&] { ++completes; });
    world.Step(30);
    child.Kill();  // a tween inside a sequence is not killed on its own
    EXPECT_TRUE(child.IsActive());
    const float x = box->position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_EQ(Tween::Kill(box), 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(child.IsActive());
    world.Step(60);
    EXPECT_EQ(box->position().x, x);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(childKills, 0);
}

TEST_F(SequenceTest, CompletingASequenceRunsEveryRemainingItem) {
    int hits = 0;
    Sequence s = Sequence::Create()
                     .Append(Tween::MoveX(box, 3.0f, 1.0f))
                     .AppendCallback([&] { ++hits; })
                     .Append(Tween::MoveY(box, 2.0f, 1.0f));
    world.Step(10);
    s.Kill(true);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(box->position(), Vector3(3, 2, 0));
}

TEST_F(SequenceTest, SequencesNestAndATweenJoinsOnlyOne) {
    Tween inner = Linear(Tween::MoveX(box, 2.0f, 0.5f));
    Sequence part = Sequence::Create().Append(inner).SetLoops(2, LoopType::Yoyo);
    Sequence other = Sequence::Create().Append(inner);  // refused: inner already belongs to part
    EXPECT_EQ(other.Duration(), 0.0f);
    Sequence whole = Sequence::Create().AppendInterval(0.5f).Append(part).Append(Linear(Tween::MoveY(box, 1.0f, 0.5f)));
    EXPECT_FLOAT_EQ(whole.Duration(), 2.0f);
    world.Step(60);
    EXPECT_NEAR(box->position().x, 2.0f, 1e-3f);  // part at its turning point
    world.Step(60);
    EXPECT_EQ(box->position(), Vector3(0, 1, 0));
}
