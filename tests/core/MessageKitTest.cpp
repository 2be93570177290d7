// The message bus: handlers by identity, newest first, safe to change during a post, and one
// independent table per argument list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AmbientLightMessages.h"
#include "core/MessageKit.h"

using KivvoKit::MessageKit;
using platform::Delegate;

namespace {

// Checks the message bus through lamps whose handlers write their names into one shared list. Each
// test registers handlers, posts, and compares the list with the expected calls in their expected
// order. The list and the bus tables are static and outlive a test, so the fixture empties both
// before each one. Later tests change the table from inside a running post, then post again to see
// what was left behind.
constexpr int kOn = AmbientLightMessages::AmbientLightTurnOnMessage;
constexpr int kOff = AmbientLightMessages::AmbientLightTurnOffMessage;

std::vector<std::string> g_heard;

struct Lamp {
    std::string name;
    // Zero means off, so a lamp cannot be told to leave a message numbered 0.
    int unregisterFrom = 0;   // when set, the lamp removes itself on hearing this message
    Lamp* removesOther = nullptr;

    // Writes the name before touching the table, so a lamp that removes itself is still heard in
    // the post that removed it.
    void OnLight() {
        g_heard.push_back(name);
        if (unregisterFrom) MessageKit<>::RemoveObserver(unregisterFrom, Handler());
        if (removesOther) MessageKit<>::RemoveObserver(kOn, removesOther->Handler());
    }
    void OnOther() { g_heard.push_back(name + ".other"); }
    void OnLevel(int level) { g_heard.push_back(name + ":" + std::to_string(level)); }
    void OnLevelF(float level) { g_heard.push_back(name + ":f" + std::to_string(static_cast<int>(level))); }
    void OnPair(int a, std::string b) { g_heard.push_back(name + ":" + std::to_string(a) + b); }

    // Builds a new delegate on each call. Removal through it works only because the bus compares
    // the object and the method, not the wrapper.
    Delegate<> Handler() { return Delegate<>::Member<&Lamp::OnLight>(this); }
};

class MessageKitTest : public ::testing::Test {
protected:
    // Each argument list needs its own clearing call, so a test that uses a new list needs a line
    // here too. The lamps die with the fixture, and an entry left in a static table would still
    // point at them.
    void SetUp() override {
        g_heard.clear();
        MessageKit<>::ClearMessageTable();
        MessageKit<int>::ClearMessageTable();
        MessageKit<float>::ClearMessageTable();
        MessageKit<int, std::string>::ClearMessageTable();
    }
    Lamp a{"A"}, b{"B"}, c{"C"};
};

}  // namespace

TEST(AmbientLightMessages, HaveTheirAgreedNumbers) {
    EXPECT_EQ(kOn, 100001);
    EXPECT_EQ(kOff, 100002);
}

TEST_F(MessageKitTest, TheNewestHandlerRunsFirst) {
    MessageKit<>::AddObserver(kOn, a.Handler());
    MessageKit<>::AddObserver(kOn, b.Handler());
    MessageKit<>::AddObserver(kOn, c.Handler());
    MessageKit<>::Post(kOn);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(MessageKitTest, RegisteringTheSameHandlerTwiceKeepsOneEntry) {
    MessageKit<>::AddObserver(kOn, a.Handler());
    MessageKit<>::AddObserver(kOn, b.Handler());
    MessageKit<>::AddObserver(kOn, a.Handler());  // a fresh wrapper of the same pair
    MessageKit<>::Post(kOn);
    // A keeps its old place. Had the second registration moved it to the newest end, the list
    // would read A, B.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"B", "A"}));
}

TEST_F(MessageKitTest, AFreshWrapperRemovesTheRegisteredHandlerOnly) {
    MessageKit<>::AddObserver(kOn, a.Handler());
    // Same lamp but another method, so it must survive the removal of the lamp's main handler
    // below.
    MessageKit<>::AddObserver(kOn, Delegate<>::Member<&Lamp::OnOther>(&a));
    MessageKit<>::AddObserver(kOn, b.Handler());
    MessageKit<>::RemoveObserver(kOn, a.Handler());
    MessageKit<>::RemoveObserver(kOn, c.Handler());  // never added: nothing happens
    MessageKit<>::RemoveObserver(12345, a.Handler());
    MessageKit<>::Post(kOn);
    MessageKit<>::Post(12345);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"B", "A.other"}));
}

