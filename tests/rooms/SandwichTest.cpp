// Plates and sandwiches in a small kitchen: layers stacked from slices, the seven-layer top,
// what a plate takes with and without something on it, pulling the content off, sandwiches
// and stews recycled through their pools, and the pot serving one portion per plate.
#include <algorithm>
#include <string>
#include <vector>

#include "SandwichKitchen.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableContainer.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/ReceiverCluster.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "rooms/SandwichReceiver.h"
#include "rooms/SandwichRecipe.h"

namespace rooms_test {
namespace {

using content::MakeBreadSlice;
using content::MakeEgg;
using content::MakeLettuceLeaf;
using content::MakeMushroomSlice;
using content::MakeOnionSlice;
using content::MakeSpaghetti;
using content::MakeTofuSlice;
using content::MakeTomatoSlice;

// Drops food on plates in the small kitchen and reads the result from three places: what the
// plate's container holds, which slices of a sandwich are switched on, and how often the dropped
// thing was disposed of. These are checked apart because a drop can count as taken without
// changing the content or using anything up. Things are made first, Open wakes them, and then the
// drops are called directly on the plate, while pulling content off is played with a real finger
// drag. Sandwiches and plated stews come from pools shared by the plates, so a pool's size decides
// whether a plate can be served.
class SandwichTest : public SandwichKitchen {
protected:
    static platform::GameObject* ContentOf(const SandwichReceiver* plate) {
        return plate->Interactable->interactableContainer->Content();
    }
    static SandwichRecipe* SandwichOn(const SandwichReceiver* plate) {
        platform::GameObject* content = ContentOf(plate);
        // Null both for an empty plate and for one holding something other than a sandwich, such
        // as fruit or a stew.
        return content ? content->GetComponent<SandwichRecipe>() : nullptr;
    }
    static std::vector<float> ShownLayerHeights(const SandwichRecipe* s) {
        std::vector<float> heights;
        // A sandwich carries its slices ready made, grouped by kind, and a layer is one of them
        // switched on. The lists say nothing about stacking order.
        for (const auto* slices : {&s->BreadSlices, &s->TomatoSlices, &s->LettuceSlices, &s->OnionSlices, &s->MushroomSlices,
                                   &s->FriedEggs, &s->TofuSlices})
            for (const platform::Transform* slice : *slices)
                if (slice->gameObject()->activeSelf()) heights.push_back(slice->localPosition().y);
        // Sorting turns the grouping by kind into bottom to top, so index 0 is the lowest layer.
        std::sort(heights.begin(), heights.end());
        return heights;
    }
    static bool TouchedAsPlate(const SandwichReceiver* plate) {
        // On while the plate itself answers a touch; it goes off when the plate holds something,
        // so that a drag reaches the content instead.
        return plate->Interactable->TouchCollider->gameObject()->activeSelf();
    }
};

TEST_F(SandwichTest, SlicesDroppedOnAPlateStackASandwichBreadLyingThickest) {
    SandwichPool* pool = MakePool(2);
    SandwichReceiver* plate = MakeFoodPlate("Plate", 0.0f, pool);
    Interactable* bread = Food(MakeBreadSlice, "Bread", -1.0f);
    Interactable* tomato = Food(MakeTomatoSlice, "Tomato", 0.0f);
    Interactable* lettuce = Food(MakeLettuceLeaf, "Lettuce", 1.0f);
    Open();

    // The order matters: each drop lays its slice on top of those before it.
    for (Interactable* food : {bread, tomato, lettuce}) EXPECT_TRUE(plate->OnDragEndedOverThis(food));
    SandwichRecipe* sandwich = SandwichOn(plate);
    ASSERT_NE(sandwich, nullptr);
    EXPECT_TRUE(sandwich->IsOnDish);
    EXPECT_EQ(sandwich->numIngredients, 3);
    const std::vector<float> heights = ShownLayerHeights(sandwich);
    ASSERT_EQ(heights.size(), 3u);
    // The first layer lies at -0.12. Bread raises the next by 0.10, to -0.02, and a tomato slice
    // raises the one after by 0.05, to 0.03.
    EXPECT_NEAR(heights[0], -0.12f, 1e-5f) << "bread at the bottom";
    EXPECT_NEAR(heights[1], -0.02f, 1e-5f) << "the tomato on the thick bread";
    EXPECT_NEAR(heights[2], 0.03f, 1e-5f) << "the lettuce on the thin tomato";
    for (Interactable* food : {bread, tomato, lettuce}) EXPECT_EQ(Disposals(food), 1) << food->gameObject()->name;

    // The sandwich lies in the plate's holder, and a drag on the plate now pulls it off.
    world.StepSeconds(0.3f);
    // The drop hands the sandwich to the plate's own pile, and it is checked here after 0.3 s has
    // been stepped.
    EXPECT_TRUE(sandwich->interactable->InteractableCluster->IsInCluster);
    EXPECT_EQ(sandwich->interactable->InteractableCluster->ParentCluster, plate->SandwichCluster);
    EXPECT_FALSE(TouchedAsPlate(plate));
    // This collider goes off with the plate's touch while something lies on it; the pulling-off
    // test checks that both come back.
    EXPECT_FALSE(plate->Interactable->BetweenInteractablesCollider->enabled());
}

TEST_F(SandwichTest, ASandwichTakesSevenLayersAndNoMore) {
    SandwichPool* pool = MakePool(1);
    SandwichReceiver* plate = MakeFoodPlate("Plate", 0.0f, pool);
    // Eight kinds in a row, each with a free slice of its kind left in the sandwich.
    std::vector<Interactable*> foods = {
        Food(MakeBreadSlice, "Bread0", -2.0f),   Food(MakeTomatoSlice, "Tomato", -1.4f), Food(MakeLettuceLeaf, "Lettuce", -0.8f),
        Food(MakeOnionSlice, "Onion", -0.2f),    Food(MakeMushroomSlice, "Mushroom", 0.4f), Food(MakeEgg, "Egg", 1.0f),
        Food(MakeTofuSlice, "Tofu", 1.6f),       Food(MakeBreadSlice, "Bread1", 2.2f)};
    Open();

    // The eighth drop is expected to return true as well: the answer tells that the plate accepted
    // the food, not that a layer was added.
    for (Interactable* food : foods) EXPECT_TRUE(plate->OnDragEndedOverThis(food)) << food->gameObject()->name;
    SandwichRecipe* sandwich = SandwichOn(plate);
    ASSERT_NE(sandwich, nullptr);
    EXPECT_EQ(sandwich->numIngredients, SandwichRecipe::kMaxLayers);
    EXPECT_EQ(ShownLayerHeights(sandwich).size(), 7u);
    EXPECT_TRUE(sandwich->FriedEggs[0]->gameObject()->activeSelf()) << "an egg lies fried";
    // Bread0 took BreadSlices[0], so index 1 is the slice Bread1 would have switched on.
    EXPECT_FALSE(sandwich->BreadSlices[1]->gameObject()->activeSelf()) << "the eighth layer was not placed";
    EXPECT_EQ(Disposals(foods.back()), 1) << "yet the eighth ingredient was used up";
}

TEST_F(SandwichTest, AnIngredientWhoseSlicesAllShowAddsNoLayerButIsUsedUp) {
    SandwichPool* pool = MakePool(1);
    SandwichReceiver* plate = MakeFoodPlate("Plate", 0.0f, pool);
    std::vector<Interactable*> tomatoes;
    for (int i = 0; i < 3; ++i) tomatoes.push_back(Food(MakeTomatoSlice, "Tomato" + std::to_string(i), -1.0f + i));
    Open();

    for (Interactable* tomato : tomatoes) EXPECT_TRUE(plate->OnDragEndedOverThis(tomato));
    SandwichRecipe* sandwich = SandwichOn(plate);
    ASSERT_NE(sandwich, nullptr);
    // The test rests on there being two tomato slices, so that the third tomato finds none left;
    // with more, it would add a layer.
    ASSERT_EQ(sandwich->TomatoSlices.size(), 2u);
    EXPECT_EQ(sandwich->numIngredients, 2);
    // Two tomato layers of 0.05 on the base of -0.12 make -0.02. A third layer would have made it
    // 0.03.
    EXPECT_NEAR(sandwich->sandwichHeight, -0.02f, 1e-5f);
    EXPECT_EQ(Disposals(tomatoes[2]), 1);
}

// What a plate does with each kind of thing dropped on it, empty or already holding something.
TEST_F(SandwichTest, APlateTakesWhatFitsWhatItHolds) {
    // None leaves the plate empty before the drop. Sandwich stands for a whole one taken from the
    // pool, unlike Tomato, which makes the plate start one.
    enum class Kind { None, Spaghetti, Tomato, Apple, Cake, Cheese, Sandwich };
    struct Case {
        const char* name;
        Kind before;  // put on the plate first
        Kind dropped;
        bool taken;
        bool contentChanges;  // the dropped thing (or a new sandwich) is what the plate holds
        bool usedUp;          // the dropped thing was disposed of
    };
    // The last three columns are independent. A slice on an empty plate is used up and a new
    // sandwich becomes the content, fruit becomes the content itself and is not used up, and a
    // slice on fruit is accepted yet changes nothing.
    const Case cases[] = {
        {"SpaghettiIsRefused", Kind::None, Kind::Spaghetti, false, false, false},
        {"ASliceStartsASandwich", Kind::None, Kind::Tomato, true, true, true},
        {"FruitLiesOnAnEmptyPlate", Kind::None, Kind::Apple, true, true, false},
        {"CakeLiesOnAnEmptyPlate", Kind::None, Kind::Cake, true, true, false},
        {"ASandwichLiesOnAnEmptyPlate", Kind::None, Kind::Sandwich, true, true, false},
        {"OtherFoodIsRefused", Kind::None, Kind::Cheese, false, false, false},
        {"ASliceOnFruitCountsAsTakenAndDoesNothing", Kind::Apple, Kind::Tomato, true, false, false},
        {"CakeOnFruitIsRefused", Kind::Apple, Kind::Cake, false, false, false},
        {"FruitOnASandwichIsRefused", Kind::Tomato, Kind::Apple, false, false, false},
        {"ASandwichOnASandwichIsRefused", Kind::Tomato, Kind::Sandwich, false, false, false},
    };
    // The cases use five sandwiches: three started by a tomato on an empty plate and two taken
    // loose. Eight leaves spare ones, so no refusal below comes from an empty pool.
    SandwichPool* pool = MakePool(8);
    // Gives null for None and for Sandwich; the loose sandwich is filled in later, once the
    // kitchen is open.
    auto make = [this](Kind kind, const std::string& name, float x) -> Interactable* {
        switch (kind) {
            case Kind::Spaghetti: return Food(MakeSpaghetti, name, x);
            case Kind::Tomato: return Food(MakeTomatoSlice, name, x);
            case Kind::Apple: {
                // MakeApple takes no name, so this wrapper gives it the shape Food calls and lets
                // the name go.
                Interactable* apple = Food([](content::RoomParts& r, const std::string&, const Vector3& at) {
                    return content::MakeApple(r, at);
                }, name, x);
                // Called on the fruit and the cake but not on the cheese, which is the food an
                // empty plate is expected to refuse.
                content::LetLieOnPlates(apple);
                return apple;
            }
            case Kind::Cake: {
                Interactable* cake = Food([](content::RoomParts& r, const std::string&, const Vector3& at) {
                    return content::MakeCakeSlice(r, at);
                }, name, x);
                content::LetLieOnPlates(cake);
                return cake;
            }
            case Kind::Cheese:
                return Food([](content::RoomParts& r, const std::string&, const Vector3& at) { return content::MakeCheese(r, at); },
                            name, x);
            default: return nullptr;
        }
    };
    struct Laid {
        SandwichReceiver* plate;
        Interactable* before;
        Interactable* dropped;
    };
    std::vector<Laid> laid;
    // Ten plates one unit apart run from -4.5 to 4.5, and the floor reaches 6 to each side, so the
    // things set 0.4 to the right still stand on it.
    float x = -4.5f;
    for (const Case& c : cases) {
        Laid l{MakeFoodPlate(std::string(c.name) + "Plate", x, pool), make(c.before, std::string(c.name) + "First", x),
               make(c.dropped, std::string(c.name) + "Dropped", x + 0.4f)};
        laid.push_back(l);
        x += 1.0f;
    }
    Open();

    // laid[i] was built from cases[i], so both are read with the same index. Each case has its own
    // plate, and the pool is what they share.
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const Case& c = cases[i];
        Laid& l = laid[i];
        if (l.before) {
            // The case means nothing unless the first thing really went on, so a failure here ends
            // the test.
            ASSERT_TRUE(l.plate->OnDragEndedOverThis(l.before)) << c.name;
        }
        if (c.dropped == Kind::Sandwich) {
            // A sandwich lying loose, as one pulled off another plate does.
            SandwichRecipe* loose = pool->GetSandwich();
            // After the layout loop x is 5.5, one step past the last plate, so the sandwich starts
            // clear of everything laid out.
            loose->transform()->SetPosition(At(x, -1.0f) + Vector3(0.0f, 0.2f, 0.0f));
            l.dropped = loose->interactable;
        }
        // Taken before the drop, since a refusal is shown by the content staying the same object,
        // or staying null on an empty plate.
        platform::GameObject* contentBefore = ContentOf(l.plate);
        EXPECT_EQ(l.plate->OnDragEndedOverThis(l.dropped), c.taken) << c.name;
        platform::GameObject* content = ContentOf(l.plate);
        if (c.contentChanges) {
            EXPECT_NE(content, contentBefore) << c.name;
            // A slice does not become the content; a sandwich from the pool does. For a tomato it
            // is therefore enough that the content changed.
            if (c.dropped != Kind::Tomato) {
                EXPECT_EQ(content, l.dropped->gameObject()) << c.name;
            }
        } else {
            EXPECT_EQ(content, contentBefore) << c.name;
        }
        // Food puts the counter on what it makes. A pooled sandwich has none, and Disposals would
        // follow a null pointer.
        if (c.dropped != Kind::Sandwich) {
            EXPECT_EQ(Disposals(l.dropped), c.usedUp ? 1 : 0) << c.name;
        }
    }
}

TEST_F(SandwichTest, WhatIsPulledOffAPlateIsLooseAndThePlateTakesAgain) {
    SandwichReceiver* plate = MakeFoodPlate("Plate", 0.0f, MakePool(1));
    Interactable* apple = content::MakeApple(room, At(-1.0f));
    content::LetLieOnPlates(apple);
    Interactable* cake = content::MakeCakeSlice(room, At(1.0f));
    content::LetLieOnPlates(cake);
    Open();
    ASSERT_TRUE(plate->OnDragEndedOverThis(apple));
    world.StepSeconds(0.3f);
    platform::GameObject* contentTouch = plate->Interactable->transform()->Find("ContentTouch")->gameObject();
    ASSERT_TRUE(contentTouch->activeSelf());

    // The drag has to start on the content's own touch area, because the plate's is off while it
    // holds something.
    const Vector2 from = world.ScreenPointOf(contentTouch->transform()->position());
    world.DragFinger(from, from + Vector2(-160.0f, 40.0f), 20);
    world.StepSeconds(1.0f);

    EXPECT_EQ(ContentOf(plate), nullptr);
    EXPECT_FALSE(apple->InteractableCluster->IsInCluster);
    EXPECT_EQ(apple->InteractableCluster->ParentCluster, nullptr) << "it no longer belongs to the plate";
    // Still under the plate's group, the apple would go on moving with the plate.
    EXPECT_NE(apple->transform()->parent(), plate->SandwichCluster->ClusterGroup);
    // Everything switched when the apple went on has to switch back, or the plate could no longer
    // be picked up itself.
    EXPECT_TRUE(TouchedAsPlate(plate));
    EXPECT_FALSE(contentTouch->activeSelf());
    EXPECT_TRUE(plate->Interactable->BetweenInteractablesCollider->enabled());
    EXPECT_TRUE(plate->OnDragEndedOverThis(cake));

    // Eaten now, the apple grows back where it started, as fruit does that never lay on a plate.
    const Vector3 home = apple->GetInitialPosition();
    // Disposing of the apple shows whether the plate left a trace on it: it must return to its
    // first position, not to the plate.
    apple->InteractableDisposable->Dispose();
    world.StepSeconds(2.0f);
    EXPECT_LT(glm::distance(apple->transform()->position(), home), 0.05f);
    EXPECT_TRUE(apple->gameObject()->activeSelf());
}

TEST_F(SandwichTest, AUsedUpSandwichGoesBackToItsPoolEmptyAndIsMadeAgain) {
    // With a single sandwich the second plate must first be refused and later be given the very
    // same object.
    SandwichPool* pool = MakePool(1);
    SandwichReceiver* first = MakeFoodPlate("FirstPlate", -1.0f, pool);
    SandwichReceiver* second = MakeFoodPlate("SecondPlate", 1.0f, pool);
    Interactable* bread = Food(MakeBreadSlice, "Bread", -2.0f);
    Interactable* tomato = Food(MakeTomatoSlice, "Tomato", 0.0f);
    Interactable* onion = Food(MakeOnionSlice, "Onion", 2.0f);
    Open();
    ASSERT_TRUE(first->OnDragEndedOverThis(bread));
    ASSERT_TRUE(first->OnDragEndedOverThis(tomato));
    SandwichRecipe* sandwich = SandwichOn(first);
    ASSERT_NE(sandwich, nullptr);
    // The onion must survive the refusal unused, because it is dropped on the same plate again at
    // the end.
    EXPECT_FALSE(second->OnDragEndedOverThis(onion)) << "the only sandwich is in use";
    EXPECT_EQ(ContentOf(second), nullptr);
    EXPECT_EQ(Disposals(onion), 0);

    // Pulled off and eaten.
    world.StepSeconds(0.3f);
    const Vector2 from = world.ScreenPointOf(first->Interactable->transform()->Find("ContentTouch")->position());
    world.DragFinger(from, from + Vector2(-160.0f, 40.0f), 20);
    // Checked before disposing, so that what follows is about a loose sandwich and not one still
    // held by the plate.
    ASSERT_FALSE(sandwich->interactable->InteractableCluster->IsInCluster) << "pulled off";
    sandwich->interactable->InteractableDisposable->Dispose();
    world.Step();

    EXPECT_FALSE(sandwich->IsOnDish);
    EXPECT_FALSE(sandwich->gameObject()->activeSelf());
    // Back under the pool, switched off and with its layers hidden, it is ready to be handed out
    // again.
    EXPECT_EQ(sandwich->transform()->parent(), pool->transform());
    EXPECT_TRUE(ShownLayerHeights(sandwich).empty());
    EXPECT_EQ(sandwich->numIngredients, 0);
    EXPECT_TRUE(second->OnDragEndedOverThis(onion));
    // The same pointer as before shows that it was recycled and not made anew.
    EXPECT_EQ(SandwichOn(second), sandwich);
    // The onion lies at the base height. Had the height of the bread and tomato been kept, it
    // would lie at 0.03. An exact comparison works here because nothing has been added to the base
    // yet.
    EXPECT_EQ(ShownLayerHeights(sandwich), std::vector<float>{-0.12f}) << "a fresh sandwich";
}

TEST_F(SandwichTest, APlateInACoveredPileTakesNothing) {
    SandwichPool* pool = MakePool(1);
    // A pile with room for one plate, which is put in slot 0.
    const content::PileDesign design{.name = "Stack", .base = At(0.0f), .memberHalfHeight = 0.025f, .maxMembers = 1,
                                     .boxCentre = At(0.0f), .boxSize = Vector3(0.5f)};
    content::Pile pile = content::MakePile(room, design);
    Interactable* stacked = content::MakePlate(pile.members, "StackedPlate", content::PileSlot(design, 0),
                                               platform::Color(1.0f, 0.6f, 0.65f, 1.0f));
    // Lets the plate be a member of a pile; it is added before the plate is set up to take food.
    stacked->gameObject()->AddComponent<InteractableCluster>();
    SandwichReceiver* plate = content::MakePlateTakeFood(stacked, pool, nullptr);
    Interactable* tomato = Food(MakeTomatoSlice, "Tomato", 1.0f);
    Open();
    // Set by hand, so the cover is the one thing that differs between the two drops.
    pile.holder->IsCovered = true;

    EXPECT_FALSE(plate->OnDragEndedOverThis(tomato));
    EXPECT_EQ(Disposals(tomato), 0);
    pile.holder->IsCovered = false;
    // The same tomato on the same plate, now accepted, shows that the cover alone caused the
    // refusal.
    EXPECT_TRUE(plate->OnDragEndedOverThis(tomato)) << "an open pile's plate takes it";
}

// Adds the pot to the plates. Stew is served by hovering, through OnDraggingOver, and not by a
// drop; the pot loses one serving and a plated stew from the pool becomes the plate's content.
class ServingTest : public SandwichTest {
protected:
    // A stew of three servings, red from the tomatoes.
    void FillThePot(const Stove& stove) {
        // Each ingredient adds one serving, so three tomatoes give three, and the counts expected
        // below start from that.
        for (int i = 0; i < 3; ++i) stove.stew->AddIngredient(RecipeIngredients::TOMATO);
    }
    static bool ShowsRedStew(const SandwichReceiver* plate) {
        platform::GameObject* content = ContentOf(plate);
        const CookedDish* dish = content ? content->GetComponent<CookedDish>() : nullptr;
        // Both contents are checked, since a recycled dish could still show the cream one beside
        // the red. An empty plate gives false.
        return dish && dish->redContent->activeSelf() && !dish->creamContent->activeSelf();
    }
};

TEST_F(ServingTest, APotCarriedOverPlatesServesOnePortionEachUntilItIsEmpty) {
    // Eight plated stews for four plates, so it is the pot with its three servings that runs out
    // and not the pool.
    Stove stove = MakeStove(8);
    SandwichReceiver* plates[4];
    // No sandwich pool is needed, as nothing but stew reaches these plates.
    for (int i = 0; i < 4; ++i) plates[i] = MakeFoodPlate("Plate" + std::to_string(i), -1.5f + i, nullptr, stove.dishes);
    Open();
    FillThePot(stove);
    InteractableServing* serving = stove.pot->InteractableServing;

    for (int i = 0; i < 4; ++i) {
        // Hovering for a second: the plate is served once, however long the pot stays.
        for (int f = 0; f < 60; ++f) {
            // Called every frame, as a pot held over the plate would do. Without a guard the first
            // plate would take all three servings within its sixty calls.
            plates[i]->OnDraggingOver(stove.pot);
            world.Step();
        }
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ShowsRedStew(plates[i])) << "plate " << i;
    EXPECT_EQ(ContentOf(plates[3]), nullptr) << "the pot was empty by the fourth plate";
    EXPECT_EQ(stove.stew->numServings, 0);
    EXPECT_FALSE(serving->hasContent);
    // One dish for each plate served; the fourth plate must not have taken one from the pool for
    // nothing.
    EXPECT_EQ(stove.dishes->DishesInUse(), 3);
}

TEST_F(ServingTest, APlateWithStewTakesNoMoreStewAndASliceOnItDoesNothing) {
    Stove stove = MakeStove(8);
    // A sandwich is free in the pool, so the slice has no effect because of the stew and not for
    // want of a sandwich.
    SandwichReceiver* plate = MakeFoodPlate("Plate", 0.0f, MakePool(1), stove.dishes);
    Interactable* tomato = Food(MakeTomatoSlice, "Tomato", 1.0f);
    Open();
    FillThePot(stove);
    plate->OnDraggingOver(stove.pot);
    // Gives the first serving time to finish, so the second hover is turned away by the stew on
    // the plate and not by a busy pot.
    world.StepSeconds(1.0f);
    platform::GameObject* stew = ContentOf(plate);
    ASSERT_NE(stew, nullptr);
    plate->OnDraggingOver(stove.pot);

    // Three less one: the second hover took nothing from the pot.
    EXPECT_EQ(stove.stew->numServings, 2);
    // Accepted without effect, just as a slice on fruit is: the stew stays and the tomato is not
    // used up.
    EXPECT_TRUE(plate->OnDragEndedOverThis(tomato));
    EXPECT_EQ(ContentOf(plate), stew);
    EXPECT_EQ(Disposals(tomato), 0);
}

TEST_F(ServingTest, WithEveryPlatedStewInUseNothingIsServed) {
    // A single plated stew, taken by the first plate, leaves none for the second while the pot
    // still has servings.
    Stove stove = MakeStove(1);
    SandwichReceiver* first = MakeFoodPlate("FirstPlate", -1.0f, nullptr, stove.dishes);
    SandwichReceiver* second = MakeFoodPlate("SecondPlate", 1.0f, nullptr, stove.dishes);
    Open();
    FillThePot(stove);
    first->OnDraggingOver(stove.pot);
    world.StepSeconds(1.0f);
    second->OnDraggingOver(stove.pot);
    world.StepSeconds(1.0f);

    EXPECT_NE(ContentOf(first), nullptr);
    EXPECT_EQ(ContentOf(second), nullptr);
    EXPECT_EQ(stove.stew->numServings, 2) << "the pot keeps what it could not serve";
    // A serving that could not happen must not leave the pot busy, or it could not serve again
    // once a dish is free.
    EXPECT_FALSE(stove.pot->InteractableServing->IsBusy);
}

}  // namespace
}  // namespace rooms_test
