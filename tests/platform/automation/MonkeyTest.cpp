// The monkey: its gesture stream, the runner that stops at the first broken rule, the house's
// rules on the smallest scene that breaks each, and a bounded run over the real play scene
// with the allocation counter.
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "content/PlayScene.h"
#include "content/house/RoomBounds.h"
#include "content/sound/SoundLibrary.h"
#include "core/GameManager.h"
#include "core/HouseInvariants.h"
#include "core/HouseMonkeyTargets.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableWearable.h"
#include "platform/automation/Monkey.h"
#include "platform/automation/MonkeyRunner.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiModule.h"
#include "support/AllocCounter.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// The four points are distinct, so the position of a press alone tells which kind of target was
// hit; the gesture test counts presses by these exact coordinates.
const Vector2 kDraggable{300.0f, 200.0f};
const Vector2 kTappable{700.0f, 500.0f};
const Vector2 kArrow{60.0f, 360.0f};
const Vector2 kHome{80.0f, 660.0f};

// One target of each kind, always.
class FixedTargets : public IMonkeyTargetFinder {
public:
    // Counts how often the finder is asked, so that a runner test can show the targets are looked
    // up again and again during a run, not just once.
    int calls = 0;
    void Find(Engine&, MonkeyTargets& out) override {
        ++calls;
        // Adds to the lists without clearing them, so they hold one target per kind only if they
        // come in empty.
        out.draggables.push_back(kDraggable);
        out.tappables.push_back(kTappable);
        out.arrows.push_back(kArrow);
        out.home.push_back(kHome);
    }
};

struct Fed {
    std::vector<PointerSample> samples;
    int backKeys = 0;
};

// Plays `events` events of a monkey without running the game, keeping what it fed.
Fed Feed(Engine& engine, std::uint32_t seed, std::uint64_t events) {
    // A new monkey for every call: nothing carries over from an earlier stream except what the
    // engine itself holds.
    Monkey monkey(seed);
    FixedTargets targets;
    Fed fed;
    InputQueue& input = InputQueue::Of(engine);
    // Reaching the event count is not enough to stop: the loop goes on until the last finger is
    // lifted, so a stream never ends in the middle of a press and may run past `events`.
    while (monkey.events() < events || monkey.fingersDown() > 0) {
        monkey.BeforeFrame(engine, targets);
        // The world is not stepped here, so the queue is emptied by hand after every frame.
        // Samples are kept in the order they are drained, which the press and lift checks depend
        // on.
        input.Drain([&fed](const PointerSample& s) { fed.samples.push_back(s); });
        fed.backKeys += input.TakeBackKeyPresses();
    }
    return fed;
}

// Two samples match when finger, phase and position do; anything else a sample carries is left out
// of the comparison.
bool Same(const PointerSample& a, const PointerSample& b) {
    return a.fingerId == b.fingerId && a.phase == b.phase && a.position == b.position;
}

class MonkeyStreamTest : public testing_support::WorldTest {};

TEST_F(MonkeyStreamTest, the_same_seed_plays_the_same_stream_and_another_seed_does_not) {
    const Fed a = Feed(world.engine(), 7, 3000);
    const Fed b = Feed(world.engine(), 7, 3000);
    const Fed c = Feed(world.engine(), 8, 3000);
    ASSERT_EQ(a.samples.size(), b.samples.size());
    EXPECT_EQ(a.backKeys, b.backKeys);
    for (std::size_t i = 0; i < a.samples.size(); ++i) ASSERT_TRUE(Same(a.samples[i], b.samples[i])) << "sample " << i;
    // Streams of different length already differ. Samples are compared only when the lengths
    // match, which also keeps the index inside `c`.
    bool differs = a.samples.size() != c.samples.size();
    for (std::size_t i = 0; !differs && i < a.samples.size(); ++i) differs = !Same(a.samples[i], c.samples[i]);
    EXPECT_TRUE(differs);
}

