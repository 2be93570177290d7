// The kitchen's cooking pieces on small fixtures built from the house's own makers: the stew's
// look and servings, the pool of plated stews, the frying pan, the pot, the oven's alarm, the
// tap and what it fills, the shakers, the dishwasher tray and the spaghetti's two looks.
#include <cmath>
#include <string>
#include <vector>

#include "content/house/props/Cookware.h"
#include "content/house/props/Groceries.h"
#include "content/house/props/Ingredients.h"
#include "content/house/props/Kitchenware.h"
#include "core/Door.h"
#include "core/RoomController.h"
#include "interaction/ChangeTransformOnDrag.h"
#include "interaction/InteractableContainer.h"
#include "interaction/InteractableDrinkable.h"
#include "interaction/InteractableEdible.h"
#include "interaction/InteractableServing.h"
#include "interaction/Pot.h"
#include "interaction/ReceiverCluster.h"
#include "interaction/InteractionScene.h"
#include "kits/SceneSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "rooms/CookedDish.h"
#include "rooms/CookedDishPool.h"
#include "rooms/Cooker.h"
#include "rooms/Dishwasher_OpenClose.h"
#include "rooms/EggIngredient.h"
#include "rooms/KitchenTap.h"
#include "rooms/KitchenTapReceiver.h"
#include "rooms/PanCluster.h"
#include "rooms/PanReceiver.h"
#include "rooms/PotReceiver.h"
#include "rooms/SaltPepper_DropParticles.h"
#include "rooms/SpaghettiIngredient.h"

namespace rooms_test {
namespace {

using platform::GameObject;
using platform::Vector3;
using R = RecipeIngredients;

// Tolerance for scales, positions and settled angles. Angles read back after a timed turn get a
// wider 0.5 degrees at their own checks.
constexpr float kEps = 1e-3f;

// Shared fixture for the kitchen tests. SetUp gives the scene's sound slots clips the tests own,
// Build makes props under a sleeping holder, and the tests then call receivers, pots and taps
// directly instead of simulating a drag. Effects that need time, such as sounds, particles and
// turns, are checked after stepping the world.
class CookingTest : public interaction_test::InteractionScene {
protected:
    // The clips are members because the tests ask whether a sound was heard by the clip's address,
    // which therefore has to stay valid for the whole test.
    platform::AudioClip cookingClip = testing_support::TestClip("cooking", 5.0f);
    platform::AudioClip ovenClip = testing_support::TestClip("oven", 5.0f);
    platform::AudioClip waterClip = testing_support::TestClip("water", 5.0f);
    platform::AudioClip faucetClip = testing_support::TestClip("faucet");
    platform::AudioClip smokeClip = testing_support::TestClip("smoke");
    platform::AudioClip successClip = testing_support::TestClip("success");

    // The base set-up has to come first, since the lines after it write through sounds, which this
    // class does not create. Derived fixtures call this method first for the same reason.
    void SetUp() override {
        InteractionScene::SetUp();
        sounds->Cooking = &cookingClip;
        sounds->OnOvenFinished = &ovenClip;
        sounds->RunningWater = &waterClip;
        sounds->OnFaucetTap = &faucetClip;
        sounds->OnSmoke = &smokeClip;
        sounds->OnSuccess = &successClip;
    }

    // Builds with the house's makers into a holder that wakes once everything is made.
    template <class Make>
    auto Build(Make make) {
        // The counter gives the holders distinct names, Kitchen0, Kitchen1 and so on, so one test
        // can build several props.
        GameObject* holder = world.Create("Kitchen" + std::to_string(built++));
        // The holder sleeps while make runs, so components can be added and their fields linked
        // before the whole group wakes together. Waking it earlier would start pieces whose
        // references are still empty.
        holder->SetActive(false);
        content::RoomParts room;
        room.interactables = holder->transform();
        auto made = make(room);
        holder->SetActive(true);
        // One step passes before the caller gets the result, so a test starts from props that have
        // already been through a frame.
        world.Step();
        return made;
    }
    // Takes a maker as a plain function pointer, which lets the case tables and loops choose the
    // food. The makers passed here share one signature, and the results all carry the name "Food".
    Interactable* Food(Interactable* (*make)(content::RoomParts&, std::string, const Vector3&), Vector3 at) {
        return Build([&](content::RoomParts& room) { return make(room, "Food", at); });
    }

