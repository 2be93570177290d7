// Cooking in the real kitchen, played with a finger: an egg from the fridge fried in the pan on
// the stove and pulled out again, food from the basket stewed in the pot on the hob (and back
// in its basket), the pot washed out under the running tap, a pot of stew put into the oven
// until it rings, and the pool of plated stews waiting out of sight.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "core/Door.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableContainer.h"
#include "interaction/InteractableServing.h"
#include "interaction/InteractableStorable.h"
#include "interaction/ReceiverCluster.h"
#include "interaction/ReceiverStorable.h"
#include "kits/SceneSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/GameObject.h"
#include "rooms/CookedDish.h"
#include "rooms/CookedDishPool.h"
#include "rooms/Cooker.h"
#include "rooms/EggIngredient.h"
#include "rooms/KitchenTap.h"
#include "rooms/PanCluster.h"
#include "rooms/PotReceiver.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Each test starts playing in the kitchen with two test clips in place of the scene's sounds. The
// helpers build on one another: Carry presses, moves, rests and lets go, while tests with an
// unusual path call those steps themselves.
class CookingInHouseTest : public house_testing::HouseFixture {
protected:
    // SceneSound is handed the addresses of both clips, so they are members that last for the
    // whole test rather than locals of SetUp. Playing tells sounds apart by these addresses, which
    // is why each sound has its own clip.
    platform::AudioClip cookingClip = testing_support::TestClip("cooking", 30.0f);
    platform::AudioClip ovenClip = testing_support::TestClip("oven", 5.0f);

    void SetUp() override {
        HouseFixture::SetUp();
        SceneSound::instance()->Cooking = &cookingClip;
        SceneSound::instance()->OnOvenFinished = &ovenClip;
        PlayIn(0);
        // Half a second of frames runs before a test reads the starting state or touches anything.
        world.StepSeconds(0.5f);
    }

