// Carrying an interactable with a finger: when it starts to follow, the receivers under it, the
// release, the carry box, going home, and the finger being handed over or taken away.
#include <cmath>

#include <gtest/gtest.h>

#include "interaction/InteractionScene.h"
#include "interaction/SetVelocityIfOnPlate.h"
#include "platform/time/Time.h"
#include "support/AllocCounter.h"

using namespace interaction_test;
using platform::Vector2;
using platform::Vector3;

namespace {

class DragAndDropTest : public InteractionScene {};

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

TEST_F(DragAndDropTest, TheObjectFollowsOnlyFromTheSecondMoveAndIsHoveredEveryFrameAfter) {
    Thing cup = MakeThing("Cup", kHome);
    RecordingReceiver* shelf = MakeReceiver("Shelf", 5.0f);
    Settle();
    const Vector3 rest = cup.position();

    Grab(cup, 1);
    ASSERT_TRUE(cup.drag->IsDragging);
    EXPECT_FALSE(cup.body->useGravity());
    EXPECT_EQ(PlayingSfx(&dragClip), 1);
    world.Step(10);  // frames without moves do not count
    EXPECT_EQ(cup.drag->frameCount, 1);
    EXPECT_LT(Length(cup.body->velocity()), 1e-3f);
    EXPECT_LT(Length(cup.position() - rest), 1e-3f);
    EXPECT_EQ(shelf->over, 0);

    world.Move(ScreenOf(cup) + Vector2(0.0f, 40.0f));
    world.Step();
    EXPECT_EQ(shelf->over, 1);
    EXPECT_GT(Length(cup.body->velocity()), 0.1f);
    world.Step(9);
    EXPECT_EQ(shelf->over, 10);
    EXPECT_GT(cup.position().y, rest.y + 0.2f) << "raised towards the finger by physics";
}

TEST_F(DragAndDropTest, ReceiversAreOfferedTheObjectNearestFirstUntilOneTakesIt) {
    const struct {
        bool nearTakes;
        std::vector<std::string> calls;
    } cases[] = {
        {true, {"Near.Exit", "Near.Ended", "Far.Exit"}},
        {false, {"Near.Exit", "Near.Ended", "Far.Exit", "Far.Ended"}},
    };
    for (const auto& c : cases) {
        Thing cup = MakeThing("Cup", kHome);
        RecordingReceiver* far = MakeReceiver("Far", 7.0f);  // made first: order comes from depth
        RecordingReceiver* near = MakeReceiver("Near", 5.0f, c.nearTakes);
        Settle();
        calls.clear();
        Grab(cup, 3);
        ASSERT_EQ(cup.drag->dragAndDropReceivers.size(), 2u);
        EXPECT_TRUE(calls.empty());
        Release();
        EXPECT_EQ(calls, c.calls) << "near takes: " << c.nearTakes;
        EXPECT_FALSE(cup.drag->IsDragging);
        EXPECT_TRUE(cup.drag->dragAndDropReceivers.empty());
        for (auto* go : {cup.root, far->gameObject(), near->gameObject()}) platform::Object::Destroy(go);
        world.Step();
    }
}

TEST_F(DragAndDropTest, AReceiverLeftBehindHearsItsExitAtTheMoveThatLeftIt) {
    Thing cup = MakeThing("Cup", kHome);
    RecordingReceiver* near = MakeReceiver("Near", 5.0f);
    RecordingReceiver* far = MakeReceiver("Far", 7.0f);
    Settle();
    Vector2 finger = Grab(cup, 2);
    ASSERT_TRUE(calls.empty());

    far->transform()->SetPosition({kCameraPose.x, 40.0f, 7.0f});  // out of the ray
    world.Step();
    EXPECT_TRUE(calls.empty()) << "nothing is looked up between moves";
    const int hoveredBefore = far->over;
    world.Move(finger + Vector2(0.0f, 10.0f));
    world.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"Far.Exit"});
    world.Step(5);
    EXPECT_EQ(far->over, hoveredBefore) << "no longer hovered once the move has left it";
    EXPECT_GT(near->over, hoveredBefore);

    Release();
    EXPECT_EQ(calls, (std::vector<std::string>{"Far.Exit", "Near.Exit", "Near.Ended"}));
}