    // The three parts other than the interactable sit on one child object, so a drop on the
    // receiver can be checked through the holder and the owner.
    struct Pan {
        Interactable* it = nullptr;
        PanReceiver* receiver = nullptr;
        ReceiverCluster* holder = nullptr;
        PanCluster* owner = nullptr;
    };
    Pan MakePan() {
        Pan p;
        p.it = Build([](content::RoomParts& room) { return content::MakeFryingPan(room, Vector3(9.0f, 0.0f, 0.0f)); });
        // Find is used without a null check, so the maker has to keep a direct child called
        // PanReceiver. Renaming it breaks the pan tests here and not at an assertion.
        GameObject* box = p.it->transform()->Find("PanReceiver")->gameObject();
        p.receiver = box->GetComponent<PanReceiver>();
        p.holder = box->GetComponent<ReceiverCluster>();
        p.owner = box->GetComponent<PanCluster>();
        return p;
    }

    // Handles on one pot. The stew is the receiver's own dish, and the first pot test asserts that
    // Pot refers to the same one, so serving and cooking change a single count.
    struct CookingPot {
        Interactable* it = nullptr;
        PotReceiver* receiver = nullptr;
        Pot* pot = nullptr;
        CookedDish* stew = nullptr;
    };
    // The pot as the house makes it serve and cook.
    CookingPot MakePot() {
        // The serving and Pot components go on before MakeThePotCook runs, all while the holder
        // sleeps. Build returns only the receiver, so the interactable and the Pot reach the
        // result through the captured reference.
        CookingPot p;
        p.receiver = Build([&](content::RoomParts& room) {
            p.it = content::MakeCookingPot(room, Vector3(10.0f, 0.0f, 0.0f));
            p.it->gameObject()->AddComponent<InteractableServing>();
            p.pot = p.it->gameObject()->AddComponent<Pot>();
            return content::MakeThePotCook(p.it);
        });
        // A missing receiver gives a null stew instead of a crash here, which lets a test report
        // it with its own assertion.
        p.stew = p.receiver ? p.receiver->CoockedDishInstance : nullptr;
        return p;
    }

    // The stew's level is the vertical scale of its content: 0.6 for one serving, and 0 once the
    // last is gone.
    static float Height(const CookedDish& dish) { return dish.cookedDishContent->localScale().y; }
    // Reads the view's own switch and not its parents', and counts a missing view as off.
    static bool On(const GameObject* view) { return view && view->activeSelf(); }

