// Carrying an interactable with a finger: when it starts to follow, the receivers under it, the
// release, the carry box, going home, and the finger being handed over or taken away.
#include <cmath>

#include <gtest/gtest.h>

#include "interaction/ChangeTransformOnDrag.h"
#include "interaction/InteractableReceiver.h"
#include "interaction/InteractionScene.h"
#include "interaction/SetVelocityIfOnPlate.h"
#include "platform/time/Time.h"
#include "support/AllocCounter.h"

using namespace interaction_test;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Carries things with simulated fingers and checks what the drag role does to them from the first
// move to the release. A test places a thing, often with receivers behind it at greater depth,
// lets it settle, calls Grab with a number of moves, steps frames and calls Release. Results are
// read from the drag's flag, move count and receiver list, from the body's velocity and gravity,
// and from the shared calls list in which receivers log their exits and offers. Tests that loop
// over cases destroy their objects and step a frame before the next case. The move count matters
// throughout: following starts at the second move, and a toss needs five.
class DragAndDropTest : public InteractionScene {};

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

TEST_F(DragAndDropTest, TheObjectFollowsOnlyFromTheSecondMoveAndIsHoveredEveryFrameAfter) {
    Thing cup = MakeThing("Cup", kHome);
    RecordingReceiver* shelf = MakeReceiver("Shelf", 5.0f);
    Settle();
    const Vector3 rest = cup.position();

    // One move is enough to start the drag, with its sound and gravity switched off, but not to
    // make the body follow or to hover a receiver.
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
    // Nine frames pass without a move and the count goes from 1 to 10, so hovering is reported
    // once a frame and not once a move.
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
        // The list is shared by both cases, so the entries of the first have to go before the
        // second is compared.
        calls.clear();
        Grab(cup, 3);
        ASSERT_EQ(cup.drag->dragAndDropReceivers.Count(), 2u);
        // Hovering adds to the over counter and leaves this list alone, so the list holds just the
        // exits and offers of the release.
        EXPECT_TRUE(calls.empty());
        Release();
        EXPECT_EQ(calls, c.calls) << "near takes: " << c.nearTakes;
        EXPECT_FALSE(cup.drag->IsDragging);
        EXPECT_TRUE(cup.drag->dragAndDropReceivers.Empty());
        // The next case makes receivers in the same places, and leftovers would join its list and
        // break the expected count of two.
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
    // Read after the frame above, in which the far receiver was still being hovered although it
    // had already moved away.
    const int hoveredBefore = far->over;
    world.Move(finger + Vector2(0.0f, 10.0f));
    world.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"Far.Exit"});
    world.Step(5);
    // The count has not grown even in the frame of the move itself, so the exit comes before that
    // frame's hovering.
    EXPECT_EQ(far->over, hoveredBefore) << "no longer hovered once the move has left it";
    // Both receivers were hovered together until the move, so the far one's old count also serves
    // as the mark that the near one must pass.
    EXPECT_GT(near->over, hoveredBefore);

    Release();
    // The far receiver's exit is not repeated at the release, and it gets no offer, because it had
    // left the list by then.
    EXPECT_EQ(calls, (std::vector<std::string>{"Far.Exit", "Near.Exit", "Near.Ended"}));
}

TEST_F(DragAndDropTest, AReceiverDestroyedUnderTheObjectIsForgottenAndTheOthersCarryOn) {
    Thing cup = MakeThing("Cup", kHome);
    RecordingReceiver* near = MakeReceiver("Near", 5.0f);
    RecordingReceiver* far = MakeReceiver("Far", 7.0f, true);
    Settle();
    Grab(cup, 3);
    ASSERT_EQ(cup.drag->dragAndDropReceivers.Count(), 2u);
    // Destruction takes effect at the end of a frame, so the receiver is still in the list when
    // the next step begins.
    platform::Object::Destroy(near->gameObject());
    const int hovered = far->over;
    world.Step(3);  // gone at the end of the first of these frames, with no finger move since
    // One hover for each of the three frames: losing a neighbour from the list does not make the
    // other miss a turn.
    EXPECT_EQ(far->over, hovered + 3);
    EXPECT_EQ(cup.drag->dragAndDropReceivers.Count(), 1u);
    Release();
    EXPECT_EQ(calls, (std::vector<std::string>{"Far.Exit", "Far.Ended"}));
    EXPECT_FALSE(cup.drag->IsDragging);
}

