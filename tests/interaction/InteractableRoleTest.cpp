// Roles on an interactable: each fills its own property and joins the entity; every role hears
// a carry start, the release and its end, in component order, and any role can refuse a carry.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interaction/InteractableRole.h"
#include "interaction/InteractionScene.h"

using namespace interaction_test;

namespace {

// Writes "<tag>.<event>" into the shared log.
class RecordingRole : public InteractableRole {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    // Answers CanBeDragged and may be flipped at any moment, also in the middle of a carry, as the
    // lock test does.
    bool allows = true;

    bool CanBeDragged() const override { return allows; }
    void OnCarryStarted() override { Note("Started"); }
    void OnCarryReleased() override { Note("Released"); }
    void OnCarryEnded(bool captured) override { Note(captured ? "Ended:taken" : "Ended:not taken"); }
    void OnSentHome() override { Note("SentHome"); }

protected:
    void FillRoleProperty(Interactable&) override {}

private:
    // Needs log to be set before the first event arrives; AddRole does that as soon as it has
    // added the component.
    void Note(const char* what) { log->push_back(tag + "." + what); }
};

// Roles write into the same `calls` list as the recording receivers, so one comparison covers the
// order between roles and bin as well as the order among the roles.
class InteractableRoleTest : public InteractionScene {
protected:
    RecordingRole* AddRole(Thing& t, const char* tag) {
        auto* role = t.root->AddComponent<RecordingRole>();
        role->log = &calls;
        role->tag = tag;
        return role;
    }
};

}  // namespace

TEST_F(InteractableRoleTest, EveryRoleHearsTheCarryInComponentOrderAroundTheOfferToReceivers) {
    // The two cases share their first six events and part only at the bin's answer. If the bin
    // refuses, both roles hear SentHome before either hears the end of the carry.
    const struct {
        bool binTakes;
        std::vector<std::string> calls;
    } cases[] = {
        {true,
         {"A.Started", "B.Started", "A.Released", "B.Released", "Bin.Exit", "Bin.Ended", "A.Ended:taken",
          "B.Ended:taken"}},
        {false,
         {"A.Started", "B.Started", "A.Released", "B.Released", "Bin.Exit", "Bin.Ended", "A.SentHome", "B.SentHome",
          "A.Ended:not taken", "B.Ended:not taken"}},
    };
    for (const auto& c : cases) {
        Thing cup = MakeThing("Cup", kHome, [&](Thing& t) {
            AddRole(t, "A");
            AddRole(t, "B");
            t.drag->BackToStartingPositionWhenReleased = true;
        });
        EXPECT_EQ(cup.interactable->DragAndDrop, cup.drag) << "the drag role fills its own property";
        RecordingReceiver* bin = MakeReceiver("Bin", 5.0f, c.binTakes);
        Settle();
        calls.clear();
        Grab(cup, 3);
        Release();
        EXPECT_EQ(calls, c.calls) << "bin takes: " << c.binTakes;
        // Cup and bin are destroyed, and a step is run, before the next case builds its own pair;
        // a leftover bin would log its events into the second case.
        for (auto* go : {cup.root, bin->gameObject()}) platform::Object::Destroy(go);
        world.Step();
    }
}

TEST_F(InteractableRoleTest, AnyRoleCanRefuseTheCarryAndARemovedRoleIsNoLongerAsked) {
    RecordingRole* lock = nullptr;
    Thing cup = MakeThing("Cup", kHome, [&](Thing& t) {
        AddRole(t, "A");
        lock = AddRole(t, "Lock");
    });
    Settle();
    // The lock refuses while A still allows, so one refusal among several roles is enough to stop
    // the carry.
    lock->allows = false;
    const platform::Vector2 finger = Grab(cup, 3);
    EXPECT_FALSE(cup.drag->IsDragging);
    EXPECT_TRUE(calls.empty()) << "no role hears a carry that never started";
    Release();

    lock->allows = true;
    Grab(cup, 2);
    ASSERT_TRUE(cup.drag->IsDragging);
    lock->allows = false;  // locked while in the hand: moves and the release are ignored
    world.Move(finger + platform::Vector2(0.0f, 40.0f));
    world.Step();
    // Still the count from the two-step grab: the move made while locked was not counted as a drag
    // frame.
    EXPECT_EQ(cup.drag->frameCount, 2);
    Release();
    EXPECT_TRUE(cup.drag->IsDragging);

    // The role is destroyed and a step run before the drag is cancelled, and the log is cleared so
    // that it holds just what the cancel causes. Only A is left to hear it, and no SentHome
    // appears in this ending.
    platform::Object::Destroy(lock);
    world.Step();
    calls.clear();
    cup.drag->CancelDrag();
    EXPECT_FALSE(cup.drag->IsDragging) << "the lock went with its role";
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Released", "A.Ended:not taken"}));
}