    int built = 0;
};

// ---- The stew ----

struct StewCase {
    // One row of the stew table: the foods in the order they go in, then the views expected to
    // show and the expected level.
    const char* name;
    std::vector<R> foods;
    bool cream, red, green, pasta;
    // The expected levels follow 0.4 + 0.2 × servings for one to three servings, giving 0.6, 0.8
    // and 1.0. An emptied stew is the exception, at 0 and not 0.4.
    float height;
};

TEST_F(CookingTest, TheStewTakesTheColourOfItsLastFoodAndRisesByServingsToThree) {
    // The rows keep colour and level apart. A fourth food, the pear, still turns the stew cream
    // although the level stays at 1.0. Pasta counts as a serving and shows its own view, but
    // leaves the tomato's red in place.
    const StewCase cases[] = {
        {"ATomatoMakesItRed", {R::TOMATO}, false, true, false, false, 0.6f},
        {"LettuceLastMakesItGreenAtThree", {R::TOMATO, R::ONION, R::LETTUCE}, false, false, true, false, 1.0f},
        {"AFourthFoodRecoloursAtTheSameHeight", {R::TOMATO, R::ONION, R::LETTUCE, R::PEAR}, true, false, false, false, 1.0f},
        {"PastaLiesOnTheRedStew", {R::TOMATO, R::PASTA}, false, true, false, true, 0.8f},
        {"StrawberryIsRedAndTofuCream", {R::STRAWBERRY, R::TOFU}, true, false, false, false, 0.8f},
    };
    for (const StewCase& c : cases) {
        SCOPED_TRACE(c.name);
        CookedDish* dish = Build([](content::RoomParts& room) {
            return content::MakeStewLook(room.interactables, "Stew", Vector3(0.0f), 0.16f, 0.2f);
        });
        // Order matters here: strawberry then tofu has to end cream, so sorting or regrouping the
        // foods would change what the row tests.
        for (R food : c.foods) dish->AddIngredient(food);
        EXPECT_EQ(On(dish->creamContent), c.cream);
        EXPECT_EQ(On(dish->redContent), c.red);
        EXPECT_EQ(On(dish->greenContent), c.green);
        EXPECT_EQ(On(dish->pastaContent), c.pasta);
        EXPECT_NEAR(Height(*dish), c.height, kEps);
        // Four foods give min(4, 3) = 3 servings, the same cap that holds the level at 1.0.
        EXPECT_EQ(dish->numServings, std::min<int>(static_cast<int>(c.foods.size()), 3));
    }
}

TEST_F(CookingTest, ServingsStopAtNoneWhereTheStewVanishesAndCopiesShowTheSameViewsWithoutServings) {
    CookedDish* pot = Build([](content::RoomParts& room) { return content::MakeStewLook(room.interactables, "Stew", Vector3(0.0f), 0.16f, 0.2f); });
    pot->AddIngredient(R::LETTUCE);
    pot->AddIngredient(R::PASTA);

    CookedDish* plated = Build([](content::RoomParts& room) { return content::MakeStewLook(room.interactables, "Plated", Vector3(0.0f), 0.1f, 0.05f); });
    // The lettuce and pasta views are copied while the serving count stays at 0, so a plated dish
    // can look full without being something to serve from.
    plated->CopyDish(pot);
    EXPECT_TRUE(On(plated->greenContent));
    EXPECT_TRUE(On(plated->pastaContent));
    EXPECT_FALSE(On(plated->redContent) || On(plated->creamContent));
    EXPECT_EQ(plated->numServings, 0);
    plated->CopyDish(nullptr);  // nothing to copy: unchanged
    EXPECT_TRUE(On(plated->greenContent));

    // Two foods made two servings, so the count goes 2, 1, 0 and the third call has to leave it at
    // 0 and not at -1.
    for (int i = 0; i < 3; ++i) pot->RemoveServing();
    EXPECT_EQ(pot->numServings, 0);
    EXPECT_NEAR(Height(*pot), 0.0f, kEps);

    // The stew is filled again first, so that CleanContent has a serving and a red view to clear.
    pot->AddIngredient(R::TOMATO);
    pot->CleanContent();
    EXPECT_EQ(pot->numServings, 0);
    EXPECT_FALSE(On(pot->redContent) || On(pot->greenContent) || On(pot->pastaContent) || On(pot->creamContent));
}

// ---- The pool of plated stews ----

TEST_F(CookingTest, ThePoolLendsItsDishesInOrderUntilNoneIsFreeAndADishDroppedOnNothingComesBackInAPuff) {
    // Builds a pool of two dishes. Dish and pool are linked both ways while the holder sleeps: the
    // dish needs the pool to go back to, and the pool needs the dish in its list to lend it.
    auto* pool = Build([](content::RoomParts& room) {
        GameObject* go = platform::GameObject::Create("CookedDishPool", room.interactables);
        auto* p = go->AddComponent<CookedDishPool>();
        // A copy of the parts points the maker at the pool's own transform, so the dishes become
        // its children. The caller's room is left as it was.
        content::RoomParts parts = room;
        parts.interactables = go->transform();
        for (int i = 0; i < 2; ++i) {
            auto* dish = content::MakePlatedStew(parts, "PlatedStew" + std::to_string(i), Vector3(9.5f, 1.0f, 0.0f))
                             ->gameObject()
                             ->GetComponent<CookedDish>();
            dish->cookedDishPool = p;
            p->cookedDishes.push_back(dish);
        }
        return p;
    });
    for (const CookedDish* dish : pool->cookedDishes) EXPECT_FALSE(dish->gameObject()->activeSelf()) << "free dishes wait switched off";

    // Two loans empty the pool, so the third request has to return null and not hand out a dish
    // already in use.
    CookedDish* first = pool->GetCookedDish();
    CookedDish* second = pool->GetCookedDish();
    ASSERT_EQ(first, pool->cookedDishes[0]);
    ASSERT_EQ(second, pool->cookedDishes[1]);
    EXPECT_EQ(pool->GetCookedDish(), nullptr) << "every dish is in use";
    // A lent dish has to be ready to handle: switched on, not busy, moved by physics and solid.
    // The return further down is checked for the opposite physics and collider settings.
    for (const CookedDish* dish : {first, second}) {
        EXPECT_TRUE(dish->isOnDish && dish->gameObject()->activeSelf());
        EXPECT_FALSE(dish->interactable->isBusy);
        EXPECT_FALSE(dish->interactable->Rigidbody->isKinematic());
        EXPECT_FALSE(dish->interactable->SurfaceCollider->isTrigger());
    }

    first->OnDrop(true);  // taken by a receiver: it stays
    EXPECT_TRUE(first->isOnDish);

    // The dish is taken out from under the pool, with its world position kept, so the later parent
    // check proves that the return really put it back.
    first->transform()->SetParent(nullptr, true);  // as if it lay in the room
    first->OnDrop(false);
    world.Step();
    EXPECT_TRUE(Played(&smokeClip));
    EXPECT_FALSE(first->isOnDish || first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_TRUE(first->interactable->Rigidbody->isKinematic());
    EXPECT_TRUE(first->interactable->SurfaceCollider->isTrigger());
    // The second dish is still on loan, so the only one the pool can give is the first.
    EXPECT_EQ(pool->GetCookedDish(), first) << "its slot is free again";
}

// ---- The frying pan ----

struct PanCase {
    const char* name;
    // Has the same signature as Food's parameter, so a row's maker can be handed straight on.
    Interactable* (*make)(content::RoomParts&, std::string, const Vector3&);
    float lyingX;  // the held food's rotation about x, degrees
};

TEST_F(CookingTest, ThePanTakesOneFoodLaidFlatAndFriesEggsAndBoilsSpaghetti) {
    const PanCase cases[] = {
        {"AnEggFries", content::MakeEgg, 0.0f},
        {"SpaghettiBoils", content::MakeSpaghetti, 0.0f},
        {"BreadLiesAsItIs", content::MakeBreadSlice, 0.0f},
        {"ATomatoSliceIsLaidDown", content::MakeTomatoSlice, 90.0f},
    };
    for (const PanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pan is made for each row because a pan holds one food; reusing it would make the
        // second row fail at the drop.
        Pan pan = MakePan();
        Interactable* food = Food(c.make, Vector3(8.0f, 0.0f, 0.0f));
        ASSERT_TRUE(pan.receiver->OnDragEndedOverThis(food));
        // The food gets 0.3 seconds to settle before its parent and the pan's state are checked.
        world.StepSeconds(0.3f);
        EXPECT_EQ(pan.it->interactableContainer->Content(), food->gameObject());
        EXPECT_NEAR(pan.holder->MembersLocalRotation.x, c.lyingX, kEps);
        EXPECT_EQ(food->transform()->parent(), pan.holder->ClusterGroup);
        EXPECT_TRUE(pan.owner->hasInteractableCollected);
        // Holding food swaps the two touch detectors, so exactly one of them is on here.
        EXPECT_FALSE(pan.owner->TouchDetectorPan->activeSelf()) << "a drag on the pan now pulls the food out";
        EXPECT_TRUE(pan.owner->TouchDetectorCluster->activeSelf());
        // The component lookups choose the extra check: only the egg has to be fried and only the
        // spaghetti boiled, while bread and the tomato slice pass through neither branch.
        if (auto* egg = food->gameObject()->GetComponent<EggIngredient>()) {
            EXPECT_TRUE(egg->IsFried());
        }
        if (auto* pasta = food->gameObject()->GetComponent<SpaghettiIngredient>()) {
            EXPECT_TRUE(pasta->IsBoiled());
        }

        Interactable* second = Food(content::MakeOnionSlice, Vector3(7.0f, 0.0f, 0.0f));
        EXPECT_FALSE(pan.receiver->OnDragEndedOverThis(second)) << "the pan holds one food";
    }
}

TEST_F(CookingTest, ThePanRefusesWhatIsNoFood) {
    Pan pan = MakePan();
    // A second pan is an interactable too, so this shows that being draggable is not enough to be
    // accepted. The plain box and a null drop are refused the same way.
    Pan other = MakePan();
    Interactable* box = Build([](content::RoomParts& room) {
        return content::MakeDraggable(room, {.name = "Box"}, Vector3(8.0f, 0.0f, 0.0f));
    });
    EXPECT_FALSE(pan.receiver->OnDragEndedOverThis(other.it));
    EXPECT_FALSE(pan.receiver->OnDragEndedOverThis(box));
    EXPECT_FALSE(pan.receiver->OnDragEndedOverThis(nullptr));
    // Checked after all three refusals, so none of them may leave the pan believing it holds
    // something.
    EXPECT_FALSE(pan.owner->hasInteractableCollected);
}

TEST_F(CookingTest, ThePanSizzlesAndSteamsExactlyWhileItHoldsFoodOnTheStove) {
    Pan pan = MakePan();
    ASSERT_TRUE(pan.owner->isInCooker) << "the pan starts on the stove";
    EXPECT_FALSE(Played(&cookingClip));

    // The pan is already on the stove, so the drop alone has to start the sizzle and the steam.
    pan.receiver->OnDragEndedOverThis(Food(content::MakeEgg, Vector3(8.0f, 0.0f, 0.0f)));
    world.Step();
    // The sounds are counted and not just detected, so a second sizzle laid over the first would
    // fail the test.
    EXPECT_EQ(PlayingSfx(&cookingClip), 1);
    EXPECT_TRUE(pan.owner->steamParticles->isPlaying());
    ASSERT_NE(pan.owner->cookingSoundSource, nullptr);
    EXPECT_TRUE(pan.owner->cookingSoundSource->loop);

    // The egg stays in the pan when it leaves the stove, which is why going back is enough to
    // start cooking again with no new drop.
    pan.owner->PanNotInCooker();
    world.Step();
    EXPECT_EQ(PlayingSfx(&cookingClip), 0);
    EXPECT_FALSE(pan.owner->steamParticles->isPlaying());

    pan.owner->PanIsInCooker();
    world.Step();
    EXPECT_EQ(PlayingSfx(&cookingClip), 1) << "back on the stove with food it cooks again";

    Pan empty = MakePan();
    empty.owner->PanNotInCooker();
    empty.owner->PanIsInCooker();
    world.Step();
    // The one sizzle still heard belongs to the first pan, so the count stays at 1 and does not
    // drop to 0.
    EXPECT_EQ(PlayingSfx(&cookingClip), 1) << "an empty pan adds no sizzle";
    EXPECT_FALSE(empty.owner->steamParticles->isPlaying());
}

// ---- The pot ----

TEST_F(CookingTest, ThePotMakesStewOfFoodButNotOfBreadOrThings) {
    CookingPot pot = MakePot();
    ASSERT_NE(pot.receiver, nullptr);
    // Both sides have to share one dish. With two, food would raise one count while serving
    // lowered the other.
    ASSERT_EQ(pot.pot->cookedDishInstance, pot.stew);
    Interactable* box = Build([](content::RoomParts& room) {
        return content::MakeDraggable(room, {.name = "Box", .type = InteractableType::GENERIC}, Vector3(8.0f, 0.0f, 0.0f));
    });
    EXPECT_FALSE(pot.receiver->OnDragEndedOverThis(Food(content::MakeBreadSlice, Vector3(8.0f, 0.0f, 0.0f))));
    EXPECT_FALSE(pot.receiver->OnDragEndedOverThis(box));
    EXPECT_EQ(pot.stew->numServings, 0);
    EXPECT_FALSE(pot.it->InteractableServing->hasContent);

    // The success sound and the serving flag come from the drop itself and do not depend on the
    // stove; only the steam does.
    EXPECT_TRUE(pot.receiver->OnDragEndedOverThis(Food(content::MakeTomatoSlice, Vector3(8.0f, 0.0f, 0.0f))));
    world.Step();
    EXPECT_TRUE(On(pot.stew->redContent));
    EXPECT_EQ(pot.stew->numServings, 1);
    EXPECT_TRUE(pot.it->InteractableServing->hasContent) << "there is stew to serve";
    EXPECT_TRUE(Played(&successClip));
    EXPECT_FALSE(pot.receiver->steamParticles->isPlaying()) << "off the stove it does not steam";

    EXPECT_TRUE(pot.receiver->OnDragEndedOverThis(Food(content::MakeOrange, Vector3(8.0f, 0.0f, 0.0f)))) << "fruit makes stew too";
    EXPECT_EQ(pot.stew->numServings, 2);
    EXPECT_TRUE(On(pot.stew->redContent));
}

TEST_F(CookingTest, ThePotOnTheStoveSteamsWithOneSizzleUntilItLeavesEvenWhenEmptied) {
    CookingPot pot = MakePot();
    // The pot goes on the stove before any food, so cooking has to begin when the first food
    // arrives and not only when the pot is put down.
    pot.receiver->PotIsInCooker();
    world.Step();
    EXPECT_EQ(PlayingSfx(&cookingClip), 0) << "an empty pot does not cook";

    for (auto make : {content::MakeTomatoSlice, content::MakeOnionSlice})
        pot.receiver->OnDragEndedOverThis(Food(make, Vector3(8.0f, 0.0f, 0.0f)));
    world.Step();
    EXPECT_EQ(PlayingSfx(&cookingClip), 1) << "a second food keeps the one sizzle";
    EXPECT_TRUE(pot.receiver->steamParticles->isPlaying());

    // Two foods made two servings, so two portions bring the count to exactly 0 and clear the
    // serving flag.
    pot.pot->OnServedContent();
    pot.pot->OnServedContent();
    EXPECT_EQ(pot.stew->numServings, 0);
    EXPECT_FALSE(pot.it->InteractableServing->hasContent);
    EXPECT_TRUE(pot.receiver->steamParticles->isPlaying()) << "serving the last portion does not stop it";

    // Leaving the stove is what ends the cooking here, since emptying the pot did not.
    pot.receiver->PotNotInCooker();
    world.Step();
    EXPECT_EQ(PlayingSfx(&cookingClip), 0);
    EXPECT_FALSE(pot.receiver->steamParticles->isPlaying());
    pot.receiver->StopCooking();  // stopping again with no source does nothing
}

TEST_F(CookingTest, WashingThePotEmptiesItsStewInAPuffOnlyWhenThereIsStew) {
    CookingPot pot = MakePot();
    // The empty wash comes first, before any puff has been heard that could blur the check for
    // silence.
    pot.pot->CleanContent();
    world.Step();
    EXPECT_FALSE(Played(&smokeClip));

    // The food goes straight into the stew and not through the receiver, so the smoke heard next
    // can only come from the washing.
    pot.stew->AddIngredient(R::APPLE);
    pot.pot->CleanContent();
    world.Step();
    EXPECT_TRUE(Played(&smokeClip));
    EXPECT_EQ(pot.stew->numServings, 0);
    EXPECT_FALSE(On(pot.stew->creamContent));
    EXPECT_FALSE(pot.it->InteractableServing->hasContent);
}

// ---- The oven ----

class OvenTest : public CookingTest {
protected:
    Cooker* cooker = nullptr;
    Door* door = nullptr;
    GameObject* light = nullptr;

    void SetUp() override {
        CookingTest::SetUp();
        GameObject* oven = world.Create("Oven");
        // The oven sleeps until its light and door are assigned, so the cooker wakes with both in
        // place.
        oven->SetActive(false);
        light = world.Create("OvenLight", oven->transform());
        door = world.Create("OvenDoor", oven->transform())->AddComponent<Door>();
        cooker = oven->AddComponent<Cooker>();
        cooker->OvenLight = light;
        cooker->OvenDoor = door;
        oven->SetActive(true);
        world.Step();
    }
};

TEST_F(OvenTest, APotOfStewShutsTheDoorLightsTheOvenAndRingsTwoSecondsLater) {
    EXPECT_FALSE(light->activeSelf()) << "the oven starts dark";
    CookingPot pot = MakePot();
    pot.stew->AddIngredient(R::TOMATO);
    // The door is opened first; otherwise finding it shut after the pot goes in would prove
    // nothing.
    door->TapOnDoor();
    cooker->OnStoredInteractable(pot.it);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_FALSE(door->IsDoorOpen);

    // The alarm is bracketed: silent at 1.9 seconds and heard by 2.1, which puts it near two
    // seconds without relying on an exact frame.
    world.StepSeconds(1.9f);
    EXPECT_FALSE(Played(&ovenClip));
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Played(&ovenClip));
    EXPECT_FALSE(light->activeSelf());
}

TEST_F(OvenTest, OpeningTheDoorSilencesTheAlarmButTheLightStaysUntilThePotComesOut) {
    CookingPot pot = MakePot();
    pot.stew->AddIngredient(R::TOMATO);
    cooker->OnStoredInteractable(pot.it);
    world.StepSeconds(1.0f);
    // The door opens one second into the wait. The next 1.5 seconds carry the clock to 2.5, well
    // past the moment the alarm would have rung.
    door->TapOnDoor();
    world.StepSeconds(1.5f);
    EXPECT_FALSE(Played(&ovenClip));
    EXPECT_TRUE(light->activeSelf());
    cooker->OnReleasedInteractable(pot.it);
    EXPECT_FALSE(light->activeSelf());
}

TEST_F(OvenTest, AnEmptyPotDoesNothingAndTakingThePotOutCancelsTheAlarm) {
    CookingPot pot = MakePot();
    // The light is switched on by hand so that a cooker which wrongly turned it off for an empty
    // pot would be caught.
    light->SetActive(true);
    cooker->OnStoredInteractable(pot.it);
    EXPECT_TRUE(light->activeSelf()) << "the light is left as it was";
    // Zero means that no alarm is waiting.
    EXPECT_EQ(cooker->delayedOvenActivation, 0u);

    pot.stew->AddIngredient(R::TOMATO);
    cooker->OnStoredInteractable(pot.it);
    world.StepSeconds(1.0f);
    // The pot comes out at one second and the test listens until 2.5, so an alarm that survived
    // the release would be heard.
    cooker->OnReleasedInteractable(pot.it);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(Played(&ovenClip));
    EXPECT_FALSE(light->activeSelf());
    cooker->OnReleasedInteractable(pot.it);  // no alarm to stop: nothing happens
}

// ---- The tap ----

class TapTest : public CookingTest {
protected:
    KitchenTap* tap = nullptr;
    KitchenTapReceiver* under = nullptr;
    RoomController* kitchen = nullptr;

