// A room's rescue, over the real house: a thing that leaves its room's box comes home in the
// very frame a look at every thing would find it lost, whether it was thrown, moved while its
// body slept, broken, or excused for a while (held, busy, switched off) and then let be. Most
// frames the room looks only at things that may have changed, so each case is also played with
// a frame too short for a physics step, where no body moves and only the thing's own transform,
// or the room's memory of what it excused, can tell.
#include <cmath>
#include <functional>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

#include "content/house/HouseFixture.h"
#include "platform/physics/Rigidbody.h"
#include "rooms/RescueLostThings.h"

namespace {

using house_testing::HouseFixture;
using platform::Vector3;

constexpr int kRoom = 2;
constexpr Vector3 kBelowTheFloor{0.0f, -3.0f, 0.0f};

void MoveOut(Interactable& thing) { thing.transform()->SetPosition(thing.GetInitialPosition() + kBelowTheFloor); }

class RescueLostThingsTest : public HouseFixture {
public:
    void SetUp() override {
        HouseFixture::SetUp();
        ShowRoom(kRoom);
        rescue = layout.rooms[kRoom]->GetComponent<RescueLostThings>();
        ball = Thing("Ball");
        for (Interactable* thing : layout.draggables)
            if (thing->gameObject()->GetComponentInParent<RoomController>(true) == layout.rooms[kRoom])
                roomThings.push_back(thing);
        // Everything comes to rest and falls asleep.
        for (int second = 0; second < 10 && !ball->Rigidbody->IsSleeping(); ++second) world.StepSeconds(1.0f);
        ASSERT_TRUE(ball->Rigidbody->IsSleeping());
        ASSERT_EQ(rescue->rescued, 0);
    }

    // Steps one frame (one with no physics step when `stepless`) and returns whether the room
    // rescued something in it. A look at every thing would leave none of the room's things lost
    // after its look, so none may be.
    bool Frame(bool stepless = false) {
        const int before = rescue->rescued;
        if (stepless)
            world.engine().Frame(0.0f);
        else
            world.Step();
        ++frames;
        for (const Interactable* thing : roomThings)
            EXPECT_FALSE(rescue->IsLost(*thing)) << thing->gameObject()->name << " left lost in frame " << frames;
        return rescue->rescued != before;
    }

    // The frame (counted from 1) in which the room rescued something, or 0 within `limit`.
    int FrameOfRescue(bool firstStepless, int limit = 120) {
        for (int f = 1; f <= limit; ++f)
            if (Frame(firstStepless && f == 1)) return f;
        return 0;
    }

    RescueLostThings* rescue = nullptr;
    Interactable* ball = nullptr;
    std::vector<Interactable*> roomThings;
    int frames = 0;
};

// How the ball gets out, and what excuses it for a while, if anything.
struct WayOut {
    const char* name;
    std::function<void(Interactable&)> out;
    // Ends the excuse, leaving the thing where it is; null when nothing excuses it.
    std::function<void(Interactable&)> release;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class WaysOutTest : public RescueLostThingsTest,
                    public ::testing::WithParamInterface<std::tuple<WayOut, bool>> {};

TEST_P(WaysOutTest, TheThingComesHomeInTheFrameItIsFirstLost) {
    const auto& [way, stepless] = GetParam();
    way.out(*ball);
    if (way.release) {
        // Excused, it stays out; a sleeping body hangs where it is, so nothing moves or wakes
        // when the excuse ends.
        for (int f = 0; f < 5; ++f) EXPECT_FALSE(Frame()) << "excused, frame " << f;
        ball->Rigidbody->Sleep();
        EXPECT_FALSE(Frame());
        ASSERT_FALSE(rescue->InBox(ball->transform()->position()));
        way.release(*ball);
    }
    EXPECT_EQ(FrameOfRescue(stepless), 1);
    EXPECT_EQ(rescue->rescued, 1);
    world.StepSeconds(1.5f);
    EXPECT_TRUE(rescue->InBox(ball->transform()->position()));
    EXPECT_FALSE(ball->GetBusy()) << "free again";
    EXPECT_EQ(rescue->rescued, 1) << "once";
}

const WayOut kWaysOut[] = {
    {"MovedBelowTheFloorAsleep", [](Interactable& thing) { MoveOut(thing); }, nullptr},
    {"GivenASpeedThatIsNoNumber",
     [](Interactable& thing) { thing.Rigidbody->SetVelocity(Vector3(std::nanf(""), 0.0f, 0.0f)); },
     nullptr},
    {"HeldOutsideThenLetGo",
     [](Interactable& thing) {
         thing.DragAndDrop->IsDragging = true;
         MoveOut(thing);
     },
     [](Interactable& thing) { thing.DragAndDrop->IsDragging = false; }},
    {"BusyOutsideThenFree",
     [](Interactable& thing) {
         thing.SetBusy(true);
         MoveOut(thing);
     },
     [](Interactable& thing) { thing.SetBusy(false); }},
    {"SwitchedOffOutsideThenOn",
     [](Interactable& thing) {
         thing.gameObject()->SetActive(false);
         MoveOut(thing);
     },
     [](Interactable& thing) { thing.gameObject()->SetActive(true); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, WaysOutTest, ::testing::Combine(::testing::ValuesIn(kWaysOut), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<WayOut, bool>>& played) {
                             return std::string(std::get<0>(played.param).name) +
                                    (std::get<1>(played.param) ? "InAFrameWithoutAPhysicsStep" : "");
                         });

TEST_F(RescueLostThingsTest, AThingThrownOutOfTheFrontComesHomeTheFrameItLeaves) {
    ball->Rigidbody->SetVelocity(Vector3(0.0f, 3.0f, -12.0f));
    const int frame = FrameOfRescue(false);
    EXPECT_GT(frame, 1) << "it flies a while before it is out";
    EXPECT_EQ(rescue->rescued, 1);
}

// Every free thing of the room is out at once: all are on their way home after the next frame.
// A holder's rescue may free what it held, which then comes home in the same frame too.
void ExpectAllComeHomeInTheNextFrame(RescueLostThingsTest& t) {
    std::vector<const Interactable*> lost;
    for (const Interactable* thing : t.roomThings)
        if (t.rescue->IsLost(*thing)) lost.push_back(thing);
    ASSERT_GT(lost.size(), 1u);
    EXPECT_EQ(t.FrameOfRescue(true), 1);
    for (const Interactable* thing : lost) EXPECT_TRUE(thing->GetBusy()) << thing->gameObject()->name << " stayed out";
    EXPECT_GE(t.rescue->rescued, static_cast<int>(lost.size()));
}

// A move of what the things stand in tells each of them.
TEST_F(RescueLostThingsTest, ThingsMovedWithTheirGroupAllComeHomeAtOnce) {
    platform::Transform* group = layout.rooms[kRoom]->InteractablesGroup;
    group->SetPosition(group->position() + Vector3(0.0f, -20.0f, 0.0f));
    ExpectAllComeHomeInTheNextFrame(*this);
}

// No thing moved, but the box did: everything is looked at again.
TEST_F(RescueLostThingsTest, ThingsLeftOutsideAnEmptiedBoxAllComeHomeAtOnce) {
    rescue->boxMax.y = rescue->boxMin.y;
    ExpectAllComeHomeInTheNextFrame(*this);
}

}  // namespace