TEST_F(DragAndDropTest, AShortDragDropsStraightDownAndALongerOneTossesWithFivePercent) {
    const struct {
        int moves;
        float share;
    } cases[] = {{2, 0.0f}, {4, 0.0f}, {5, 0.05f}, {9, 0.05f}};
    for (const auto& c : cases) {
        Thing cup = MakeThing("Cup", kHome);
        Settle();
        Grab(cup, c.moves, {12.0f, 14.0f});
        const Vector3 carried = cup.body->velocity();
        ASSERT_GT(Length(carried), 0.5f) << c.moves;
        Release();
        const Vector3 released = cup.body->velocity();
        EXPECT_NEAR(released.x, carried.x * c.share, 0.02f) << c.moves;
        EXPECT_NEAR(released.z, carried.z * c.share, 0.02f) << c.moves;
        EXPECT_TRUE(cup.body->useGravity());
        platform::Object::Destroy(cup.root);
        world.Step();
    }
}

TEST_F(DragAndDropTest, TheCarriedObjectStaysInsideTheBoxInFrontOfTheCamera) {
    // The box: camera x +- 4.5, camera z + 5.7 to + 11.2, height 0.7 to 3.5, X and Z taken from
    // wherever the camera stands when the drag begins.
    enum Axis { X, Y, Z };
    const struct {
        const char* name;
        int room;
        Vector2 finger;  // screen pixels; far off screen pushes the object against the box
        Axis axis;
        float offset;  // expected coordinate relative to the camera (Y absolute)
    } cases[] = {
        {"right", 1, {9000.0f, 360.0f}, X, 4.5f},
        {"left", 1, {-9000.0f, 360.0f}, X, -4.5f},
        {"right in room 3", 3, {9000.0f, 360.0f}, X, 4.5f},
        {"up", 1, {640.0f, 720.0f}, Y, 3.5f},
        {"down", 1, {640.0f, -9000.0f}, Y, 0.7f},
        {"near, sideways", 1, {-90000.0f, 360.0f}, Z, 5.7f},
        {"far, up", 1, {640.0f, 720.0f}, Z, 11.2f},
    };
    for (const auto& c : cases) {
        const float cameraX = static_cast<float>(c.room) * 9.5f;
        camera->transform()->SetLocalPosition({cameraX, kCameraPose.y, kCameraPose.z});
        Thing cup = MakeThing("Cup", {cameraX, kHome.y, kHome.z});
        Settle();
        const Vector2 start = Grab(cup, 2);
        for (int i = 1; i <= 10; ++i) {
            world.Move(start + (c.finger - start) * (static_cast<float>(i) / 10.0f));
            world.Step();
        }
        world.StepSeconds(1.0f);
        const Vector3 p = cup.position();
        switch (c.axis) {
            case X: EXPECT_NEAR(p.x - cameraX, c.offset, 0.02f) << c.name; break;
            case Y: EXPECT_NEAR(p.y, c.offset, 0.02f) << c.name; break;
            case Z: EXPECT_NEAR(p.z - kCameraPose.z, c.offset, 0.02f) << c.name; break;
        }
        Release();
        platform::Object::Destroy(cup.root);
        world.Step();
    }
}

TEST_F(DragAndDropTest, AnObjectDroppedOnNothingFallsOntoWhatIsBelowAndStays) {
    Thing cup = MakeThing("Cup", kHome);
    Settle();
    Grab(cup, 6, {0.0f, 60.0f});
    world.StepSeconds(0.5f);
    const Vector3 carried = cup.position();
    ASSERT_GT(carried.y, 1.5f);
    table->transform()->SetPosition({carried.x, 0.5f, carried.z});  // slide the table under it
    Release();
    EXPECT_EQ(PlayingSfx(&dropClip), 1);
    Settle(2.0f);
    EXPECT_NEAR(cup.position().y, 1.0f + kSide * 0.5f, 0.02f) << "resting on the table top";
    EXPECT_NEAR(cup.position().x, carried.x, 0.2f);
    EXPECT_LT(Length(cup.body->velocity()), 0.01f);
}

