// Nothing in the house is ever lost: things carried, flung and bumped stay in their rooms, and
// a thing that jumped home keeps the gravity it started with. Each case is a reproduction that
// used to lose something, over the real house.
#include <cmath>
#include <string>
#include <vector>

#include "HouseFixture.h"
#include "content/house/Toolkit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Rigidbody.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/GameObject.h"
#include "platform/camera/Screen.h"
#include "rooms/RescueLostThings.h"

namespace {

using namespace house_testing;
using platform::Vector2;
using platform::Vector3;
namespace room = content::room;

int RoomOf(const platform::Component* c) {
    const auto* r = c->gameObject()->GetComponentInParent<RoomController>(true);
    return r ? r->RoomNumber : -1;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Inside the room's walls, above its floor, between its open front and its back wall.
bool InItsRoom(const Interactable& thing) {
    const Vector3 p = thing.transform()->position();
    const float x = p.x - static_cast<float>(RoomOf(&thing)) * kRoomSpacing;
    return Finite(p) && std::abs(x) < room::kHalfWidth && p.y > -0.3f && p.y < room::kCeiling + 0.3f &&
           p.z > room::kFront - 0.3f && p.z < room::kBackWall + room::kBackWallDepth;
}

class LostThingsTest : public HouseFixture {
protected:
    // How many things the rooms have sent home so far.
    int Rescues() const {
        int total = 0;
        for (const RoomController* r : layout.rooms) total += r->GetComponent<RescueLostThings>()->rescued;
        return total;
    }

    Vector2 ScreenOf(const Interactable& thing) { return world.ScreenPointOf(thing.TouchCollider->worldCenter()); }

    // A drag as the script runner plays it: the press, a move every frame for `seconds`, and
    // the release with the last move.
    void ScriptDrag(const Interactable& thing, Vector2 to, float seconds) {
        const Vector2 from = ScreenOf(thing);
        world.Press(from);
        world.Step();
        const int moves = std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
        for (int i = 1; i <= moves; ++i) {
            world.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
            if (i == moves) world.Release();
            world.Step();
        }
    }

    // Steps `seconds` and names every thing of the house that left its room at any frame.
    std::string LostWhile(float seconds) {
        std::string lost;
        const int frames = static_cast<int>(std::ceil(seconds * 60.0f));
        for (int f = 0; f < frames; ++f) {
            world.Step();
            for (const Interactable* thing : layout.draggables) {
                const std::string& name = thing->gameObject()->name;
                if (!InItsRoom(*thing) && lost.find(name + " ") == std::string::npos) {
                    const Vector3 p = thing->transform()->position();
                    lost += name + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                            std::to_string(p.z) + ") ";
                }
            }
        }
        return lost;
    }
};

TEST_F(LostThingsTest, AThingThatJumpedHomeFallsAgainWhenBumped) {
    ShowRoom(1);
    world.StepSeconds(1.0f);
    Interactable* cushion = Thing("Cushion");
    ASSERT_TRUE(cushion->DragAndDrop->BackToStartingPositionWhenReleased);
    const Vector3 home = cushion->transform()->position();
    ScriptDrag(*cushion, ScreenOf(*cushion) + Vector2(-250.0f, -120.0f), 0.5f);
    world.StepSeconds(1.0f);
    ASSERT_FALSE(cushion->GetBusy()) << "landed home";
    EXPECT_TRUE(cushion->Rigidbody->useGravity());

    cushion->Rigidbody->SetVelocity(Vector3(0.0f, 0.5f, -3.0f));  // knocked towards the open front
    EXPECT_EQ(LostWhile(3.0f), "");
    EXPECT_LT(cushion->transform()->position().y, home.y + 0.05f) << "it came down";
    EXPECT_LT(glm::length(cushion->Rigidbody->velocity()), 0.05f) << "and came to rest";
}

// Drags that flung something through a wall of the house as it stands now: held by the walls
// themselves, with no rescue needed.
struct FastDrag {
    int room;
    const char* thing;
    Vector2 to;
    float seconds;
    // The drag may sweep something off the table and over the open front onto the lawn, where
    // the room brings it home: that is play, not the fault (which sent things through walls).
    bool mayKnockOffTheFront = false;
};

class FastDragTest : public LostThingsTest, public ::testing::WithParamInterface<FastDrag> {};

TEST_P(FastDragTest, KeepsEveryThingInItsRoomWithoutARescue) {
    const FastDrag& c = GetParam();
    ShowRoom(c.room);
    world.StepSeconds(1.0f);
    ScriptDrag(*Thing(c.thing), c.to, c.seconds);
    EXPECT_EQ(LostWhile(3.0f), "");
    if (!c.mayKnockOffTheFront) {
        EXPECT_EQ(Rescues(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Reproductions, FastDragTest,
                         ::testing::Values(FastDrag{6, "WateringCan", {2.0f, 360.0f}, 0.10f},  // the seed bag went through the fence
                                           FastDrag{0, "BluePlate", {640.0f, 5.0f}, 0.10f, true},  // the yellow cup left the house
                                           FastDrag{2, "GreenBlock", {640.0f, 5.0f}, 0.10f},  // the red block, into the kitchen
                                           FastDrag{4, "LittleTeddy", {1279.0f, 360.0f}, 0.10f}),  // the baby bottle, into the bathroom
                         [](const ::testing::TestParamInfo<FastDrag>& drag) { return std::string(drag.param.thing); });

// The fastest fling a script can make (five moves, the fewest that toss), past each boundary
// of the room: down through the floor and off the front, sideways into the walls and the
// rooms beyond them. Whatever gets out comes home.
struct Fling {
    int room;
    const char* thing;
    const char* towards;
    Vector2 to;
};

class FlingTest : public LostThingsTest, public ::testing::WithParamInterface<Fling> {};

TEST_P(FlingTest, BringsTheThingBackToItsRoom) {
    const Fling& c = GetParam();
    ShowRoom(c.room);
    world.StepSeconds(1.0f);
    Interactable* thing = Thing(c.thing);
    ScriptDrag(*thing, c.to, 5.0f / 60.0f);
    // Seen after every frame, nothing is ever out of its room: what gets out is home at once.
    EXPECT_EQ(LostWhile(4.0f), "");
    EXPECT_FALSE(thing->GetBusy()) << "free to be picked up again";
}

std::vector<Fling> AllFlings() {
    const struct {
        int room;
        const char* thing;
    } things[] = {{2, "Ball"}, {1, "OrangeCup"}, {0, "Apple"}};
    const struct {
        const char* towards;
        Vector2 to;
    } ways[] = {{"Floor", {640.0f, -4000.0f}}, {"Front", {640.0f, 1.0f}}, {"LeftRoom", {-4000.0f, 200.0f}},
                {"RightRoom", {5000.0f, 200.0f}}};
    std::vector<Fling> all;
    for (const auto& t : things)
        for (const auto& w : ways) all.push_back(Fling{t.room, t.thing, w.towards, w.to});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Boundaries, FlingTest, ::testing::ValuesIn(AllFlings()),
                         [](const ::testing::TestParamInfo<Fling>& fling) {
                             return std::string(fling.param.thing) + "To" + fling.param.towards;
                         });

TEST_F(LostThingsTest, AnAppleRolledOffTheFrontComesHome) {
    ShowRoom(0);
    world.StepSeconds(1.0f);
    Interactable* apple = Thing("Apple");
    ScriptDrag(*apple, {640.0f, 5.0f}, 0.2f);  // it rolled off the front edge and fell for ever
    world.StepSeconds(4.0f);
    EXPECT_TRUE(InItsRoom(*apple)) << apple->transform()->position().y;
    EXPECT_GE(Rescues(), 1);
    EXPECT_FALSE(apple->GetBusy()) << "free again";
    EXPECT_TRUE(apple->Rigidbody->useGravity());
}

TEST_F(LostThingsTest, ThingsLeftAloneAreNeverRescuedAndOnlyFreeThingsAre) {
    world.StepSeconds(3.0f);
    for (const Interactable* thing : layout.draggables) {
        const auto* rescue = layout.rooms[static_cast<std::size_t>(RoomOf(thing))]->GetComponent<RescueLostThings>();
        EXPECT_TRUE(rescue->InBox(thing->transform()->position())) << thing->gameObject()->name;
        EXPECT_FALSE(rescue->IsLost(*thing)) << thing->gameObject()->name;
    }
    EXPECT_EQ(Rescues(), 0);

    // Below the floor: lost when free, not while carried or busy.
    Interactable* ball = Thing("Ball");
    const auto* rescue = layout.rooms[2]->GetComponent<RescueLostThings>();
    ball->transform()->SetPosition(ball->transform()->position() - Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(rescue->IsLost(*ball));
    ball->SetBusy(true);
    EXPECT_FALSE(rescue->IsLost(*ball));
    ball->SetBusy(false);
    ball->DragAndDrop->IsDragging = true;
    EXPECT_FALSE(rescue->IsLost(*ball)) << "the finger holds it";
    ball->DragAndDrop->IsDragging = false;
    ball->transform()->SetPosition(ball->GetInitialPosition());
    ball->Rigidbody->SetVelocity(Vector3(std::nanf(""), 0.0f, 0.0f));
    EXPECT_TRUE(rescue->IsLost(*ball)) << "a velocity that is no number";
    world.StepSeconds(1.5f);
    EXPECT_GE(Rescues(), 1);
    EXPECT_TRUE(Finite(ball->Rigidbody->velocity()));
    EXPECT_TRUE(InItsRoom(*ball));
    EXPECT_FALSE(ball->GetBusy());
}

// A press near a side of the screen, whose ray runs through a side wall, used to pick up the
// things of the next room.
class TouchThroughWallsTest : public LostThingsTest, public ::testing::WithParamInterface<Vector2> {
protected:
    void SetUp() override {
        platform::Screen::SetResolution(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        BuildAndLoad();
    }
    void TearDown() override { platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight); }
};

TEST_P(TouchThroughWallsTest, NoPressReachesTheThingsOfAnotherRoom) {
    platform::EventSystem& events = platform::EventSystem::Of(world.engine());
    std::vector<platform::RaycastResult> hits;
    for (int n = 0; n < 7; ++n) {
        ShowRoom(n);
        std::string reached;
        for (float x = 1.0f; x < GetParam().x; x += 12.0f)
            for (float y = 1.0f; y < GetParam().y; y += 12.0f) {
                platform::PointerEventData press;
                press.position = {x, y};
                hits.clear();
                events.RaycastAll(press, hits);
                if (hits.empty()) continue;
                const auto* thing = hits.front().gameObject->GetComponentInParent<Interactable>(true);
                if (thing && RoomOf(thing) != n && reached.find(thing->gameObject()->name) == std::string::npos)
                    reached += thing->gameObject()->name + " at " + std::to_string(x) + "," + std::to_string(y) + " ";
            }
        EXPECT_EQ(reached, "") << "room " << n;
    }
}

// The camera looks down into the rooms through their unseen lids: those hide nothing, so a
// touch area high on the back wall (a clothes line, a top shelf) takes its press.
TEST_P(TouchThroughWallsTest, ATouchAreaHighOnTheBackWallTakesItsPress) {
    ShowRoom(1);
    platform::GameObject* high = world.Create("HighOnTheWall", layout.rooms[1]->RoomView);
    high->transform()->SetLocalPosition(Vector3(1.0f, content::room::kCeiling - 0.25f, content::room::kBackWall - 0.2f));
    high->AddComponent<platform::BoxTouchArea>()->size = Vector2(0.4f, 0.4f);
    world.Step();
    platform::PointerEventData press;
    press.position = world.ScreenPointOf(high->transform()->position());
    std::vector<platform::RaycastResult> hits;
    platform::EventSystem::Of(world.engine()).RaycastAll(press, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, high);
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchThroughWallsTest, ::testing::Values(Vector2(1280.0f, 720.0f), Vector2(2400.0f, 1080.0f)),
                         [](const ::testing::TestParamInfo<Vector2>& screen) {
                             return std::to_string(static_cast<int>(screen.param.x)) + "x" +
                                    std::to_string(static_cast<int>(screen.param.y));
                         });

}  // namespace

