// Multicast events with handler identity, and the seeded random ranges.
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

// Writes to a log it does not own. The number tells who heard what: listener 2 given 5 writes 205,
// while Other writes the value negated.
struct Listener {
    std::vector<int>* log;
    int id;
    void OnEvent(int v) { log->push_back(id * 100 + v); }
    void Other(int v) { log->push_back(-v); }
};

}  // namespace

TEST(Event, RunsHandlersInSubscriptionOrder) {
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    Event<int> e;
    // b goes first, so the order of the log can only come from subscribing and not from how the
    // listeners were declared.
    e.Add<&Listener::OnEvent>(&b);
    e.Add<&Listener::OnEvent>(&a);
    e.Invoke(5);
    EXPECT_EQ(log, (std::vector<int>{205, 105}));
}

TEST(Event, AHandlerBuiltSeparatelyForTheSamePairIsEqualAndUnsubscribes) {
    std::vector<int> log;
    Listener a{&log, 1};
    Event<int> e;
    e.Add(Delegate<int>::Member<&Listener::OnEvent>(&a));
    e.Add<&Listener::Other>(&a);
    EXPECT_TRUE(Delegate<int>::Member<&Listener::OnEvent>(&a) == Delegate<int>::Member<&Listener::OnEvent>(&a));
    EXPECT_FALSE(Delegate<int>::Member<&Listener::OnEvent>(&a) == Delegate<int>::Member<&Listener::Other>(&a));
    // The delegate given here is a new one; it finds the subscribed handler by comparing object
    // and method.
    e.Remove(Delegate<int>::Member<&Listener::OnEvent>(&a));
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<int>{-3}));
    e.Remove<&Listener::OnEvent>(&a);  // not subscribed any more: nothing happens
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, AHandlerMayUnsubscribeAnotherDuringDispatch) {
    std::vector<int> log;
    Listener b{&log, 2};
    Event<int> e;
    // Runs before b's handler and removes it, so b is skipped even in the dispatch that is under
    // way. The second Invoke removes a handler that is already gone, which does no harm.
    e.Add(Delegate<int>::Lambda(&e, 1, [&](int) { e.Remove<&Listener::OnEvent>(&b); }));
    e.Add<&Listener::OnEvent>(&b);
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Random, IntegerRangesExcludeTheMaximumAndFloatRangesIncludeBothEnds) {
    Random r(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        // The float arguments select the other overload, where the upper end may come up too.
        const float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range gives back its minimum.
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}
