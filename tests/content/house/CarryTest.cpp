// Carrying things through the real house on phone, tablet and very wide screens: a held thing
// stays under the finger (at the gesture point just above the fingertip) all over the room, and
// let go over a table, a counter, a shelf, a bed or the rug it comes to rest there.
#include <cmath>
#include <string>
#include <vector>

#include "HouseFixture.h"
#include "content/house/Toolkit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/camera/Screen.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace house_testing;
using platform::Vector2;
using platform::Vector3;

struct ScreenCase {
    const char* name;
    int width;
    int height;
    float fieldOfView;  // what the house camera ends up with on this screen
};

const ScreenCase kScreens[] = {
    {"Phone16x9", 1280, 720, 40.0f},
    {"Tablet4x3", 1024, 768, 40.0f},
    {"Wide21x9", 2520, 1080, 35.0f},
};

constexpr float kGestureLift = 0.06f;      // of the screen height: the thing rides above the fingertip
constexpr float kUnderFingerPixels = 12.0f;  // at 720 lines; scaled with the screen height
constexpr float kHold = 1.5f;              // seconds the finger rests before the thing is measured
constexpr float kHeldNear = 0.2f;          // units between where a thing is held and where it is meant to be

// Where the held thing is taken, room-local on the carry height: the front of the room just
// behind its cut edge, the middle, and in front of the back furniture; left, centre and right.
const Vector2 kGrid[] = {{-2.0f, -2.5f}, {0.0f, -2.5f}, {2.0f, -2.5f},  {3.0f, 0.0f},  {0.0f, 0.0f},
                         {-3.0f, 0.0f},  {-2.0f, 2.3f}, {0.0f, 2.3f},   {2.0f, 2.3f}};

// One thing in each room, starting out in the open.
const char* const kCarriedInRoom[] = {"Apple", "OrangeCup", "YellowBlock", "Shoes", "StoryBook", "Towel", "Carrot"};

struct RestingCase {
    const char* name;
    int room;
    const char* thing;
    Vector2 over;         // room-local x, z let go over
    const char* support;  // the solid it must come to rest on
};

const RestingCase kResting[] = {
    {"TheCupIsSetDownOnTheRug", 1, "OrangeCup", {0.9f, -0.9f}, "FloorSolid"},
    {"TheRemoteGoesFromTheStandToTheCoffeeTable", 1, "RemoteControl", {0.5f, -0.25f}, "CoffeeTableSolid"},
    {"TheRemoteComesBackOntoTheTvStand", 1, "RemoteControl", {0.6f, 2.7f}, "TvStandSolid"},
    {"ThePearSlidAlongTheCounterStaysOnIt", 0, "Pear", {-2.0f, 2.55f}, "SinkSolid"},
    {"TheBiscuitGoesFromTheTableToTheFloorInFront", 0, "Biscuit0", {0.5f, -1.8f}, "FloorSolid"},
    {"TheBlockGoesOnTheMiddleShelfOfThePlayShelves", 2, "YellowBlock", {2.95f, 2.55f}, "PlayShelvesBoard2"},
    {"TheShoesGoOnTheCloset", 3, "Shoes", {3.95f, 2.65f}, "ClosetSolid"},
    {"TheStoryBookGoesOnTheRug", 4, "StoryBook", {-0.2f, -0.4f}, "FloorSolid"},
    {"TheTowelGoesOnTheWashingMachine", 5, "Towel", {-1.45f, 2.05f}, "WashingMachineSolid"},
    {"TheCarrotGoesOnTheVegetableBedAtTheFront", 6, "Carrot", {0.2f, -2.3f}, "VegetableBedSolid"},
};

class CarryTest : public HouseFixture, public testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        platform::Screen::SetResolution(GetParam().width, GetParam().height);
        BuildAndLoad();
    }

    float Height() const { return static_cast<float>(platform::Screen::height()); }
    float Tolerance() const { return kUnderFingerPixels * Height() / 720.0f; }

    // Where a thing carried over room-local (x, z) of room n is, at the house's carry height.
    static Vector3 CarriedOver(int n, Vector2 over) {
        return {static_cast<float>(n) * kRoomSpacing + over.x, content::kCarryHeight, over.y};
    }
    Vector2 GestureOver(int n, Vector2 over) const { return world.ScreenPointOf(CarriedOver(n, over)); }

    // Puts a finger on the thing and lifts it.
    void PickUp(Interactable* thing) {
        finger = world.ScreenPointOf(thing->TouchCollider->worldCenter());
        world.Press(finger);
        world.Step();
    }

    // Moves the finger in even steps so that its gesture point ends at `gesture`, then rests.
    void MoveGestureTo(Vector2 gesture) {
        const Vector2 to = gesture - Vector2(0.0f, kGestureLift * Height());
        constexpr int kMoves = 24;
        const Vector2 from = finger;
        for (int i = 1; i <= kMoves; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / kMoves);
            world.Move(finger);
            world.Step();
        }
        world.StepSeconds(kHold);
    }

    void LetGo() {
        world.Release();
        world.Step();
        world.StepSeconds(2.5f);
    }

    // The solid right under the thing (skipping the thing itself), or null.
    const platform::Collider* SupportUnder(const Interactable* thing) {
        platform::Physics::SyncTransforms();
        platform::RaycastHit hits[8];
        const int count = platform::Physics::Raycast(thing->transform()->position(), Vector3(0, -1, 0), 3.0f, hits, 8,
                                                     platform::Physics::kAllLayers, false);
        const platform::Collider* nearest = nullptr;
        float best = 1e9f;
        for (int i = 0; i < count; ++i)
            if (hits[i].rigidbody != thing->Rigidbody && hits[i].distance < best) {
                best = hits[i].distance;
                nearest = hits[i].collider;
            }
        return nearest;
    }

    Vector2 finger{0.0f};
};