TEST_F(MonkeyStreamTest, every_finger_goes_down_before_it_moves_and_is_lifted_once_per_press) {
    const Fed fed = Feed(world.engine(), 3, 20000);
    std::map<int, bool> down;
    for (const PointerSample& s : fed.samples) {
        ASSERT_GE(s.fingerId, 1);
        ASSERT_LE(s.fingerId, Monkey::kMaxFingers);
        // The map gives false for a finger seen for the first time, so a stream that opens with a
        // move or a lift fails below just like one that moves a lifted finger.
        const bool wasDown = down[s.fingerId];
        if (s.phase == PointerPhase::Down)
            ASSERT_FALSE(wasDown) << "finger " << s.fingerId << " pressed twice";
        else
            ASSERT_TRUE(wasDown) << "finger " << s.fingerId << " moved or lifted while up";
        // Down and Move leave the finger pressed; any other phase releases it, so a second lift in
        // a row finds it up and fails.
        down[s.fingerId] = s.phase == PointerPhase::Down || s.phase == PointerPhase::Move;
    }
    // Holds only because Feed plays on until no finger is down; cutting the stream at the event
    // count could leave one pressed here.
    for (const auto& [finger, isDown] : down) EXPECT_FALSE(isDown) << "finger " << finger << " left down";
}

TEST_F(MonkeyStreamTest, gestures_press_every_kind_of_target_and_the_back_key) {
    const Fed fed = Feed(world.engine(), 11, 20000);
    std::map<std::pair<float, float>, int> presses;
    int simultaneous = 0;
    std::set<int> held;
    for (const PointerSample& s : fed.samples) {
        if (s.phase == PointerPhase::Down) {
            // Keyed by the exact position: a press even slightly off a target is counted under
            // another key and does not help that target reach its minimum.
            ++presses[{s.position.x, s.position.y}];
            held.insert(s.fingerId);
            // Counts presses made while another finger is held: finger 1 down gives a set of one
            // and no count, finger 2 down before finger 1 lifts gives two and counts once.
            if (held.size() > 1) ++simultaneous;
        } else if (s.phase == PointerPhase::Up || s.phase == PointerPhase::Cancel) {
            held.erase(s.fingerId);
        }
    }
    for (const Vector2& target : {kDraggable, kTappable, kArrow, kHome})
        EXPECT_GT((presses[{target.x, target.y}]), 5) << target.x << "," << target.y;
    EXPECT_GT(simultaneous, 0);
    EXPECT_GT(fed.backKeys, 0);
}

// Breaks after a given number of events, or never.
class BreakAt : public IMonkeyInvariants {
public:
    std::uint64_t breakAt = 0;  // 0: never
    std::uint64_t checks = 0;
    bool Ready(Engine&) override { return true; }
    bool Check(Engine&, MonkeyViolation& out) override {
        // Counted before the comparison, so with breakAt 50 checks 1 to 49 pass and the 50th
        // fails, as does every one after it. The count also lets a test compare checks with
        // frames.
        ++checks;
        if (breakAt == 0 || checks < breakAt) return true;
        out = {"a test rule", "broken on purpose"};
        return false;
    }
};

// Allocates on every frame once switched on.
class Leaky : public Component {
public:
    bool leak = false;
    std::vector<std::vector<int>> kept;
    void Update() override {
        // Each call makes a new vector of eight ints, which takes memory from the heap, and keeps
        // it, so the allocation counter rises on every frame while `leak` is on.
        if (leak) kept.emplace_back(8, 0);
    }
};

class MonkeyRunnerTest : public testing_support::WorldTest {
protected:
    // Shared by the runner tests. The seed here must stay equal to the 5 they pass to Describe, or
    // the failure line would name a seed that does not replay the run.
    MonkeyRunSettings Settings(std::uint64_t events) {
        MonkeyRunSettings s;
        s.events = events;
        s.seed = 5;
        s.dumpFolder = world.dataDir() / "dumps";
        s.warmUpFrames = 10;
        s.allocationCount = &testing_support::AllocationCount;
        return s;
    }
    FixedTargets targets;
};

TEST_F(MonkeyRunnerTest, a_run_that_keeps_every_rule_feeds_all_its_events_and_ends_with_fingers_up) {
    BreakAt never;
    const MonkeyReport report = MonkeyRunner::Run(world.engine(), targets, never, Settings(2000));
    EXPECT_TRUE(report.passed) << report.Describe(5);
    EXPECT_GE(report.events, 2000u);
    // The rules are checked exactly once per frame, so no frame goes by unchecked and none is
    // checked twice.
    EXPECT_EQ(never.checks, report.frames);
    EXPECT_TRUE(report.allocationsChecked);
    EXPECT_GT(targets.calls, 10);
}

