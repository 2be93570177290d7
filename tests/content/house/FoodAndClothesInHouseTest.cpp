// Eating, drinking, dressing and styling in the real house, by a finger: every gesture goes
// through the pointer, the drag and the receiver ray, as a child's would.
#include <gtest/gtest.h>

#include <string>

#include "characters/ChangeStyle.h"
#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "characters/CharacterOutfit.h"
#include "characters/Clothes.h"
#include "content/house/HouseFixture.h"
#include "core/Door.h"
#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableDrinkable.h"
#include "interaction/InteractableEdible.h"
#include "interaction/InteractableServing.h"
#include "interaction/Jug.h"
#include "platform/camera/Screen.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using platform::Vector2;
using platform::Vector3;

class FoodAndClothesInHouseTest : public house_testing::HouseFixture {
protected:
    // Brings a member into room `room` (in view), standing at the room-local floor point, as the
    // dock would: it leaves its own room's list for that room's.
    void Visit(Character* member, int room, Vector3 local) {
        ASSERT_NE(member, nullptr);
        layout.rooms[static_cast<std::size_t>(member->ActualRoomNumber)]->OnCharacterLeft(member);
        layout.rooms[static_cast<std::size_t>(room)]->OnCharacterJoined(member);
        member->transform()->SetPosition(Vector3(static_cast<float>(room) * house_testing::kRoomSpacing, 0.0f, 0.0f) + local +
                                         Vector3(0.0f, member->transform()->position().y, 0.0f));
        world.StepSeconds(1.0f);
    }

    Vector2 Head(const Character* c) { return world.ScreenPointOf(c->HeadReceiver->transform()->position()); }

    // Picks `thing` up, carries it until it shows over `target` and holds it there `frames`
    // frames with the tremble of a real finger, without letting go.
    void CarryAndHold(Interactable* thing, Vector2 target, int frames) {
        ASSERT_NE(thing, nullptr);
        const Vector2 to = FingerFor(target);
        PickUpAndMoveTo(*thing, to);
        Hold(to, frames);
    }
    // The finger, still down, moves on until the carried thing shows over `target`, and holds.
    void MoveAndHold(Vector2 target, int frames) {
        const Vector2 to = FingerFor(target);
        const Vector2 from = lastFinger;
        constexpr int kMoves = 20;
        for (int i = 1; i <= kMoves; ++i) {
            world.Move(from + (to - from) * (static_cast<float>(i) / kMoves));
            world.Step();
        }
        Hold(to, frames);
    }
    void Hold(Vector2 at, int frames) {
        lastFinger = at;
        for (int i = 0; i < frames; ++i) {
            world.Move(at + Vector2(i % 2 ? 1.0f : -1.0f, 0.0f));
            world.Step();
        }
    }
    Vector2 lastFinger{0.0f};

    void LetGo() {
        world.Release();
        world.Step();
    }
};

TEST_F(FoodAndClothesInHouseTest, TheFatherEatsAnAppleHeldToHisMouthAndTheAppleGoesHome) {
    ShowRoom(0);
    Character* father = Member("Father");
    Interactable* apple = Thing("Apple");
    const Vector3 home = apple->GetInitialPosition();
    Visit(father, 0, {-1.5f, 0.0f, -0.5f});
    // Carried a little first: his look is lifted onto the drawing layer and back, and his head
    // must still take food afterwards.
    CarryAndHold(father->interactable, world.ScreenPointOf(father->transform()->position() + Vector3(0.4f, 0.0f, 0.0f)), 10);
    LetGo();
    world.StepSeconds(2.0f);
    Visit(father, 0, {-1.5f, 0.0f, -0.5f});  // back where the apple is held to him

    CarryAndHold(apple, Head(father), 30);
    EXPECT_TRUE(father->characterAnimation->Mouth->activeSelf()) << "the mouth opens for the apple";
    EXPECT_EQ(apple->InteractableEdible->eatingCharacter, father);
    LetGo();
    EXPECT_TRUE(apple->InteractableEdible->isBusy) << "the apple flies into his mouth";
    EXPECT_TRUE(father->characterAnimation->EyesSmile->activeSelf());
    world.StepSeconds(2.5f);
    EXPECT_NEAR(glm::distance(apple->transform()->position(), home), 0.0f, 0.1f) << "back on the kitchen table";
    EXPECT_FALSE(apple->GetBusy());
}

TEST_F(FoodAndClothesInHouseTest, TheSonDrinksHisCupDownWhileItIsHeldAtHisMouth) {
    ShowRoom(1);
    Character* son = Member("Son");
    Interactable* cup = Thing("OrangeCup");
    ASSERT_EQ(cup->InteractableDrinkable->drinkAmount, 100);
    Visit(son, 1, {-1.0f, 0.0f, -0.6f});

    CarryAndHold(cup, Head(son), 40);
    const int sipped = cup->InteractableDrinkable->drinkAmount;
    EXPECT_LT(sipped, 100);
    EXPECT_GT(sipped, 10);
    Hold(FingerFor(Head(son)), 120);
    EXPECT_EQ(cup->InteractableDrinkable->drinkAmount, 10);
    EXPECT_FALSE(cup->InteractableDrinkable->contentGroup->gameObject()->activeSelf()) << "an empty cup shows no tea";
    LetGo();
}