TEST_F(DragAndDropTest, AnObjectSentHomeJumpsBackInFourTenthsAndCannotBeGrabbedOnTheWay) {
    Thing cup = MakeThing("Cup", kHome, [](Thing& t) { t.drag->BackToStartingPositionWhenReleased = true; });
    Settle();
    const Vector3 home = cup.drag->GetInitialPosition();
    Grab(cup, 6, {10.0f, 20.0f});
    world.StepSeconds(0.5f);
    ASSERT_GT(Length(cup.position() - home), 0.5f);
    Release();
    const float released = platform::Time::time();
    EXPECT_TRUE(cup.interactable->GetBusy());
    EXPECT_FALSE(cup.body->useGravity());

    world.StepSeconds(0.2f);
    EXPECT_GT(Length(cup.position() - home), 0.05f) << "still on the way";
    Grab(cup, 3);
    EXPECT_FALSE(cup.drag->IsDragging) << "busy while jumping";
    Release();

    while (cup.interactable->GetBusy() && platform::Time::time() - released < 1.0f) world.Step();
    EXPECT_NEAR(platform::Time::time() - released, 0.4f, 1.5f * testing_support::TestWorld::kFrame);
    EXPECT_LT(Length(cup.position() - home), 1e-3f);
    EXPECT_LT(Length(cup.body->velocity()), 1e-3f);
    EXPECT_TRUE(cup.between->enabled());
    Grab(cup, 1);
    EXPECT_TRUE(cup.drag->IsDragging) << "free again once home";
}

TEST_F(DragAndDropTest, ABusyObjectIgnoresTheFinger) {
    Thing cup = MakeThing("Cup", kHome);
    Settle();
    cup.interactable->SetBusy(true);
    const Vector3 rest = cup.position();
    Grab(cup, 6);
    world.Step(10);
    EXPECT_FALSE(cup.drag->IsDragging);
    EXPECT_EQ(cup.view->layer(), 0);
    EXPECT_EQ(PlayingSfx(&dragClip), 0);
    EXPECT_LT(Length(cup.position() - rest), 1e-3f);
}

TEST_F(DragAndDropTest, TheTitleAndAPauseDropWhatIsCarriedButPlayDoesNot) {
    const struct {
        GameState state;
        bool drops;
    } cases[] = {
        {GameState::GameTitle, true},
        {GameState::Paused, true},
        {GameState::Playing, false},
        {GameState::Intro, false},
    };
    for (const auto& c : cases) {
        manager->SetGameState(GameState::Playing);
        Thing cup = MakeThing("Cup", kHome);
        RecordingReceiver* shelf = MakeReceiver("Shelf", 5.0f);
        Settle();
        calls.clear();
        Grab(cup, 3);
        manager->SetGameState(c.state);
        EXPECT_EQ(cup.drag->IsDragging, !c.drops) << GameStateName(c.state);
        EXPECT_EQ(cup.body->useGravity(), c.drops) << GameStateName(c.state);
        const std::vector<std::string> offered{"Shelf.Exit", "Shelf.Ended"};
        EXPECT_EQ(calls, c.drops ? offered : std::vector<std::string>()) << GameStateName(c.state);
        Release();
        for (auto* go : {cup.root, shelf->gameObject()}) platform::Object::Destroy(go);
        world.Step();
    }
}