TEST_F(MessageKitTest, AHandlerRemovingItselfDuringAPostLetsTheOthersRun) {
    // B sits in the middle of the run: one handler has already run and one is still to come when
    // the table changes.
    b.unregisterFrom = kOn;
    MessageKit<>::AddObserver(kOn, a.Handler());
    MessageKit<>::AddObserver(kOn, b.Handler());
    MessageKit<>::AddObserver(kOn, c.Handler());
    MessageKit<>::Post(kOn);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"C", "B", "A"}));
    g_heard.clear();
    MessageKit<>::Post(kOn);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"C", "A"}));
}

TEST_F(MessageKitTest, AHandlerRemovedByAnotherDuringAPostDoesNotRun) {
    // C is the newest and runs first, so A is still waiting when its entry goes.
    c.removesOther = &a;
    MessageKit<>::AddObserver(kOn, a.Handler());
    MessageKit<>::AddObserver(kOn, b.Handler());
    MessageKit<>::AddObserver(kOn, c.Handler());
    MessageKit<>::Post(kOn);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"C", "B"}));
}

TEST_F(MessageKitTest, ClearingATypeDuringAPostStopsItAndAllowsNewHandlers) {
    struct Clearer {
        Lamp* late;
        void OnLight() {
            g_heard.push_back("clear");
            MessageKit<>::ClearMessageTable(kOn);
            MessageKit<>::AddObserver(kOn, late->Handler());
        }
    } clearer{&c};
    // Added first so that it would run after the clearer; its silence shows that clearing ended
    // the post.
    MessageKit<>::AddObserver(kOn, a.Handler());
    MessageKit<>::AddObserver(kOn, Delegate<>::Member<&Clearer::OnLight>(&clearer));
    MessageKit<>::Post(kOn);
    // C was added during the post and is not heard until the next one.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"clear"}));
    g_heard.clear();
    MessageKit<>::Post(kOn);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"C"}));
}

TEST_F(MessageKitTest, ClearingOneTypeLeavesTheOthers) {
    MessageKit<>::AddObserver(kOn, a.Handler());
    MessageKit<>::AddObserver(kOff, b.Handler());
    MessageKit<>::ClearMessageTable(kOn);
    MessageKit<>::Post(kOn);
    MessageKit<>::Post(kOff);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"B"}));
    // Without a number, the call empties every message of this argument list.
    MessageKit<>::ClearMessageTable();
    MessageKit<>::Post(kOff);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"B"}));
}

TEST_F(MessageKitTest, EachArgumentListHasItsOwnTable) {
    // The same message number goes into four tables, so a table shared between argument lists
    // would show up as extra or missing calls.
    MessageKit<>::AddObserver(kOn, a.Handler());
    MessageKit<int>::AddObserver(kOn, Delegate<int>::Member<&Lamp::OnLevel>(&b));
    MessageKit<float>::AddObserver(kOn, Delegate<float>::Member<&Lamp::OnLevelF>(&c));
    MessageKit<int, std::string>::AddObserver(kOn, Delegate<int, std::string>::Member<&Lamp::OnPair>(&a));

    MessageKit<>::Post(kOn);
    MessageKit<int>::Post(kOn, 7);
    MessageKit<float>::Post(kOn, 3.0f);
    MessageKit<int, std::string>::Post(kOn, 2, "x");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"A", "B:7", "C:f3", "A:2x"}));

    g_heard.clear();
    MessageKit<int>::ClearMessageTable(kOn);
    MessageKit<>::Post(kOn);
    // Reaches nobody: only the int table lost its entry, while the one without arguments still
    // calls A.
    MessageKit<int>::Post(kOn, 7);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"A"}));
}