TEST_F(DragAndDropTest, AShortDragDropsStraightDownAndALongerOneTossesWithFivePercent) {
    const struct {
        int moves;
        // The part of the carrying velocity that is kept in x and z. The step lies between four
        // and five moves: with 2.0 along x, a release after four leaves 0 and one after five
        // leaves 0.1.
        float share;
    } cases[] = {{2, 0.0f}, {4, 0.0f}, {5, 0.05f}, {9, 0.05f}};
    for (const auto& c : cases) {
        Thing cup = MakeThing("Cup", kHome);
        Settle();
        Grab(cup, c.moves, {12.0f, 14.0f});
        // Read before the release, which replaces this velocity.
        const Vector3 carried = cup.body->velocity();
        // At almost no speed, a share of zero and one of five percent would look alike, so the
        // carry must really be moving.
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
        // Room 3 puts the camera at x 28.5, so the right-hand wall of the box is expected at 33.0
        // there, against 14.0 in room 1.
        const float cameraX = static_cast<float>(c.room) * 9.5f;
        // Has to happen before the grab, because the box is laid out around the camera at that
        // moment.
        camera->transform()->SetLocalPosition({cameraX, kCameraPose.y, kCameraPose.z});
        Thing cup = MakeThing("Cup", {cameraX, kHome.y, kHome.z});
        Settle();
        const Vector2 start = Grab(cup, 2);
        for (int i = 1; i <= 10; ++i) {
            // Moves in ten equal parts from the grab point, and the tenth lands exactly on the
            // target.
            world.Move(start + (c.finger - start) * (static_cast<float>(i) / 10.0f));
            world.Step();
        }
        // The body is driven by velocity and needs time to reach the wall of the box after the
        // finger has stopped.
        world.StepSeconds(1.0f);
        const Vector3 p = cup.position();
        switch (c.axis) {
            case X: EXPECT_NEAR(p.x - cameraX, c.offset, 0.02f) << c.name; break;
            case Y: EXPECT_NEAR(p.y, c.offset, 0.02f) << c.name; break;
            // Depth is measured from the camera's constant pose, which the loop changes in x
            // alone.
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
    // The table top will be at height 1.0, so the object must hang well above it before the table
    // is slid in.
    ASSERT_GT(carried.y, 1.5f);
    table->transform()->SetPosition({carried.x, 0.5f, carried.z});  // slide the table under it
    Release();
    EXPECT_EQ(PlayingSfx(&dropClip), 1);
    Settle(2.0f);
    EXPECT_NEAR(cup.position().y, 1.0f + kSide * 0.5f, 0.02f) << "resting on the table top";
    // Six moves are enough for a toss, so a little sideways travel is allowed for.
    EXPECT_NEAR(cup.position().x, carried.x, 0.2f);
    EXPECT_LT(Length(cup.body->velocity()), 0.01f);
}

TEST_F(DragAndDropTest, AnObjectSentHomeJumpsBackInFourTenthsAndCannotBeGrabbedOnTheWay) {
    Thing cup = MakeThing("Cup", kHome, [](Thing& t) { t.drag->BackToStartingPositionWhenReleased = true; });
    Settle();
    // Taken after settling and asked of the drag role itself, since this is the point that the
    // jump aims for.
    const Vector3 home = cup.drag->GetInitialPosition();
    Grab(cup, 6, {10.0f, 20.0f});
    world.StepSeconds(0.5f);
    ASSERT_GT(Length(cup.position() - home), 0.5f);
    Release();
    // The jump is timed from here. The second grab below uses up frames of its own, so the end is
    // found by stepping until the object is no longer busy.
    const float released = platform::Time::time();
    EXPECT_TRUE(cup.interactable->GetBusy());
    EXPECT_FALSE(cup.body->useGravity());

    world.StepSeconds(0.2f);
    EXPECT_GT(Length(cup.position() - home), 0.05f) << "still on the way";
    // Aims at where the object is in mid-jump, with enough moves to carry a free one.
    Grab(cup, 3);
    EXPECT_FALSE(cup.drag->IsDragging) << "busy while jumping";
    Release();

    while (cup.interactable->GetBusy() && platform::Time::time() - released < 1.0f) world.Step();
    // The end can be noticed only at a frame boundary, hence a tolerance of one and a half frames.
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
    // The layer, the sound and the position are checked as well as the flag, so that a pick-up
    // begun and then abandoned would also show.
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
        // The case before may have left the game in the title or paused, and the grab below needs
        // a state that lets a drag go on.
        manager->SetGameState(GameState::Playing);
        Thing cup = MakeThing("Cup", kHome);
        RecordingReceiver* shelf = MakeReceiver("Shelf", 5.0f);
        Settle();
        calls.clear();
        const Vector2 finger = Grab(cup, 3);
        manager->SetGameState(c.state);
        // Checked without stepping a frame, so the drop must happen inside the state change
        // itself.
        EXPECT_EQ(cup.drag->IsDragging, !c.drops) << GameStateName(c.state);
        EXPECT_EQ(cup.body->useGravity(), c.drops) << GameStateName(c.state);
        const std::vector<std::string> offered{"Shelf.Exit", "Shelf.Ended"};
        // A forced drop goes through the same exit and offer as a lifted finger, so a receiver
        // underneath can still take the object.
        EXPECT_EQ(calls, c.drops ? offered : std::vector<std::string>()) << GameStateName(c.state);

        // The finger is still down; its further moves must not pick the dropped object up again.
        world.Move(finger + Vector2(0.0f, 30.0f));
        world.Step(3);
        // Three moves came from the grab. The fourth is counted if the object is still held, so a
        // dropped one stays at 3.
        EXPECT_EQ(cup.drag->frameCount, c.drops ? 3 : 4) << GameStateName(c.state);
        EXPECT_EQ(cup.drag->dragAndDropReceivers.Empty(), c.drops) << GameStateName(c.state);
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
    // Finger 1 is the one that Grab pressed. The handover needs its live pointer data, not just
    // its position.
    platform::PointerEventData* pointer = platform::EventSystem::Of(world.engine()).GetPointer(1);
    ASSERT_NE(pointer, nullptr);

    // The call does both halves at once: the pile's drag ends and its gravity returns, and the
    // apple's drag begins with a count of its own from zero.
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
    // Eight moves give exactly eight, so the two that were spent on the pile are not carried over.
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
    // Each finger has its own id, and the moves and releases below name it, so the two drags can
    // be told apart.
    world.Press(a, 1);
    world.Press(b, 2);
    world.Step();
    for (int i = 0; i < 10; ++i) {
        // Over ten moves the fingers go 120 pixels apart from their starts to either side and 100
        // up.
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
    // Moved after the first finger is gone, to show that the second drag is still following and
    // not just flagged as held.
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
    // Twenty moves before counting starts, so that the drag is well under way and both receivers
    // are in its list.
    Vector2 finger = Grab(cup, 20, {1.0f, 2.0f});
    ASSERT_EQ(cup.drag->dragAndDropReceivers.Count(), 2u);
    testing_support::AllocationScope scope;
    for (int i = 0; i < 3000; ++i) {
        // Swings 50 pixels right and back every 200 frames, so the finger ends where it began and
        // both receivers stay under it.
        finger += Vector2(i % 200 < 100 ? 0.5f : -0.5f, 0.0f);
        world.Move(finger);
        world.Step();
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(cup.drag->dragAndDropReceivers.Count(), 2u);
}

namespace {
// Keeps what it is given and switches its gravity off, as a plate does.
class Plate : public RecordingReceiver {
public:
    // Returning true marks the object as taken, which ends the offer to receivers farther away.
    bool OnDragEndedOverThis(Interactable* interactable) override {
        interactable->Rigidbody->SetUseGravity(false);
        return true;
    }
};
}  // namespace

TEST_F(DragAndDropTest, AnObjectKeptWithItsGravityOffDoesNotDriftWithItsToss) {
    for (const bool onPlate : {true, false}) {
        // The component is there in both passes, so the plate is what makes the difference.
        Thing cup = MakeThing("Cup", kHome, [](Thing& t) { t.root->AddComponent<SetVelocityIfOnPlate>(); });
        Plate* plate = onPlate ? MakeReceiver<Plate>("Plate", 5.0f) : nullptr;
        Settle();
        // Eight moves are past the five that a toss needs, so there is a velocity to be cancelled.
        Grab(cup, 8, {12.0f, 14.0f});
        Release();
        // Comparing the two truth values tests both directions: on the plate the speed must be
        // below 1e-4, and off it the toss must still be there.
        EXPECT_EQ(Length(cup.body->velocity()) < 1e-4f, onPlate) << onPlate;
        platform::Object::Destroy(cup.root);
        if (plate) platform::Object::Destroy(plate->gameObject());
        world.Step();
    }
}

TEST_F(DragAndDropTest, CarryingSwapsTheObjectsPhysicsAndTheReleaseRestoresIt) {
    // These clips are declared before the cup because its drag role is given their addresses.
    platform::AudioClip pickUp = TestClip("pickUp");
    platform::AudioClip putDown = TestClip("putDown");
    GameObject* hatch = world.Create("Hatch");  // a receiver of its own, off while carried
    Thing cup = MakeThing("Cup", kHome, [&](Thing& t) {
        // Turned by 30 degrees, the forward x is sin 30, or 0.5. That passes the check above 0.4
        // below and makes the later turn to 0 visible.
        t.root->transform()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
        platform::PhysicMaterial resting;
        resting.dynamicFriction = 0.9f;
        t.surface->SetMaterial(resting);
        t.drag->DraggingMaterial.dynamicFriction = 0.05f;
        t.drag->ReceiverToDeactivateOnDrag = hatch;
        t.drag->OnDragClip = &pickUp;
        t.drag->OnDropClip = &putDown;
    });
    Settle();
    ASSERT_GT(std::abs(cup.root->transform()->forward().x), 0.4f);

    // A single move does not yet make the body follow, but the whole swap of material, collider,
    // gravity and facing has to be done by then.
    Grab(cup, 1);
    ASSERT_TRUE(cup.drag->IsDragging);
    EXPECT_FLOAT_EQ(cup.surface->material().dynamicFriction, 0.05f);
    EXPECT_FALSE(cup.between->enabled());
    EXPECT_FALSE(cup.body->useGravity());
    EXPECT_NEAR(cup.root->transform()->forward().x, 0.0f, 1e-3f) << "turned to face like the camera";
    EXPECT_FALSE(hatch->activeSelf());
    EXPECT_EQ(PlayingSfx(&pickUp), 1);
    // The object's own clip replaces the shared one and is not played on top of it.
    EXPECT_EQ(PlayingSfx(&dragClip), 0);

    Release();
    EXPECT_FLOAT_EQ(cup.surface->material().dynamicFriction, 0.9f);
    EXPECT_TRUE(cup.between->enabled());
    EXPECT_TRUE(cup.body->useGravity());
    EXPECT_TRUE(hatch->activeSelf());
    EXPECT_EQ(PlayingSfx(&putDown), 1);
    EXPECT_EQ(PlayingSfx(&dropClip), 0);
}

TEST_F(DragAndDropTest, AnObjectReleasedAgainstAnotherIsPushedTowardsTheCamera) {
    // The pass without contact is the control: its z velocity must stay within 1e-4 of zero, so
    // the push in the other pass comes from the overlap flag.
    for (const bool touching : {true, false}) {
        Thing cup = MakeThing("Cup", kHome);
        Settle();
        Grab(cup, 3);
        world.StepSeconds(0.3f);  // lifted clear of the floor
        // The neighbour itself is not needed: the release only reads the overlap flag.
        cup.trigger->IsTouchingOtherInteractableTrigger = touching;
        Release();  // a short drag: the release velocity is zero, so only the push moves it
        world.Step();  // the force acts in the physics step after the release
        // The camera looks along positive z, so a push towards it shows as a negative value.
        const float push = cup.body->velocity().z;
        if (touching)
            EXPECT_LT(push, -0.005f) << "away from the scene, towards the camera";
        else
            EXPECT_NEAR(push, 0.0f, 1e-4f);
        platform::Object::Destroy(cup.root);
        world.Step();
    }
}

namespace {
// Takes what it is given and starts animating it, as a character eating does.
class Mouth : public RecordingReceiver {
public:
    bool OnDragEndedOverThis(Interactable* interactable) override {
        // Unlike the plate, this taker leaves gravity alone and makes the object busy during the
        // release.
        interactable->SetBusy(true);
        return true;
    }
};
}  // namespace

TEST_F(DragAndDropTest, APosedLookTakesItsCarryPoseAndItsRestPoseUnlessATakerAnimatesIt) {
    const Vector3 carryScale{1.5f};
    const Vector3 restScale{0.8f};
    // Both blocks below need a fresh pan with the same poses, one released over nothing and one
    // over a taker.
    auto make = [&] {
        return MakeThing("Pan", kHome, [&](Thing& t) {
            // Off centre on purpose, so that the check for the look being centred while carried
            // has something to detect.
            t.view->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
            auto* pose = t.root->AddComponent<ChangeTransformOnDrag>();
            pose->ScaleOnStartDrag = carryScale;
            pose->RotationOnStartDrag = {0.0f, 0.0f, 20.0f};
            pose->ScaleOnEndDrag = restScale;
        });
    };
    {
        Thing pan = make();
        Settle();
        Grab(pan, 3);
        world.StepSeconds(0.3f);
        platform::Transform* view = pan.view->transform();
        EXPECT_LT(Length(view->localScale() - carryScale), 1e-4f);
        EXPECT_NEAR(view->localEulerAngles().z, 20.0f, 0.01f);
        EXPECT_LT(Length(view->localPosition()), 1e-4f) << "the look is centred on its root";

        Release();
        // With no taker the release gives the body a speed of 2 along z, away from the camera.
        // Three moves are too few for a toss, so none of this comes from the carry.
        EXPECT_NEAR(pan.body->velocity().z, 2.0f, 0.05f) << "nudged into the room";
        world.StepSeconds(0.3f);
        EXPECT_LT(Length(view->localScale() - restScale), 1e-4f);
        EXPECT_NEAR(view->localEulerAngles().z, 0.0f, 0.01f);
        platform::Object::Destroy(pan.root);
        world.Step();
    }
    {
        Thing pan = make();
        MakeReceiver<Mouth>("Mouth", 5.0f);
        Settle();
        Grab(pan, 3);  // the carry pose is still on its way
        const Vector3 halfway = pan.view->transform()->localScale();
        // The scale runs from 1 to 1.5, and these bounds make sure the release interrupts the
        // change midway.
        ASSERT_GT(halfway.x, 1.05f);
        ASSERT_LT(halfway.x, 1.45f);
        Release();
        // Read right after the release. If the carry change ran on it would head for 1.5, and if
        // the rest pose started it would head for 0.8.
        const Vector3 taken = pan.view->transform()->localScale();
        world.StepSeconds(0.3f);
        // Exact equality is meant here: after the release nothing may write the scale again.
        EXPECT_EQ(pan.view->transform()->localScale(), taken) << "the taker owns the look now";
        EXPECT_NEAR(pan.body->velocity().z, 0.0f, 1e-3f) << "no nudge for a taken object";
    }
}

TEST_F(DragAndDropTest, GoingHomeRestoresTheLooksOwnPoseAndHopsByTheDepthItComesBack) {
    // The look returns to its recorded rotation even when respawns report zero instead.
    Thing cup = MakeThing("Cup", kHome, [](Thing& t) {
        t.view->transform()->SetLocalScale(Vector3(2.0f));
        t.view->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        t.root->AddComponent<ChangeTransformOnDrag>();  // carried at unit scale, unturned
        t.drag->BackToStartingPositionWhenReleased = true;
        t.drag->OverwriteInitialRotation = true;
    });
    Settle();
    Grab(cup, 6);
    world.StepSeconds(0.3f);
    ASSERT_LT(Length(cup.view->transform()->localScale() - Vector3(1.0f)), 1e-4f);
    Release();
    world.StepSeconds(0.3f);
    EXPECT_LT(Length(cup.view->transform()->localScale() - Vector3(2.0f)), 1e-4f);
    EXPECT_NEAR(cup.view->transform()->localEulerAngles().z, 30.0f, 0.01f);
    // The look is back after 0.3 s but the jump home takes 0.4 s, so the object is given time to
    // land before it is placed by hand below.
    world.StepSeconds(0.2f);

    // The hop is a fifth of the depth travelled: up when coming from nearer the camera, a dip
    // when coming back towards it.
    const struct {
        float fromZ;
        float hop;
    } cases[] = {{-2.5f, 0.5f}, {2.5f, -0.5f}};
    for (const auto& c : cases) {
        const Vector3 from{kHome.x, 2.25f, c.fromZ};
        cup.root->transform()->SetPosition(from);
        // Called directly, without a finger, so that the starting depth is exactly the one in the
        // table.
        cup.drag->ReturnToStartingPosition();
        world.StepSeconds(0.2f);
        const Vector3 home = cup.drag->GetInitialPosition();
        // Height above the straight line from where it started, at the share of the way done.
        const float done = (cup.position().z - from.z) / (home.z - from.z);
        // Near either end the arc is almost flat and would prove little, so the sample must fall
        // well inside the way.
        ASSERT_GT(done, 0.3f) << c.fromZ;
        ASSERT_LT(done, 0.95f) << c.fromZ;
        const float straight = from.y + (home.y - from.y) * done;
        // The arc is a parabola that is zero at both ends and reaches the full hop halfway. With a
        // hop of 0.5, a share of 0.5 gives 0.5 * 4 * 0.5 * 0.5 = 0.5, and a share of 0.8 gives
        // 0.32.
        EXPECT_NEAR(cup.position().y - straight, c.hop * 4.0f * done * (1.0f - done), 0.02f) << c.fromZ;
        world.StepSeconds(0.3f);
        EXPECT_LT(Length(cup.position() - home), 5e-3f) << c.fromZ;
    }
}

TEST_F(DragAndDropTest, AnObjectThatIsItselfAReceiverSwitchesItOffWhileCarried) {
    // The object's own receiver must come back whether the counter refuses the tray or takes it.
    for (const bool taken : {false, true}) {
        GameObject* inside = nullptr;
        Thing tray = MakeThing("Tray", kHome, [&](Thing& t) {
            // A child of the tray, so destroying the tray at the end of the pass removes it too.
            inside = world.Create("TrayReceiver", t.root->transform());
            t.root->AddComponent<InteractableReceiver>()->Receiver = inside;
        });
        RecordingReceiver* counter = MakeReceiver("Counter", 5.0f, taken);
        Settle();
        Grab(tray, 3);
        EXPECT_FALSE(inside->activeSelf()) << taken;
        Release();
        EXPECT_TRUE(inside->activeSelf()) << taken;
        for (auto* go : {tray.root, counter->gameObject()}) platform::Object::Destroy(go);
        world.Step();
    }
}

// The drag role stays out of the frame's Update walk while nothing is carried; setting the flag
// by hand, as receivers and checks do, brings it back in time for the next frame's follow.
TEST_F(DragAndDropTest, AFlagSetByHandAfterADragMakesTheObjectFollowAgainAtTheNextFrame) {
    Thing cup = MakeThing("Cup", kHome);
    Settle();
    Grab(cup, 3);
    Release();
    // Lets the object come to rest, so that any speed seen after the flag is set comes from
    // following.
    Settle();
    // The kept count is already past the second move, so following can resume without a new one.
    ASSERT_EQ(cup.drag->frameCount, 3) << "the moves of the last drag are kept";
    ASSERT_LT(Length(cup.body->velocity()), 1e-3f);
    cup.drag->IsDragging = true;
    world.Step();
    EXPECT_GT(Length(cup.body->velocity()), 0.1f) << "follows the finger's last point";
    // No finger is down to end this drag, so the flag is cleared by hand as it was set.
    cup.drag->IsDragging = false;
}