std::string ScreenName(const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; }

TEST_P(CarryTest, TheCameraHasTheFieldOfViewOfItsScreen) {
    EXPECT_FLOAT_EQ(layout.camera->fieldOfView, GetParam().fieldOfView);
}

TEST_P(CarryTest, EveryRoomShowsItsWholeBackWall) {
    for (int n = 0; n < 7; ++n) {
        ShowRoom(n);
        for (float side : {-1.0f, 1.0f})
            for (float y : {0.0f, content::room::kCeiling}) {
                const Vector3 corner(static_cast<float>(n) * kRoomSpacing + side * content::room::kInnerRight, y,
                                     content::room::kBackWall);
                const Vector2 p = world.ScreenPointOf(corner);
                EXPECT_GE(p.x, 0.0f) << "room " << n << " corner " << side << ", " << y;
                EXPECT_LE(p.x, static_cast<float>(platform::Screen::width())) << "room " << n;
                EXPECT_GE(p.y, 0.0f) << "room " << n;
                EXPECT_LE(p.y, Height()) << "room " << n << " wall top";
            }
    }
}

TEST_P(CarryTest, AHeldThingStaysUnderTheFingerAllOverEveryRoom) {
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE("room " + std::to_string(n));
        ShowRoom(n);
        world.StepSeconds(0.5f);
        Interactable* thing = Thing(kCarriedInRoom[n]);
        ASSERT_NE(thing, nullptr);
        PickUp(thing);
        for (const Vector2& over : kGrid) {
            const Vector2 gesture = GestureOver(n, over);
            MoveGestureTo(gesture);
            ASSERT_TRUE(thing->DragAndDrop->IsDragging);
            const Vector2 seen = world.ScreenPointOf(thing->transform()->position());
            EXPECT_LT(glm::distance(seen, gesture), Tolerance())
                << kCarriedInRoom[n] << " over (" << over.x << ", " << over.y << ") shows at " << seen.x << ", " << seen.y
                << " for a gesture at " << gesture.x << ", " << gesture.y;
            EXPECT_LT(glm::distance(thing->transform()->position(), CarriedOver(n, over)), kHeldNear)
                << kCarriedInRoom[n] << " is not held at the carry height over (" << over.x << ", " << over.y << ")";
        }
        LetGo();
    }
}

TEST_P(CarryTest, AThingLetGoOverAPlaceToPutItComesToRestThere) {
    for (const RestingCase& place : kResting) {
        SCOPED_TRACE(place.name);
        ShowRoom(place.room);
        world.StepSeconds(0.5f);
        Interactable* thing = Thing(place.thing);
        ASSERT_NE(thing, nullptr);
        PickUp(thing);
        const Vector2 gesture = GestureOver(place.room, place.over);
        MoveGestureTo(gesture);
        EXPECT_LT(glm::distance(world.ScreenPointOf(thing->transform()->position()), gesture), Tolerance())
            << "held under the finger";
        EXPECT_LT(glm::distance(thing->transform()->position(), CarriedOver(place.room, place.over)), kHeldNear)
            << "held over the place";
        LetGo();

        const Vector3 p = thing->transform()->position();
        const Vector2 rest(p.x - static_cast<float>(place.room) * kRoomSpacing, p.z);
        EXPECT_LT(glm::distance(rest, place.over), 0.35f) << "rests at " << rest.x << ", " << rest.y;
        EXPECT_LT(glm::length(thing->Rigidbody->velocity()), 0.05f) << "still moving";
        const platform::Collider* support = SupportUnder(thing);
        ASSERT_NE(support, nullptr) << "rests on nothing";
        EXPECT_EQ(support->gameObject()->name, place.support) << "at height " << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CarryTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