    void SetUp() override {
        CookingTest::SetUp();
        GameObject* sink = world.Create("Sink");
        // The links below are made while the sink sleeps, so both sides wake with their references
        // set.
        sink->SetActive(false);
        kitchen = sink->AddComponent<RoomController>();
        GameObject* box = world.Create("KitchenTapReceiver", sink->transform());
        auto* collider = box->AddComponent<platform::BoxCollider>();
        collider->SetIsTrigger(true);
        under = box->AddComponent<KitchenTapReceiver>();
        tap = world.Create("KitchenTapTouch", sink->transform())->AddComponent<KitchenTap>();
        tap->KitchenReceiver = collider;
        tap->Water = world.Create("Water", sink->transform());
        tap->Tap = world.Create("TapHandle", sink->transform())->transform();
        tap->RoomController = kitchen;
        under->KitchenTap = tap;
        sink->SetActive(true);
        world.Step();
    }
};

TEST_F(TapTest, ATapTurnsTheWaterOnWithItsLoopingSoundAndHandleAndTheNextTurnsItOff) {
    EXPECT_FALSE(tap->IsRunningWater());
    EXPECT_FALSE(tap->Water->activeSelf());
    EXPECT_FALSE(tap->KitchenReceiver->enabled());

    tap->Toggle();
    // Allows 1.1 seconds for the handle to finish turning before its angle is read.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(tap->IsRunningWater());
    EXPECT_TRUE(tap->Water->activeSelf());
    EXPECT_TRUE(tap->KitchenReceiver->enabled());
    EXPECT_TRUE(Played(&waterClip));
    ASSERT_NE(tap->runningWaterSource, nullptr);
    EXPECT_TRUE(tap->runningWaterSource->loop);
    EXPECT_TRUE(kitchen->RoomAudioSources.Contains(tap->runningWaterSource)) << "it fades with the kitchen";
    // A half turn either way reads close to 180, so the check does not fix the direction.
    EXPECT_NEAR(std::abs(tap->Tap->localEulerAngles().z - 180.0f), 0.0f, 0.5f) << "half a turn";

    // The source is remembered before the second tap, because turning the water off clears the
    // tap's field and the room list still has to be searched for it.
    platform::AudioSource* source = tap->runningWaterSource;
    tap->Toggle();
    world.StepSeconds(1.1f);
    EXPECT_FALSE(tap->Water->activeSelf());
    EXPECT_FALSE(tap->KitchenReceiver->enabled());
    EXPECT_FALSE(Played(&waterClip));
    EXPECT_FALSE(kitchen->RoomAudioSources.Contains(source));
    EXPECT_EQ(tap->runningWaterSource, nullptr);
    const float z = tap->Tap->localEulerAngles().z;
    // Angles wrap, so a handle resting at 359.8 is only 0.2 degrees from zero; taking the smaller
    // of the two distances accepts both sides.
    EXPECT_LT(std::min(z, 360.0f - z), 0.5f) << "turned back";
}

struct CupCase {
    const char* name;
    int amount;
    bool running;
    bool refilled;
};

TEST_F(TapTest, UnderTheRunningTapACupBelowSixtyFillsWithWater) {
    // The second row sits exactly on the limit: 60 is already enough and is left alone, so the
    // comparison has to be strictly below.
    const CupCase cases[] = {
        {"AnEmptyCupFills", InteractableDrinkable::kEmpty, true, true},
        {"ACupAtSixtyIsLeft", 60, true, false},
        {"NothingHappensWhileTheTapIsOff", InteractableDrinkable::kEmpty, false, false},
    };
    for (const CupCase& c : cases) {
        SCOPED_TRACE(c.name);
        Interactable* cup = Build([](content::RoomParts& room) {
            return content::MakeCup(room, "Cup", Vector3(8.0f, 0.0f, 0.0f), platform::Color(1, 1, 1, 1));
        });
        InteractableDrinkable* drink = cup->InteractableDrinkable;
        // Starting with tea makes a refill visible in the kind of drink as well as in the amount.
        drink->drinkType = DrinkTypes::TEA;
        drink->drinkAmount = c.amount;
        // The rows share one tap, so it is toggled only when its state differs: on for the first
        // row, untouched for the second, off for the third.
        if (tap->IsRunningWater() != c.running) tap->Toggle();
        under->OnDraggingOver(cup);
        world.StepSeconds(0.6f);
        EXPECT_EQ(drink->drinkType == DrinkTypes::WATER, c.refilled);
        EXPECT_EQ(drink->drinkAmount, c.refilled ? InteractableDrinkable::kFull : c.amount);
    }
    EXPECT_FALSE(under->OnDragEndedOverThis(nullptr)) << "the tap never takes a drop";
}

TEST_F(TapTest, ThePotHeldUnderTheRunningTapIsWashedOut) {
    CookingPot pot = MakePot();
    pot.stew->AddIngredient(R::TOMATO);
    // The same call is made with the tap off and then on, so the running water is the only
    // difference between keeping the stew and losing it.
    under->OnDraggingOver(pot.it);
    EXPECT_EQ(pot.stew->numServings, 1) << "not while the tap is off";
    tap->Toggle();
    under->OnDraggingOver(pot.it);
    // No step comes before this check, so the washing has to happen within the call itself.
    EXPECT_EQ(pot.stew->numServings, 0);
    EXPECT_FALSE(On(pot.stew->redContent));
}

// ---- Shakers, dishwasher, spaghetti ----

TEST_F(CookingTest, AShakerTurnsOverAndSprinklesWhileCarriedAndStandsUpWhenLetGo) {
    Interactable* salt = Build([](content::RoomParts& room) {
        return content::MakeShaker(room, "SaltShaker", Vector3(9.5f, 0.0f, 0.0f), platform::Color(1, 1, 1, 1), platform::Color(0.5f, 0.5f, 0.5f, 1));
    });
    auto* shaker = salt->gameObject()->GetComponent<SaltPepper_DropParticles>();
    auto* grains = shaker->Particles->GetComponent<platform::ParticleSystem>();
    EXPECT_FALSE(shaker->Particles->activeSelf());

    shaker->OnDrag();
    EXPECT_TRUE(shaker->Particles->activeSelf());
    // The shaker turns over first: at 0.21 seconds it is upside down but has dropped nothing.
    // Grains are expected by 0.66 seconds in all.
    world.StepSeconds(0.21f);
    EXPECT_NEAR(shaker->VesselView->localEulerAngles().z, 180.0f, 0.5f) << "upside down";
    EXPECT_EQ(grains->particleCount(), 0);
    world.StepSeconds(0.45f);
    EXPECT_GT(grains->particleCount(), 0) << "a sprinkle at the bottom of the shake";
    // The starting values lie far outside the shake's range, so the first step replaces both and
    // the result is the true span of the movement.
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < 100; ++i) {  // several cycles
        world.Step();
        lowest = std::min(lowest, shaker->VesselView->localPosition().y);
        highest = std::max(highest, shaker->VesselView->localPosition().y);
    }
    EXPECT_NEAR(lowest, SaltPepper_DropParticles::kLow, 0.02f);
    EXPECT_NEAR(highest, SaltPepper_DropParticles::kHigh, 0.02f);