TEST_F(MonkeyRunnerTest, the_first_broken_rule_stops_the_run_with_seed_event_rule_and_a_dump) {
    BreakAt rule;
    rule.breakAt = 50;
    // The event budget is far larger than the run should need, so it is the broken rule that ends
    // it: the 50th check fails and the report stops at 50 frames.
    const MonkeyReport report = MonkeyRunner::Run(world.engine(), targets, rule, Settings(100000));
    EXPECT_FALSE(report.passed);
    EXPECT_EQ(report.frames, 50u);
    EXPECT_EQ(report.violation.invariant, "a test rule");
    ASSERT_FALSE(report.dump.empty());
    EXPECT_TRUE(std::filesystem::exists(report.dump));
    const std::string line = report.Describe(5);
    for (const std::string& part : {std::string("seed 5"), "event " + std::to_string(report.events),
                                    std::string("a test rule"), report.dump.string()})
        EXPECT_NE(line.find(part), std::string::npos) << part << " missing from: " << line;
}

TEST_F(MonkeyRunnerTest, a_frame_that_allocates_after_the_warm_up_breaks_the_allocation_rule) {
    auto* leaky = world.Create("Leaky")->AddComponent<Leaky>();
    // Room for the outer list is taken before the first run, so what a leaking frame allocates is
    // the inner vector, not an occasional regrowth of the list.
    leaky->kept.reserve(1000);
    BreakAt never;
    // The control run: the same component with the leak off passes, so the failure below can only
    // come from the leak.
    const MonkeyReport quiet = MonkeyRunner::Run(world.engine(), targets, never, Settings(500));
    EXPECT_TRUE(quiet.passed) << quiet.Describe(5);
    // Switched on before the second run starts, so its ten warm-up frames allocate too and are let
    // pass; frame 11 is the first one judged.
    leaky->leak = true;
    const MonkeyReport report = MonkeyRunner::Run(world.engine(), targets, never, Settings(500));
    EXPECT_FALSE(report.passed);
    EXPECT_EQ(report.violation.invariant, "no allocation per frame after warm-up");
    EXPECT_EQ(report.frames, 11u);  // the first frame after the ten of the warm-up
}

// Work that allocates by its nature (writing the settings) excuses the frames it happens in,
// and only those.
std::uint64_t g_savesSoFar = 0;
// A plain function, so its address can be given to the settings as a counter. The total is never
// reset between runs, so only a rise during a frame can say that the frame did such work.
std::uint64_t SavesSoFar() { return g_savesSoFar; }
class SavesEveryThirdFrame : public Component {
public:
    int frame = 0;
    std::vector<std::vector<int>> kept;
    void Update() override {
        // The counter goes up first, so frames 1 and 2 return here and frame 3 saves, then 6, 9
        // and so on. The save count and the allocation change in the same update, which puts the
        // excuse in the frame that needs it.
        if (++frame % 3 != 0) return;
        ++g_savesSoFar;
        kept.emplace_back(8, 0);
    }
};

TEST_F(MonkeyRunnerTest, frames_that_save_may_allocate_and_the_others_may_not) {
    auto* saver = world.Create("Saver")->AddComponent<SavesEveryThirdFrame>();
    saver->kept.reserve(1000);
    BreakAt never;
    MonkeyRunSettings settings = Settings(300);
    settings.allocatingWorkCount = &SavesSoFar;
    EXPECT_TRUE(MonkeyRunner::Run(world.engine(), targets, never, settings).passed);
    // The same allocations without the work that excuses them break the rule.
    settings.allocatingWorkCount = nullptr;
    // The saver carries on from where the first run left its frame count, but any three frames in
    // a row contain a saving one, so the rule breaks soon after the warm-up.
    EXPECT_FALSE(MonkeyRunner::Run(world.engine(), targets, never, settings).passed);
}

