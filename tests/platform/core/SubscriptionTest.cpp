// Subscription: a handler that leaves its event when its holder goes, whichever of the two
// goes first.
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Subscription.h"

using namespace platform;

namespace {

struct Listener {
    Subscription<int> heard;
    int calls = 0;
    int last = 0;
    void On(int value) {
        ++calls;
        last = value;
    }
    void Listen(Event<int>& event) { heard.Connect<&Listener::On>(event, this); }
};

}  // namespace

TEST(Subscription, ASubscriberDestroyedBeforeItsEventIsNoLongerCalled) {
    Event<int> event;
    {
        auto first = std::make_unique<Listener>();
        Listener second;
        first->Listen(event);
        second.Listen(event);
        event.Invoke(1);
        EXPECT_EQ(first->calls, 1);
        first.reset();  // a call into it now would be a use after free
        EXPECT_EQ(event.Count(), 1u);
        event.Invoke(2);
        EXPECT_EQ(second.calls, 2);
        EXPECT_EQ(second.last, 2);
    }
    EXPECT_EQ(event.Count(), 0u) << "the subscriber on the stack left too";
    event.Invoke(3);  // reaches nobody
}

TEST(Subscription, ASubscriberOutlivingItsEventLeavesWithoutTouchingIt) {
    Listener listener;
    {
        auto event = std::make_unique<Event<int>>();
        listener.Listen(*event);
        EXPECT_TRUE(listener.heard.IsConnected());
        event->Invoke(5);
    }  // the sanitizers catch any later access to the freed event
    EXPECT_FALSE(listener.heard.IsConnected());
    listener.heard.Reset();
    EXPECT_EQ(listener.calls, 1);
}

TEST(Subscription, ConnectingAgainMovesTheHandlerAndResetLeaves) {
    Event<int> a, b;
    Listener listener;
    listener.Listen(a);
    listener.Listen(b);
    EXPECT_EQ(a.Count(), 0u);
    EXPECT_EQ(b.Count(), 1u);
    listener.heard.Reset();
    b.Invoke(1);
    EXPECT_EQ(b.Count(), 0u);
    EXPECT_EQ(listener.calls, 0);
}