    shaker->OnDrop(false);
    // Letting go has to undo the height, the turn and the particles, all within half a second.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(shaker->Particles->activeSelf());
    EXPECT_LT(glm::length(shaker->VesselView->localPosition()), kEps);
    const float z = shaker->VesselView->localEulerAngles().z;
    EXPECT_LT(std::min(z, 360.0f - z), 0.5f);
    // Waits another second, because a repeating shake left running would lift the shaker again
    // after it had first come to rest.
    world.StepSeconds(1.0f);
    EXPECT_LT(glm::length(shaker->VesselView->localPosition()), kEps) << "no shake goes on after the drop";
}

TEST_F(CookingTest, TheDishwasherTraySlidesOutWithTheDoorAndBackIn) {
    GameObject* dishwasher = world.Create("Dishwasher");
    dishwasher->SetActive(false);
    // Door and slide sit on one object. The test only taps the door, so the tray can move only by
    // following it.
    auto* door = dishwasher->AddComponent<Door>();
    auto* slide = dishwasher->AddComponent<Dishwasher_OpenClose>();
    slide->DishwasherTray = world.Create("DishwasherTray", dishwasher->transform())->transform();
    // The tray starts closed at a height of 0.35. Only its depth may change, from -0.22 to -1.0
    // and back, so the height is checked again at the end.
    slide->DishwasherTray->SetLocalPosition(Vector3(0.0f, 0.35f, Dishwasher_OpenClose::kClosedZ));
    dishwasher->SetActive(true);
    world.Step();

    door->TapOnDoor();
    world.StepSeconds(0.35f);
    EXPECT_NEAR(slide->DishwasherTray->localPosition().z, -1.0f, kEps);
    door->TapOnDoor();
    world.StepSeconds(0.35f);
    EXPECT_NEAR(slide->DishwasherTray->localPosition().z, -0.22f, kEps);
    EXPECT_NEAR(slide->DishwasherTray->localPosition().y, 0.35f, kEps);
}

TEST_F(CookingTest, RawSpaghettiCannotBeEatenUntilBoiledAndIsRawAgainWhenUsedUp) {
    Interactable* it = Food(content::MakeSpaghetti, Vector3(8.0f, 0.0f, 0.0f));
    auto* pasta = it->gameObject()->GetComponent<SpaghettiIngredient>();
    auto* pose = it->gameObject()->GetComponent<ChangeTransformOnDrag>();
    EXPECT_FALSE(pasta->IsBoiled());
    EXPECT_FALSE(it->InteractableEdible->allowToEat);
    // Raw spaghetti is set down turned 90 degrees about x; boiling has to change this resting pose
    // to 0 along with the view and the permission to eat.
    EXPECT_NEAR(pose->RotationOnEndDrag.x, 90.0f, kEps);

    pasta->ShowBoiledPasta();
    EXPECT_TRUE(pasta->IsBoiled() && !pasta->rawPastaView->activeSelf());
    EXPECT_TRUE(it->InteractableEdible->allowToEat);
    EXPECT_NEAR(pose->RotationOnEndDrag.x, 0.0f, kEps);

    // Disposal has to restore the raw state in full, view and eating ban included, or the same
    // object would come back into use already boiled.
    pasta->OnDispose();
    EXPECT_FALSE(pasta->IsBoiled());
    EXPECT_TRUE(pasta->rawPastaView->activeSelf());
    EXPECT_FALSE(it->InteractableEdible->allowToEat);
}

}  // namespace
}  // namespace rooms_test