TEST_F(DragAndDropTest, AHandedOverFingerCarriesTheNewObjectToTheRelease) {
    Thing pile = MakeThing("Pile", kHome);
    Thing apple = MakeThing("Apple", {11.0f, kHome.y, 0.0f});
    Settle();
    const Vector3 appleRest = apple.position();
    Vector2 finger = Grab(pile, 2);
    platform::PointerEventData* pointer = platform::EventSystem::Of(world.engine()).GetPointer(1);
    ASSERT_NE(pointer, nullptr);

    InteractableDragAndDrop::TransferTouch(*pointer, apple.touch);
    EXPECT_FALSE(pile.drag->IsDragging);
    EXPECT_TRUE(pile.body->useGravity());
    EXPECT_TRUE(apple.drag->IsDragging);
    EXPECT_EQ(apple.drag->frameCount, 0);

    for (int i = 0; i < 8; ++i) {
        finger += Vector2(0.0f, 15.0f);
        world.Move(finger);
        world.Step();
    }
    EXPECT_EQ(apple.drag->frameCount, 8);
    EXPECT_GT(apple.position().y, appleRest.y + 0.2f) << "the finger's moves go to the new object";
    Release();
    EXPECT_FALSE(apple.drag->IsDragging) << "the release ends the new object's drag";
    EXPECT_TRUE(apple.body->useGravity());
}

TEST_F(DragAndDropTest, TwoFingersCarryTwoObjectsAtOnce) {
    Thing left = MakeThing("Left", {8.5f, kHome.y, 0.0f});
    Thing right = MakeThing("Right", {10.5f, kHome.y, 0.0f});
    Settle();
    Vector2 a = ScreenOf(left);
    Vector2 b = ScreenOf(right);
    world.Press(a, 1);
    world.Press(b, 2);
    world.Step();
    for (int i = 0; i < 10; ++i) {
        a += Vector2(-12.0f, 10.0f);
        b += Vector2(12.0f, 10.0f);
        world.Move(a, 1);
        world.Move(b, 2);
        world.Step();
    }
    world.StepSeconds(0.5f);
    EXPECT_TRUE(left.drag->IsDragging);
    EXPECT_TRUE(right.drag->IsDragging);
    EXPECT_LT(left.position().x, 8.0f);
    EXPECT_GT(right.position().x, 11.0f);

    Release(1);
    EXPECT_FALSE(left.drag->IsDragging);
    EXPECT_TRUE(right.drag->IsDragging) << "the other finger still holds its object";
    const float rightX = right.position().x;
    b += Vector2(30.0f, 0.0f);
    world.Move(b, 2);
    world.StepSeconds(0.5f);
    EXPECT_GT(right.position().x, rightX + 0.1f);
    Release(2);
}

TEST_F(DragAndDropTest, ALongDragAllocatesNothing) {
    Thing cup = MakeThing("Cup", kHome);
    MakeReceiver("Near", 5.0f);
    MakeReceiver("Far", 7.0f);
    Settle();
    Vector2 finger = Grab(cup, 20, {1.0f, 2.0f});
    ASSERT_EQ(cup.drag->dragAndDropReceivers.size(), 2u);
    testing_support::AllocationScope scope;
    for (int i = 0; i < 3000; ++i) {
        finger += Vector2(i % 200 < 100 ? 0.5f : -0.5f, 0.0f);
        world.Move(finger);
        world.Step();
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(cup.drag->dragAndDropReceivers.size(), 2u);
}

namespace {
// Keeps what it is given and switches its gravity off, as a plate does.
class Plate : public RecordingReceiver {
public:
    bool OnDragEndedOverThis(Interactable* interactable) override {
        interactable->Rigidbody->SetUseGravity(false);
        return true;
    }
};
}  // namespace

TEST_F(DragAndDropTest, AnObjectKeptWithItsGravityOffDoesNotDriftWithItsToss) {
    for (const bool onPlate : {true, false}) {
        Thing cup = MakeThing("Cup", kHome, [](Thing& t) { t.root->AddComponent<SetVelocityIfOnPlate>(); });
        Plate* plate = onPlate ? MakeReceiver<Plate>("Plate", 5.0f) : nullptr;
        Settle();
        Grab(cup, 8, {12.0f, 14.0f});
        Release();
        EXPECT_EQ(Length(cup.body->velocity()) < 1e-4f, onPlate) << onPlate;
        platform::Object::Destroy(cup.root);
        if (plate) platform::Object::Destroy(plate->gameObject());
        world.Step();
    }
}