// The smallest house: room 1 with one interactable, the scene controller and the camera at
// room 1's position.
class HouseInvariantsTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameObject* roomObject = world.Create("Room1");
        roomObject->transform()->SetPosition({9.5f, 0.0f, 0.0f});
        room = roomObject->AddComponent<RoomController>();
        room->RoomNumber = 1;
        // The inner Create runs first and gives the path Room1/Interactables/Cup, which the
        // violation text is expected to contain.
        GameObject* cup = world.Create("Cup", world.Create("Interactables", roomObject->transform())->transform());
        cup->transform()->SetLocalPosition({1.0f, 0.8f, 1.0f});
        // The local object hides the member of the same name, hence `this->`; from here on the
        // tests use the Interactable, not the object.
        this->cup = cup->AddComponent<Interactable>();
        rooms = managers.holder->AddComponent<SceneController>();
        // The slot in the list has to match RoomNumber.
        rooms->RoomList[1] = room;
        world.Step();
    }

    // Steps `frames` frames, checking after each; the first violation, if any.
    bool Holds(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            // Stops at once, so `violation` still describes the first broken rule. It is not
            // cleared when all is well, so read it only after a false result.
            if (!invariants.Check(world.engine(), violation)) return false;
        }
        return true;
    }

    // One checker serves the whole test because some rules span many frames: how long a flag has
    // been busy, and how many objects there were before.
    HouseInvariants invariants{content::RoomBounds()};
    MonkeyViolation violation;
    RoomController* room = nullptr;
    Interactable* cup = nullptr;
    SceneController* rooms = nullptr;
};

TEST_F(HouseInvariantsTest, a_house_at_rest_keeps_every_rule) {
    EXPECT_TRUE(invariants.Ready(world.engine()));
    // Twice the slow interval, so the checks that do not run on every frame get their turn as
    // well.
    EXPECT_TRUE(Holds(2 * HouseInvariants::kSlowCheckFrames)) << violation.invariant << ": " << violation.detail;
}