    // The kitchen's object at `path` (under Room0), and its component T.
    GameObject* Named(const std::string& path) {
        platform::Transform* found = layout.rooms[0]->transform()->Find(path);
        // ADD_FAILURE records the failure but carries on, and unlike ASSERT it is allowed in a
        // function that returns a value. The caller still gets null, so the path is reported even
        // if the test stops later.
        if (!found) ADD_FAILURE() << "no " << path;
        return found ? found->gameObject() : nullptr;
    }
    template <class T>
    T* At(const std::string& path) {
        GameObject* go = Named(path);
        // A missing object gives null just as a missing component does, so tests assert on the
        // pointer before they use it.
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Press and release fall in separate frames with no move between them. The 0.6 seconds
    // afterwards let a door or tray finish moving, because tests read the result straight away.
    void TapAt(Vector2 at) {
        world.Press(at);
        world.Step();
        world.Release();
        world.StepSeconds(0.6f);
    }
    void TapDoor(const std::string& name) {
        // The touch point is worked out afresh on each call, so a second tap finds the door where
        // the first one left it. The first door with the name is tapped and the function returns;
        // the failure below is reached only when none matches.
        for (Door* door : layout.doors)
            if (door->gameObject()->name == name) return TapAt(world.ScreenPointOf(door->GetComponent<platform::TouchArea>()->worldCenter()));
        ADD_FAILURE() << "no door " << name;
    }
    // Use this to take hold of something: it gives the point on the screen over the centre of the
    // object's touch area, which the object must have.
    Vector2 TouchOf(const GameObject& go) { return world.ScreenPointOf(go.GetComponent<platform::TouchArea>()->worldCenter()); }
    // Use this to aim a carried thing. It rides above the fingertip, so FingerFor turns the wanted
    // screen point into the place where the finger has to be. Targets are world positions, which
    // in room 0 are the same as room-local ones.
    Vector2 FingerOver(const Vector3& target) { return FingerFor(world.ScreenPointOf(target)); }
    // Expects a finger already down at `from` and leaves it down. It takes twenty even steps, one
    // frame each: from x 100 to x 300 it goes 110, 120 and so on, and the last step lands exactly
    // on `to`.
    void MoveFinger(Vector2 from, Vector2 to) {
        for (int i = 1; i <= 20; ++i) {
            world.Move(from + (to - from) * (static_cast<float>(i) / 20.0f));
            world.Step();
        }
    }
    // Presses at `from`, carries to `to` in 20 frames, rests there, then lets go (or not).
    void Carry(Vector2 from, Vector2 to, bool letGo = true) {
        world.Press(from);
        world.Step();
        MoveFinger(from, to);
        Rest(to);
        // With letGo false the finger stays down, so a test can check what happens while the thing
        // is held. That test must then release it itself.
        if (letGo) LetGo();
    }
    // The finger rests while the thing catches up, then a last small move: what lies under a
    // carried thing is looked up as the finger moves.
    void Rest(Vector2 at) {
        world.StepSeconds(0.5f);
        // One pixel to the side makes this a real change of position; sending `at` again would not
        // move the finger.
        world.Move(at + Vector2(1.0f, 0.0f));
        world.Step();
    }
    void LetGo() {
        world.Release();
        // One frame handles the release, then a second passes for the thing to drop or be stored.
        // The oven test counts this second in its timing.
        world.Step();
        world.StepSeconds(1.0f);
    }
    // Counts sources rather than answering yes or no, so an expected 1 also catches the same sound
    // being started twice.
    int Playing(const platform::AudioClip* clip) {
        std::vector<platform::AudioSource*> sources;
        world.engine().FindObjectsOfType(sources, true);
        int n = 0;
        for (const platform::AudioSource* source : sources) n += source->isPlaying() && source->clip == clip ? 1 : 0;
        return n;
    }
};

TEST_F(CookingInHouseTest, AnEggFromTheFridgeFriesInThePanOnTheStoveAndStaysFriedWhenPulledOut) {
    Interactable* egg = Thing("Egg");
    Interactable* pan = Thing("FryingPan");
    PanCluster* cooking = At<PanCluster>("Interactables/FryingPan/PanReceiver");
    ASSERT_TRUE(egg && pan && cooking);
    ASSERT_TRUE(pan->InteractableStorable->IsStored) << "the pan starts on the hob";

    TapDoor("FridgeDoor");
    // Out of the fridge towards the child first: its walls keep a thing carried sideways in.
    const Vector2 egg0 = TouchOf(*Named("Interactables/EggPlace/EggPlaceTouch"));
    const Vector2 outside = FingerOver(Vector3(-3.95f, 1.6f, 1.2f));
    // Carry makes a single straight move, so this path of two legs is spelled out. The finger
    // stays down from the fridge to the pan, and only the end of the second leg has a rest and a
    // release.
    world.Press(egg0);
    world.Step();
    MoveFinger(egg0, outside);
    const Vector2 overPan = FingerOver(pan->transform()->position());
    MoveFinger(outside, overPan);
    Rest(overPan);
    LetGo();
    EXPECT_EQ(pan->interactableContainer->Content(), egg->gameObject());
    EXPECT_TRUE(egg->gameObject()->GetComponent<EggIngredient>()->IsFried());
    EXPECT_EQ(Playing(&cookingClip), 1) << "the pan sizzles";
    EXPECT_TRUE(cooking->steamParticles->isPlaying());

    // A drag on the pan now pulls the egg out, onto the floor in front.
    Carry(TouchOf(*Named("Interactables/FryingPan/PanFoodTouch")), FingerOver(Vector3(-2.0f, 0.8f, 0.0f)));
    // Taking the egg out has to undo everything dropping it in did: the container's content, the
    // cluster's flag, the sound and the steam. Only the frying stays with the egg.
    EXPECT_EQ(pan->interactableContainer->Content(), nullptr);
    EXPECT_FALSE(cooking->hasInteractableCollected);
    EXPECT_EQ(Playing(&cookingClip), 0);
    EXPECT_FALSE(cooking->steamParticles->isPlaying());
    EXPECT_TRUE(egg->gameObject()->GetComponent<EggIngredient>()->IsFried()) << "fried until used up";
    // Depth grows towards the back wall. The egg was aimed at z 0, so anything under 1 shows that
    // it left the stove with the finger.
    EXPECT_LT(egg->transform()->position().z, 1.0f) << "it was carried away from the stove";
}

TEST_F(CookingInHouseTest, FoodDroppedInThePotOnTheHobMakesASteamingStewAndGoesBackToItsBasket) {
    Interactable* pot = Thing("CookingPot");
    Interactable* tomato = Thing("TomatoSlice");
    auto* receiver = At<PotReceiver>("Interactables/CookingPot/PotReceiver");
    ASSERT_TRUE(pot && tomato && receiver);
    // Remembered before the slice is moved, so that the end of the carry can be compared with the
    // basket it came from.
    ReceiverCluster* basket = tomato->InteractableCluster->ParentCluster;
    ASSERT_NE(basket, nullptr);

    Carry(TouchOf(*Named("Interactables/TomatoSlicePlace/TomatoSlicePlaceTouch")), FingerOver(pot->transform()->position()));
    CookedDish* stew = receiver->CoockedDishInstance;
    EXPECT_EQ(stew->numServings, 1);
    EXPECT_TRUE(stew->redContent->activeSelf());
    EXPECT_TRUE(pot->InteractableServing->hasContent);
    EXPECT_TRUE(receiver->isInCooker) << "the pot starts on the hob";
    EXPECT_TRUE(receiver->steamParticles->isPlaying());
    EXPECT_EQ(Playing(&cookingClip), 1);
    EXPECT_TRUE(tomato->InteractableCluster->IsInCluster) << "the slice is back in the basket";
    // The next carry relies on this: it takes the slice from the same place in the basket again.
    EXPECT_EQ(tomato->InteractableCluster->CurrentCluster(), basket);

    // The same slice again, and an apple from the table: three servings.
    Carry(TouchOf(*Named("Interactables/TomatoSlicePlace/TomatoSlicePlaceTouch")), FingerOver(pot->transform()->position()));
    Carry(world.ScreenPointOf(Thing("Apple")->TouchCollider->worldCenter()), FingerOver(pot->transform()->position()));
    // Each drop adds one serving: the slice, the slice again and the apple make three.
    EXPECT_EQ(stew->numServings, 3);
    EXPECT_TRUE(stew->creamContent->activeSelf()) << "the apple made it cream";
    EXPECT_NEAR(stew->cookedDishContent->localScale().y, 1.0f, 1e-3f);
    EXPECT_EQ(Playing(&cookingClip), 1) << "still one sizzle";
}

TEST_F(CookingInHouseTest, ThePotHeldUnderTheRunningTapIsWashedOut) {
    Interactable* pot = Thing("CookingPot");
    auto* receiver = At<PotReceiver>("Interactables/CookingPot/PotReceiver");
    KitchenTap* tap = At<KitchenTap>("View/Sink/KitchenTapTouch");
    ASSERT_TRUE(pot && receiver && tap);
    // The food is added directly, without a finger, so that this test depends only on the tap and
    // the washing.
    receiver->CoockedDishInstance->AddIngredient(RecipeIngredients::LETTUCE);

    TapAt(TouchOf(*tap->gameObject()));
    ASSERT_TRUE(tap->IsRunningWater());
    EXPECT_TRUE(tap->Water->activeSelf());
    // The aim is 0.3 above the basin's own position, so the pot is held over it rather than pushed
    // into it.
    const Vector3 basin = Named("View/Sink/Basin")->transform()->position() + Vector3(0.0f, 0.3f, 0.0f);
    // The finger is still down during the two checks below, which shows that holding the pot there
    // empties it, with no need to let go.
    Carry(world.ScreenPointOf(pot->TouchCollider->worldCenter()), FingerOver(basin), false);
    EXPECT_EQ(receiver->CoockedDishInstance->numServings, 0);
    EXPECT_FALSE(pot->InteractableServing->hasContent);
    world.Release();
    world.StepSeconds(1.0f);

    TapAt(TouchOf(*tap->gameObject()));
    EXPECT_FALSE(tap->IsRunningWater());
    EXPECT_FALSE(tap->Water->activeSelf());
}

TEST_F(CookingInHouseTest, APotOfStewPutInTheOvenShutsItsDoorLightsItAndRings) {
    Interactable* pot = Thing("CookingPot");
    auto* receiver = At<PotReceiver>("Interactables/CookingPot/PotReceiver");
    Cooker* oven = At<Cooker>("Interactables/Oven");
    ASSERT_TRUE(pot && receiver && oven);
    receiver->CoockedDishInstance->AddIngredient(RecipeIngredients::TOMATO);
    EXPECT_FALSE(oven->OvenLight->activeSelf());

    // The pot can only be carried in through an open door, and the door shutting by itself is
    // checked further down, so it has to be open first.
    TapDoor("OvenDoor");
    ASSERT_TRUE(oven->OvenDoor->IsDoorOpen);
    Carry(world.ScreenPointOf(pot->TouchCollider->worldCenter()),
          FingerOver(At<ReceiverStorable>("Interactables/OvenSpace")->transform()->position()));
    EXPECT_TRUE(pot->InteractableStorable->IsStored);
    EXPECT_FALSE(receiver->isInCooker) << "it left the hob";
    EXPECT_FALSE(oven->OvenDoor->IsDoorOpen) << "the oven shut itself";
    // About one second has passed since the pot was let go, so the oven is still at work here. The
    // further 1.2 seconds bring it to about 2.2, past the ring.
    EXPECT_TRUE(oven->OvenLight->activeSelf());
    world.StepSeconds(1.2f);  // past two seconds after the pot went in
    EXPECT_EQ(Playing(&ovenClip), 1);
    EXPECT_FALSE(oven->OvenLight->activeSelf());

    // Shut in the oven, the pot takes no food.
    Carry(TouchOf(*Named("Interactables/LettuceLeafPlace/LettuceLeafPlaceTouch")), FingerOver(pot->transform()->position()));
    // The one serving is the tomato from the start of the test; a leaf that got in would make it
    // two.
    EXPECT_EQ(receiver->CoockedDishInstance->numServings, 1);
    EXPECT_FALSE(receiver->CoockedDishInstance->greenContent->activeSelf());
}

TEST_F(CookingInHouseTest, ThePlatedStewsWaitOutOfSightInTheKitchensPool) {
    auto* pool = layout.rooms[0]->GetComponentInChildren<CookedDishPool>(true);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name, "CookedDishPool");
    EXPECT_GE(pool->cookedDishes.size(), 8u);
    for (const CookedDish* dish : pool->cookedDishes) {
        EXPECT_FALSE(dish->gameObject()->activeSelf());
        EXPECT_FALSE(dish->isOnDish);
        // Each dish must point back to the very pool that lists it.
        EXPECT_EQ(dish->cookedDishPool, pool);
        EXPECT_NE(dish->interactable, nullptr);
    }
    for (const Interactable* thing : layout.draggables)
        EXPECT_EQ(thing->gameObject()->GetComponent<CookedDish>(), nullptr) << "pooled dishes are not things lying in the room";
}