TEST_F(FoodAndClothesInHouseTest, AGarmentOnTheMotherSwapsOutfitsAndGoesBackShowingHerOldClothes) {
    ShowRoom(3);
    Character* mother = Member("Mother");
    Visit(mother, 3, {-1.5f, 0.0f, -0.3f});
    ASSERT_EQ(mother->characterOutfit, OutfitType::DRESS1);
    Interactable* pyjamas = Thing("MotherGarment2");  // shows her first pyjamas
    ASSERT_EQ(pyjamas->gameObject()->GetComponent<Clothes>()->outfitType, OutfitType::PIJAMA1);
    const Vector3 shelf = pyjamas->GetInitialPosition();
    for (Door* door : layout.doors) {
        if (door->gameObject()->name.starts_with("WardrobeDoor")) door->TapOnDoor();
    }
    world.StepSeconds(1.0f);

    // Out of the wardrobe towards the front of the room first, where the carry comes nearer,
    // then up to her head.
    CarryAndHold(pyjamas, world.ScreenPointOf(mother->transform()->position() + Vector3(0.3f, 0.0f, -1.2f)), 40);
    MoveAndHold(Head(mother), 30);
    LetGo();
    EXPECT_EQ(mother->characterOutfit, OutfitType::PIJAMA1);
    EXPECT_TRUE(mother->GetComponent<CharacterOutfit>()->Pijama1Outfit.front()->activeInHierarchy());
    EXPECT_FALSE(mother->GetComponent<CharacterOutfit>()->Dress1Outfit.front()->activeInHierarchy());
    auto* clothes = pyjamas->gameObject()->GetComponent<Clothes>();
    EXPECT_EQ(clothes->outfitType, OutfitType::DRESS1);
    EXPECT_TRUE(clothes->Dress1->activeSelf());
    EXPECT_FALSE(clothes->Pijama1->activeSelf());
    world.StepSeconds(1.0f);
    EXPECT_NEAR(glm::distance(pyjamas->transform()->position(), shelf), 0.0f, 0.1f) << "back in the wardrobe";
}

TEST_F(FoodAndClothesInHouseTest, ScissorsHeldOverTheSonsHeadForASecondGiveHimANewCut) {
    ShowRoom(5);
    Character* son = Member("Son");
    Visit(son, 5, {1.0f, 0.0f, 0.2f});
    auto* outfit = son->GetComponent<CharacterOutfit>();
    ASSERT_EQ(outfit->hairNum, 0);
    Interactable* scissors = Thing("Scissors");

    CarryAndHold(scissors, Head(son), 75);
    EXPECT_EQ(outfit->hairNum, 1);
    EXPECT_TRUE(outfit->HairCuts[static_cast<std::size_t>(outfit->hairColorNum + 4 - 1)]->activeSelf());
    EXPECT_FALSE(scissors->DragAndDrop->IsDragging) << "the scissors leave the finger";
    LetGo();
    world.StepSeconds(1.0f);
    EXPECT_NEAR(glm::distance(scissors->transform()->position(), scissors->GetInitialPosition()), 0.0f, 0.1f);
}

// Carried over each glass in turn, a jug pours into those that have a look for its drink.
TEST_F(FoodAndClothesInHouseTest, TheJuiceJugFillsTheJuiceGlassAndPassesTheMilkGlassBy) {
    ShowRoom(0);
    Interactable* jug = Thing("JuiceJug");
    struct Pass {
        const char* glass;
        int level;
        DrinkTypes drink;
    };
    const Pass passes[] = {{"MilkGlass1", 10, DrinkTypes::NONE}, {"JuiceGlass", 100, DrinkTypes::JUICE}};
    world.StepSeconds(0.5f);
    Vector2 at = world.ScreenPointOf(jug->TouchCollider->worldCenter());
    world.Press(at);
    world.Step();
    for (const Pass& pass : passes) {
        const Vector2 to = FingerFor(world.ScreenPointOf(Thing(pass.glass)->transform()->position()));
        for (int i = 1; i <= 30; ++i) {
            world.Move(at + (to - at) * (static_cast<float>(i) / 30.0f));
            world.Step();
        }
        at = to;
        Hold(at, 60);
        EXPECT_EQ(Thing(pass.glass)->InteractableDrinkable->drinkAmount, pass.level) << pass.glass;
        EXPECT_EQ(Thing(pass.glass)->InteractableDrinkable->drinkType, pass.drink) << pass.glass;
    }
    EXPECT_TRUE(jug->DragAndDrop->IsDragging);
    LetGo();
    EXPECT_EQ(jug->gameObject()->GetComponent<Jug>()->numServings, 2);
    EXPECT_TRUE(jug->InteractableServing->hasContent);
}

TEST_F(FoodAndClothesInHouseTest, TheMilkJugFillsThreeGlassesAndIsThenEmpty) {
    ShowRoom(0);
    Interactable* milk = Thing("Milk");
    world.StepSeconds(0.5f);
    Vector2 at = world.ScreenPointOf(milk->TouchCollider->worldCenter());
    world.Press(at);
    world.Step();
    for (const char* glass : {"MilkGlass1", "JuiceGlass", "MilkGlass0"}) {
        const Vector2 to = FingerFor(world.ScreenPointOf(Thing(glass)->transform()->position()));
        for (int i = 1; i <= 30; ++i) {
            world.Move(at + (to - at) * (static_cast<float>(i) / 30.0f));
            world.Step();
        }
        at = to;
        Hold(at, 60);
        EXPECT_EQ(Thing(glass)->InteractableDrinkable->drinkAmount, 100) << glass;
        EXPECT_EQ(Thing(glass)->InteractableDrinkable->drinkType, DrinkTypes::WATER) << glass;
    }
    EXPECT_FALSE(milk->InteractableServing->hasContent);
    EXPECT_FALSE(milk->gameObject()->GetComponent<Jug>()->JugContent->activeSelf()) << "the jug shows empty";
    LetGo();
}

}  // namespace