TEST_F(HouseInvariantsTest, a_thing_outside_its_room_breaks_the_rule_with_its_name_and_position) {
    struct Case {
        const char* what;
        Vector3 local;
        bool breaks;
    };
    // Positions are worked out from the bounds, so the cases stay valid when the room's size or
    // margin changes. The front is the low z side and the back the high one; half a margin past a
    // face is still allowed, a full margin and a little more is not.
    const HouseBounds b = content::RoomBounds();
    const Case cases[] = {
        {"fallen off the open front", {1.0f, -0.5f, b.front - b.margin - 0.1f}, true},
        {"through the side wall into the next room", {b.right + b.margin + 0.4f, 0.8f, 1.0f}, true},
        {"below the floor", {0.0f, b.floor - b.margin - 0.3f, 0.0f}, true},
        {"on the back sill, inside the margin", {0.0f, 1.0f, b.back + b.margin * 0.5f}, false},
        {"against the ceiling, inside the margin", {0.0f, b.ceiling + b.margin * 0.5f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        cup->transform()->SetLocalPosition(c.local);
        // The cup and the checker are reused from case to case, so the two allowed positions at
        // the end also show that the rule recovers after a violation.
        EXPECT_EQ(!Holds(1), c.breaks) << c.what;
        if (c.breaks) {
            EXPECT_EQ(violation.invariant, "every interactable in its room's box or on its way home") << c.what;
            EXPECT_NE(violation.detail.find("Room1/Interactables/Cup"), std::string::npos) << violation.detail;
        }
    }
}

TEST_F(HouseInvariantsTest, a_thing_out_of_its_room_on_its_way_home_keeps_the_rule) {
    cup->transform()->SetLocalPosition({1.0f, 0.8f, content::RoomBounds().front - 1.0f});
    cup->SetBusy(true);
    // 0.4 s is 24 frames at 60 a second, so the 30 checked frames cover the whole trip, the
    // clearing of the flag on arrival and a few frames at rest.
    Tween::Move(cup->transform(), cup->initialPosition, 0.4f).OnComplete([this] { cup->SetBusy(false); });
    EXPECT_TRUE(Holds(30)) << violation.detail;
    // Busy but not moving: stuck outside, not going home.
    cup->transform()->SetLocalPosition({1.0f, 0.8f, content::RoomBounds().front - 1.0f});
    cup->SetBusy(true);
    EXPECT_FALSE(Holds(1));
    EXPECT_NE(violation.detail.find("busy, not moving home"), std::string::npos) << violation.detail;
}

TEST_F(HouseInvariantsTest, a_carried_thing_outside_its_room_keeps_the_rule_until_it_is_let_go) {
    GameObject* touch = world.Create("Touch", cup->transform());
    // Kept inactive until `Interactable` is set, so the drag component does not become active
    // without the thing it drags.
    touch->SetActive(false);
    auto* drag = touch->AddComponent<InteractableDragAndDrop>();
    drag->Interactable = cup;
    touch->SetActive(true);
    world.Step();
    cup->transform()->SetLocalPosition({1.0f, 0.8f, content::RoomBounds().front - 1.0f});
    drag->IsDragging = true;  // the finger pulls it back into the carry box
    EXPECT_TRUE(Holds(3)) << violation.detail;
    drag->IsDragging = false;
    EXPECT_FALSE(Holds(1));
}

TEST_F(HouseInvariantsTest, a_position_that_is_not_finite_breaks_the_rule) {
    // NaN compares false with everything, so a test for "below the low side or above the high
    // side" would let it through; it has to be caught by a rule of its own.
    cup->transform()->SetLocalPosition({std::nanf(""), 0.8f, 1.0f});
    EXPECT_FALSE(Holds(1));
    EXPECT_EQ(violation.invariant, "every interactable finite");
}

TEST_F(HouseInvariantsTest, a_busy_flag_held_past_the_bound_breaks_the_rule) {
    cup->SetBusy(true);
    // The cup rests inside its room, so only the busy time can break a rule. Five frames short of
    // the bound still holds; the next ten end five frames past it.
    EXPECT_TRUE(Holds(static_cast<int>(HouseInvariants::kMaxBusySeconds * 60.0f) - 5));
    EXPECT_FALSE(Holds(10));
    EXPECT_NE(violation.invariant.find("busy flag"), std::string::npos);
    EXPECT_NE(violation.detail.find("Cup"), std::string::npos);
}

TEST_F(HouseInvariantsTest, a_worn_item_or_one_waiting_in_its_pool_stays_busy_without_breaking_the_rule) {
    auto* wearable = cup->gameObject()->AddComponent<InteractableWearable>();
    world.Step();
    cup->SetBusy(true);  // as wearing sets it
    wearable->IsWeared = true;
    EXPECT_TRUE(Holds(static_cast<int>(HouseInvariants::kMaxBusySeconds * 60.0f) + 30)) << violation.detail;
    // Waiting switched off in a pool, busy, and out of the room: no rule applies to it.
    wearable->IsWeared = false;
    // Far below the floor, where an active cup would break the box rule; being switched off is
    // what exempts it.
    cup->transform()->SetLocalPosition({1.0f, -50.0f, 1.0f});
    cup->gameObject()->SetActive(false);
    EXPECT_TRUE(Holds(static_cast<int>(HouseInvariants::kMaxBusySeconds * 60.0f) + 30)) << violation.detail;
    cup->gameObject()->SetActive(true);
    cup->transform()->SetLocalPosition({1.0f, 0.8f, 1.0f});
    wearable->IsWeared = true;
    world.Step();
    // Taken off but left busy: the clock starts again from the taking off.
    wearable->IsWeared = false;
    // The flag has been set since the start of the test and is not set again here, so holding for
    // almost the full bound shows that the time spent worn or pooled is not counted.
    EXPECT_TRUE(Holds(static_cast<int>(HouseInvariants::kMaxBusySeconds * 60.0f) - 5));
    EXPECT_FALSE(Holds(10));
    EXPECT_NE(violation.detail.find("Cup"), std::string::npos);
}

// A prop that guards its own animation with its own flag.
class Gate : public Component {
public:
    bool isBusy = false;
    // The checker cannot know this test-only type, so the reported field is how it learns of the
    // flag, and the name given here is what turns up in the violation text.
    void Inspect(FieldReport& out) const override { out.Field("isBusy", isBusy); }
};

TEST_F(HouseInvariantsTest, a_props_own_busy_flag_held_past_the_bound_breaks_the_rule) {
    auto* gate = world.Create("Gate")->AddComponent<Gate>();
    HouseInvariants fresh(content::RoomBounds());  // sees the gate from its first check
    gate->isBusy = true;
    bool held = true;
    // Twelve seconds of frames is only a cap, so a rule that never fires ends in a failed
    // assertion instead of an endless loop; the first violation ends it sooner and keeps its
    // detail.
    for (int i = 0; i < 12 * 60 && held; ++i) {
        world.Step();
        held = fresh.Check(world.engine(), violation);
    }
    ASSERT_FALSE(held);
    EXPECT_NE(violation.detail.find("Gate isBusy"), std::string::npos) << violation.detail;
}

TEST_F(HouseInvariantsTest, the_camera_away_from_its_room_breaks_the_rule_unless_a_room_change_moves_it) {
    Transform* eye = camera->transform();
    // 19 is twice room 1's x of 9.5, the place of room 2. The slide lasts 60 frames: the first 30
    // checks fall inside it, and the next 60 run past its end with room 1 still current.
    Tween::LocalMoveX(eye, 19.0f, 1.0f);
    EXPECT_TRUE(Holds(30)) << violation.detail;  // sliding: no rule yet
    EXPECT_FALSE(Holds(60));                      // stopped at room 2 with room 1 in view
    EXPECT_EQ(violation.invariant, "the camera at a room position whenever no room change runs");
    // The camera stays where it is; making room 2 the current one is enough to bring the two back
    // into agreement.
    rooms->actualRoom = 2;
    EXPECT_TRUE(Holds(1)) << violation.detail;
}

TEST_F(HouseInvariantsTest, an_object_made_or_destroyed_during_play_unbalances_the_pools) {
    // Lets the slow check see the scene as it was first, so there is a count to compare with; the
    // second stretch is just as long, so the check comes round again after the new object is made.
    EXPECT_TRUE(Holds(HouseInvariants::kSlowCheckFrames));
    world.Create("Sandwich");
    EXPECT_FALSE(Holds(HouseInvariants::kSlowCheckFrames));
    EXPECT_EQ(violation.invariant, "pools balanced");
    EXPECT_NE(violation.detail.find("scene objects"), std::string::npos) << violation.detail;
}

// The real play scene, from the title.
class MonkeyInTheHouseTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        // A fatal failure during set-up makes GoogleTest skip the test body, so no test runs on a
        // scene that did not load.
        ASSERT_TRUE(testing_support::LoadPlaySceneAtTheTitle(world));
    }
};