TEST_F(CookingInHouseTest, TheSaltShakerShakesUpsideDownWhileCarriedAndTheDishwasherTraySlidesOutWithItsDoor) {
    Interactable* salt = Thing("SaltShaker");
    ASSERT_NE(salt, nullptr);
    GameObject* grains = salt->View->transform()->Find("Grains")->gameObject();
    // Kept in the hand, because the grains and the turned view are there only while the shaker is
    // carried.
    Carry(world.ScreenPointOf(salt->TouchCollider->worldCenter()), FingerOver(Vector3(0.0f, 1.5f, -1.5f)), false);
    EXPECT_TRUE(grains->activeSelf());
    const float z = salt->View->transform()->localEulerAngles().z;
    // A half turn is 180 degrees, and the shaking may swing it up to 20 either way. An upright
    // shaker, at 0, fails the lower bound.
    EXPECT_GT(z, 160.0f) << "turned over";
    EXPECT_LT(z, 200.0f);
    LetGo();
    EXPECT_FALSE(grains->activeSelf());
    EXPECT_LT(glm::length(salt->View->transform()->localPosition()), 1e-3f) << "upright again";

    platform::Transform* tray = Named("View/Dishwasher/DishwasherTray")->transform();
    // The shut position is read before the door is touched, so the last check can ask for the tray
    // to come back to exactly where it began.
    const float in = tray->localPosition().z;
    TapDoor("DishwasherDoor");
    EXPECT_NEAR(tray->localPosition().z, -1.0f, 1e-3f);
    TapDoor("DishwasherDoor");
    EXPECT_NEAR(tray->localPosition().z, in, 1e-3f);
}

}  // namespace
