// The interactable entity: its look lifted over the house while carried, used-up objects that
// die and grow back, the overlap flag, and objects that float until they are touched.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/RoomController.h"
#include "interaction/InteractionScene.h"
#include "interaction/KeepRotation.h"
#include "interaction/UseGravityOnCollision.h"

using namespace interaction_test;
using platform::GameObject;
using platform::Vector3;

namespace {

class InteractableTest : public InteractionScene {
protected:
    // An interactable held inside another's look (a plush in an arm, a hat on a head): no body
    // of its own, a view on its own layer with a part below it.
    Interactable* Held(const std::string& name, GameObject* holderView, int layer) {
        // The root stays inactive until its View is assigned, so the interactable is never active
        // without a view. The view and its part share a layer of their own, which lets a test see
        // whether that layer comes back after a carry.
        GameObject* root = world.Create(name, holderView->transform());
        root->SetActive(false);
        auto* held = root->AddComponent<Interactable>();
        GameObject* view = world.Create(name + "View", root->transform());
        view->SetLayer(layer);
        world.Create(name + "Part", view->transform())->SetLayer(layer);
        held->View = view;
        root->SetActive(true);
        return held;
    }
};

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

// Layers 3, 5 and 7 mark the father, the plush and the hat. After the release each part must show
// its own number again, so putting one common layer back on the whole tree would fail for the
// plush and the hat.
TEST_F(InteractableTest, CarryingPutsTheWholeLookOnTopAndTheReleaseGivesEachPartItsOwnLayerBack) {
    GameObject* body = nullptr;
    Interactable* plush = nullptr;
    Interactable* hat = nullptr;
    Thing father = MakeThing("Father", kHome, [&](Thing& t) {
        t.view->SetLayer(3);
        body = world.Create("Body", t.view->transform());
        body->SetLayer(3);
        GameObject* hand = world.Create("Hand", body->transform());
        hand->SetLayer(3);
        plush = Held("Plush", hand, 5);
        hat = Held("Hat", t.view, 7);
    });
    Settle();

    Grab(father, 1);
    ASSERT_TRUE(father.drag->IsDragging);
    for (GameObject* part : {father.view, body, body->ChildObject(0), plush->View, plush->View->ChildObject(0),
                             hat->View, hat->View->ChildObject(0)})
        EXPECT_EQ(part->layer(), Interactable::kOnTopLayer) << part->name;
    EXPECT_EQ(plush->gameObject()->layer(), 0) << "a held object's own root is walked through, not set";

    Release();
    const struct {
        GameObject* part;
        int layer;
    } expected[] = {{father.view, 3},  {body, 3},
                    {plush->View, 5},  {plush->View->ChildObject(0), 5},
                    {hat->View, 7},    {hat->View->ChildObject(0), 7}};
    for (const auto& e : expected) EXPECT_EQ(e.part->layer(), e.layer) << e.part->name;
}

// The view starts at scale 2 and comes back at 1, because this respawn grows it to unit scale;
// RespawnImmediately, tested further down, restores the initial scale instead. The velocity is set
// just before the death so that the stop has something to undo.
TEST_F(InteractableTest, AnObjectThatDiesAndRespawnsComesBackHomeAtUnitScale) {
    Thing apple = MakeThing("Apple", kHome, [](Thing& t) { t.view->transform()->SetLocalScale(Vector3(2.0f)); });
    Settle();
    apple.root->transform()->SetPosition({12.0f, 1.0f, 1.0f});  // eaten somewhere else
    world.Step();
    apple.body->SetVelocity({1.0f, 2.0f, 3.0f});

    apple.interactable->DieAndRespawn();
    EXPECT_LT(Length(apple.body->velocity()), 1e-4f) << "stopped where it died";
    EXPECT_TRUE(apple.root->activeSelf());
    EXPECT_TRUE(apple.interactable->GetBusy());
    EXPECT_TRUE(apple.body->isKinematic());
    EXPECT_TRUE(apple.surface->isTrigger());
    world.StepSeconds(0.2f);
    EXPECT_LT(apple.view->transform()->localScale().x, 0.45f) << "shrunk away";

    // The grow starts after up to half a second and lasts half a second.
    world.StepSeconds(1.1f);
    // By now 1.3 s have passed since the death, while the grow needs at most 0.5 s of delay plus
    // 0.5 s of growth, so it has finished whatever delay was drawn.
    EXPECT_EQ(apple.view->transform()->localScale(), Vector3(1.0f));
    EXPECT_TRUE(apple.view->activeSelf());
    EXPECT_LT(Length(apple.position() - kHome), 1e-3f);
    EXPECT_FALSE(apple.interactable->GetBusy());
    EXPECT_FALSE(apple.body->isKinematic());
    EXPECT_TRUE(apple.body->useGravity());
    EXPECT_FALSE(apple.surface->isTrigger());
}

TEST_F(InteractableTest, AThingLeftInAnotherRoomRespawnsIntoItsOwnRoom) {
    // Two rooms, each with its list of things; the ball starts in the first one.
    RoomController* rooms[2] = {};
    for (int k = 0; k < 2; ++k) {
        GameObject* roomObject = world.Create("Room" + std::to_string(k));
        rooms[k] = roomObject->AddComponent<RoomController>();
        rooms[k]->InteractablesGroup = world.Create("Interactables", roomObject->transform())->transform();
    }
    // The parent is set in the set-up callback because this is the room the respawn has to return
    // to. The later move into the second room must not replace it as home.
    Thing ball = MakeThing("Ball", kHome, [&](Thing& t) { t.root->transform()->SetParent(rooms[0]->InteractablesGroup, true); });
    Settle();
    // Worn into the second room and left there, then used up.
    ball.root->transform()->SetParent(rooms[1]->InteractablesGroup, true);
    ball.interactable->RespawnImmediately();
    EXPECT_EQ(ball.root->transform()->parent(), rooms[0]->InteractablesGroup);
    EXPECT_LT(Length(ball.position() - kHome), 1e-3f);
    // At home already: it stays where it is in the list.
    ball.interactable->RespawnImmediately();
    EXPECT_EQ(ball.root->transform()->parent(), rooms[0]->InteractablesGroup);
}

TEST_F(InteractableTest, TheOverlapFlagIsSetByAnyTriggerAndClearedByAnyThatLeaves) {
    // Side by side on the floor, solid boxes apart, overlap volumes (15% larger than the body)
    // reaching into each other.
    const float apart = kSide + 0.05f;
    Thing middle = MakeThing("Middle", kHome);
    Settle();
    EXPECT_FALSE(middle.trigger->IsTouchingOtherInteractableTrigger) << "the floor is not a trigger";

    Thing left = MakeThing("Left", kHome - Vector3(apart, 0.0f, 0.0f));
    Thing right = MakeThing("Right", kHome + Vector3(apart, 0.0f, 0.0f));
    Settle(0.2f);
    EXPECT_TRUE(middle.trigger->IsTouchingOtherInteractableTrigger);

    // Moving the right one away clears the middle's flag though the left one has not moved. The
    // left keeps its own flag, since its neighbour did not leave it.
    right.root->transform()->SetPosition(kHome + Vector3(5.0f, 0.0f, 0.0f));
    Settle(0.2f);
    EXPECT_FALSE(middle.trigger->IsTouchingOtherInteractableTrigger) << "a flag, not a count: left still overlaps";
    EXPECT_TRUE(left.trigger->IsTouchingOtherInteractableTrigger);
}

// While it hangs, the balloon's surface and between colliders are off. Being carried switches
// gravityActivated on, but the body's own gravity stays off until the release, after which two
// seconds are enough to fall from height 2 and rest with its centre half a side above the floor.
TEST_F(InteractableTest, AFloatingObjectHangsUntilCarried) {
    const Vector3 hanging{9.5f, 2.0f, 0.0f};
    Thing balloon = MakeThing("Balloon", hanging, [](Thing& t) { t.root->AddComponent<UseGravityOnCollision>(); });
    Settle();
    EXPECT_NEAR(balloon.position().y, hanging.y, 5e-3f) << "at most the first frame's sag";
    EXPECT_FALSE(balloon.surface->enabled());
    EXPECT_FALSE(balloon.between->enabled());

    Grab(balloon, 3);
    auto* floating = balloon.root->GetComponent<UseGravityOnCollision>();
    EXPECT_TRUE(floating->gravityActivated);
    EXPECT_TRUE(balloon.surface->enabled());
    EXPECT_FALSE(balloon.body->useGravity()) << "carried objects never fall";
    Release();
    Settle(2.0f);
    EXPECT_NEAR(balloon.position().y, kSide * 0.5f, 0.02f) << "dropped onto the floor";
}

TEST_F(InteractableTest, AFloatingObjectFallsWhenAnotherInteractableKnocksIntoIt) {
    const Vector3 hanging{9.5f, 2.0f, 0.0f};
    Thing balloon = MakeThing("Balloon", hanging, [this](Thing& t) {
        t.root->AddComponent<UseGravityOnCollision>();
        // The string it hangs by: a solid part that the drop can strike.
        GameObject* string = world.Create("String", t.root->transform());
        // The string keeps a solid collider while the balloon's own surface collider is off, so it
        // is what the table and the ball can run into.
        string->AddComponent<platform::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    });
    auto* floating = balloon.root->GetComponent<UseGravityOnCollision>();

    Settle();
    EXPECT_FALSE(floating->gravityActivated);
    EXPECT_NEAR(balloon.position().y, hanging.y, 5e-3f) << "at most the first frame's sag";

    // Furniture brushing against it is not a knock: only interactables bring it down.
    table->transform()->SetPosition(hanging + Vector3(1.0f + 0.15f - 0.02f, 0.0f, 0.0f));
    Settle(0.3f);
    EXPECT_FALSE(floating->gravityActivated);
    EXPECT_FALSE(balloon.body->useGravity());
    table->transform()->SetPosition({30.0f, 0.5f, 0.0f});
    // The table may have pushed the balloon, so its place and speed are reset before the ball is
    // dropped; what follows is then due to the ball alone.
    balloon.root->transform()->SetPosition(hanging);
    balloon.body->SetVelocity(Vector3(0.0f));
    world.Step();

    MakeThing("Ball", hanging + Vector3(0.0f, 1.0f, 0.0f));
    Settle(2.0f);
    EXPECT_TRUE(floating->gravityActivated);
    EXPECT_TRUE(balloon.body->useGravity());
    EXPECT_LT(balloon.position().y, 1.0f);
}

TEST_F(InteractableTest, ARespawnTakesTheReportedViewRotationAndTheGravityTheObjectStartedWith) {
    const struct {
        bool overwriteRotation;
        bool gravityOnStart;
        float rotationZ;
    } cases[] = {{false, true, 25.0f}, {true, true, 0.0f}, {false, false, 25.0f}};
    // The second case differs from the first only in the overwrite flag, which turns the restored
    // angle from 25 to 0. The third differs only in gravity, which must stay off after the respawn
    // because the toy began without it.
    for (const auto& c : cases) {
        Thing toy = MakeThing("Toy", kHome, [&](Thing& t) {
            t.view->transform()->SetLocalEulerAngles({0.0f, 0.0f, 25.0f});
            t.drag->OverwriteInitialRotation = c.overwriteRotation;
            t.body->SetUseGravity(c.gravityOnStart);
        });
        Settle();
        // 70 degrees is neither of the expected angles, so a rotation left over from before the
        // death would fail in each case.
        toy.view->transform()->SetLocalEulerAngles({0.0f, 0.0f, 70.0f});  // knocked askew
        toy.root->transform()->SetPosition({12.0f, 1.0f, 1.0f});
        toy.interactable->Die();
        EXPECT_FALSE(toy.root->activeSelf());

        toy.interactable->Respawn();
        EXPECT_TRUE(toy.root->activeSelf());
        EXPECT_FALSE(toy.view->activeSelf()) << "hidden until its grow starts";
        // The grow starts from this narrow, tall shape and not from zero; it is already set while
        // the view is hidden.
        EXPECT_EQ(toy.view->transform()->localScale(), Vector3(0.4f, 0.8f, 0.4f));
        EXPECT_NEAR(toy.view->transform()->localEulerAngles().z, c.rotationZ, 0.01f) << c.overwriteRotation;
        world.StepSeconds(1.1f);
        EXPECT_TRUE(toy.view->activeSelf());
        EXPECT_FALSE(toy.interactable->GetBusy());
        EXPECT_EQ(toy.body->useGravity(), c.gravityOnStart);
        platform::Object::Destroy(toy.root);
        world.Step();
    }
}

// No world step follows the respawn, so place, scale and freedom must all be restored inside the
// call itself. The view is shrunk to 0.1 first, so that 2.0 can only come from the remembered
// initial scale.
TEST_F(InteractableTest, AnImmediateRespawnIsHomeAtItsOwnScaleAndFreeAtOnce) {
    Thing apple = MakeThing("Apple", kHome, [](Thing& t) { t.view->transform()->SetLocalScale(Vector3(2.0f)); });
    Settle();
    apple.view->transform()->SetLocalScale(Vector3(0.1f));
    apple.root->transform()->SetPosition({12.0f, 1.0f, 1.0f});
    apple.interactable->Die();

    apple.interactable->RespawnImmediately();
    EXPECT_TRUE(apple.root->activeSelf());
    EXPECT_LT(Length(apple.position() - kHome), 1e-3f);
    EXPECT_EQ(apple.view->transform()->localScale(), Vector3(2.0f)) << "its initial scale, not unit scale";
    EXPECT_FALSE(apple.interactable->GetBusy());
    EXPECT_FALSE(apple.body->isKinematic());
    EXPECT_FALSE(apple.surface->isTrigger());
}

TEST_F(InteractableTest, AKeptUprightPartStaysUprightWhateverItsParentDoes) {
    GameObject* crib = world.Create("Crib");
    GameObject* mobile = world.Create("Mobile", crib->transform());
    mobile->AddComponent<KeepRotation>();
    crib->transform()->SetEulerAngles({10.0f, 40.0f, 25.0f});
    world.Step();
    // Both axes are needed: the parent is also turned by 40 degrees about the vertical, and a part
    // that kept that turn would still have a correct up but a wrong forward.
    const Vector3 up = mobile->transform()->up();
    const Vector3 forward = mobile->transform()->forward();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
}