TEST_F(MonkeyInTheHouseTest, the_house_offers_its_draggables_tappables_arrows_and_home_while_playing) {
    // The scene is loaded at the title, so play has to be switched on, and stepped once, before
    // the finder is asked for targets.
    GameManager::instance()->SetGameState(GameState::Playing);
    world.Step();
    HouseMonkeyTargets finder;
    MonkeyTargets targets;
    finder.Find(world.engine(), targets);
    // Minimums for the things in the room, so adding props does not break the test; arrows and
    // home are exact counts.
    EXPECT_GT(targets.draggables.size(), 5u);
    EXPECT_GT(targets.tappables.size(), 2u);
    EXPECT_EQ(targets.arrows.size(), 2u);  // room 1 has both neighbours
    EXPECT_EQ(targets.home.size(), 1u);
}

// A bounded run; the long soak runs from the game binary (sunnyrooms --headless --monkey).
TEST_F(MonkeyInTheHouseTest, a_seeded_monkey_keeps_the_house_rules_and_allocates_nothing_after_warm_up) {
    // A returning player; the frames that write the settings (each Play counts the plays) or
    // wake a component for the first time are excused, as in the game binary's monkey.
    platform::PlayerPrefs::SetInt("play_num", 1);
    HouseMonkeyTargets targets;
    HouseInvariants invariants(content::RoomBounds());
    MonkeyRunSettings settings;
    settings.events = 4000;
    // Fixed, so a failure can be played again; Describe gets the same value below.
    settings.seed = 1;
    settings.dumpFolder = world.dataDir() / "monkey";
    settings.allocationCount = &testing_support::AllocationCount;
    settings.allocatingWorkCount = &HouseInvariants::AllocatingWork;
    const MonkeyReport report = MonkeyRunner::Run(world.engine(), targets, invariants, settings);
    EXPECT_TRUE(report.passed) << report.Describe(settings.seed);
    // Also asks for the full event count, so a run that stopped early without a violation would
    // not count as a success.
    EXPECT_GE(report.events, settings.events);
}

}  // namespace
