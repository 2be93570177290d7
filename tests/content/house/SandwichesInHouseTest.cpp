// Plates, sandwiches and the toaster in the real kitchen, by a finger: a sandwich built slice
// by slice on the blue plate and eaten by the father, the pot carried once over three plates
// and a fourth, and a slice of bread toasted and pulled out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Character.h"
#include "content/house/HouseFixture.h"
#include "core/Door.h"
#include "core/RoomController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableContainer.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableServing.h"
#include "interaction/Pot.h"
#include "interaction/ReceiverCluster.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/CookedDish.h"
#include "rooms/SandwichPool.h"
#include "rooms/SandwichReceiver.h"
#include "rooms/SandwichRecipe.h"
#include "rooms/Toaster.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

class SandwichesInHouseTest : public house_testing::HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        PlayIn(0);
        world.StepSeconds(0.5f);
    }

    SandwichReceiver* PlateNamed(const std::string& name) {
        Interactable* plate = Thing(name);
        return plate ? plate->transform()->Find("PlateReceiver")->gameObject()->GetComponent<SandwichReceiver>() : nullptr;
    }
    static GameObject* ContentOf(const SandwichReceiver* plate) { return plate->Interactable->interactableContainer->Content(); }
    GameObject* Touch(const std::string& name) { return Find<platform::TouchArea>(name)->gameObject(); }

    Vector2 ScreenOf(const GameObject& go) { return world.ScreenPointOf(go.transform()->position()); }
    // Where a finger holds a thing so that it is seen over the middle of `plate`, a little up.
    Vector2 FingerOverPlate(const SandwichReceiver* plate) {
        return FingerFor(world.ScreenPointOf(plate->transform()->position()));
    }

    void Tap(const Door& door) {
        const Vector2 at = world.ScreenPointOf(door.GetComponent<platform::TouchArea>()->worldCenter());
        world.Press(at);
        world.Step();
        world.Release();
        world.StepSeconds(0.6f);
    }
    // The finger, already down, moves to `to` in 20 frames and holds still there for `hold`
    // seconds with a last small move, so that what lies under the carried thing is looked up.
    void MoveTo(Vector2 from, Vector2 to, float hold = 0.5f) {
        for (int i = 1; i <= 20; ++i) {
            world.Move(from + (to - from) * (static_cast<float>(i) / 20.0f));
            world.Step();
        }
        world.StepSeconds(hold);
        world.Move(to + Vector2(1.0f, 0.0f));
        world.Step();
    }
    // Presses at `from`, carries to `to`, lets go and lets things settle.
    void Carry(Vector2 from, Vector2 to, float settle = 1.0f) {
        world.Press(from);
        world.Step();
        MoveTo(from, to);
        world.Release();
        world.Step();
        world.StepSeconds(settle);
    }
    Door* DoorNamed(const std::string& name) {
        for (Door* door : layout.doors)
            if (door->gameObject()->name == name) return door;
        ADD_FAILURE() << "no door " << name;
        return nullptr;
    }
};

TEST_F(SandwichesInHouseTest, AFourLayerSandwichIsBuiltOnThePlateAndTheFatherEatsIt) {
    SandwichReceiver* plate = PlateNamed("BluePlate");
    ASSERT_NE(plate, nullptr);
    // Each slice is taken from its place by the counter and let go over the plate; used up, it
    // goes back to its place, so the same bread makes the top.
    const char* places[] = {"BreadSlicePlaceTouch", "TomatoSlicePlaceTouch", "LettuceLeafPlaceTouch", "BreadSlicePlaceTouch"};
    for (const char* place : places) {
        Carry(ScreenOf(*Touch(place)), FingerOverPlate(plate));
        ASSERT_NE(ContentOf(plate), nullptr) << place;
    }
    auto* sandwich = ContentOf(plate)->GetComponent<SandwichRecipe>();
    ASSERT_NE(sandwich, nullptr);
    EXPECT_EQ(sandwich->numIngredients, 4);
    EXPECT_TRUE(sandwich->BreadSlices[1]->gameObject()->activeSelf()) << "bread at the top as well";
    EXPECT_TRUE(Thing("BreadSlice")->InteractableCluster->IsInCluster) << "the bread went back to its board";

    // The father comes into the kitchen; the sandwich is pulled off the plate and held to his mouth.
    Character* father = Member("Father");
    layout.rooms[static_cast<std::size_t>(father->ActualRoomNumber)]->OnCharacterLeft(father);
    layout.rooms[0]->OnCharacterJoined(father);
    father->transform()->SetPosition(Vector3(-1.5f, father->transform()->position().y, -0.5f));
    world.StepSeconds(1.0f);
    GameObject* contentTouch = plate->Interactable->transform()->Find("ContentTouch")->gameObject();
    ASSERT_TRUE(contentTouch->activeSelf());
    const Vector2 mouth = FingerFor(world.ScreenPointOf(father->HeadReceiver->transform()->position()));
    Carry(ScreenOf(*contentTouch), mouth, 2.0f);

    EXPECT_EQ(ContentOf(plate), nullptr) << "the plate is empty";
    EXPECT_FALSE(sandwich->IsOnDish) << "eaten, the sandwich went back to its pool";
    EXPECT_FALSE(sandwich->gameObject()->activeSelf());
    EXPECT_EQ(sandwich->numIngredients, 0);
    EXPECT_TRUE(plate->Interactable->TouchCollider->gameObject()->activeSelf()) << "the plate can be carried again";
}

TEST_F(SandwichesInHouseTest, APotCarriedOnceOverThreePlatesFillsThemAndAFourthGetsNothing) {
    // The plates of the cupboard's stack are set on the floor in front, oldest first; the blue
    // plate on the table is the fourth.
    ReceiverCluster* stack = Find<ReceiverCluster>("PlateStack");
    Tap(*DoorNamed("KitchenCupboardDoor"));
    const std::vector<Vector3> floor = {{-1.2f, 0.0f, -1.6f}, {-0.2f, 0.0f, -1.6f}, {0.8f, 0.0f, -1.6f}};
    for (const Vector3& at : floor) Carry(ScreenOf(*Touch("PlateStackTouch")), FingerFor(world.ScreenPointOf(at)), 1.5f);
    ASSERT_EQ(stack->ActualClusterMembers, 0);
    std::vector<SandwichReceiver*> plates;
    for (const char* name : {"PinkPlate", "GreenPlate", "YellowPlate", "BluePlate"}) {
        SandwichReceiver* plate = PlateNamed(name);
        ASSERT_FALSE(plate->Interactable->InteractableCluster && plate->Interactable->InteractableCluster->IsInCluster)
            << name << " is out of the stack";
        plates.push_back(plate);
    }
    // The pot has stew for three.
    Interactable* pot = Thing("CookingPot");
    auto* stew = pot->GetComponent<Pot>()->cookedDishInstance;
    for (int i = 0; i < 3; ++i) stew->AddIngredient(RecipeIngredients::LETTUCE);

    // Off the hob, over each plate in turn, and down on the floor.
    Vector2 finger = world.ScreenPointOf(pot->TouchCollider->worldCenter());
    world.Press(finger);
    world.Step();
    for (SandwichReceiver* plate : plates) {
        const Vector2 to = FingerOverPlate(plate);
        MoveTo(finger, to, 1.0f);
        finger = to;
    }
    world.Release();
    world.StepSeconds(1.0f);

    for (std::size_t i = 0; i < 3; ++i) {
        GameObject* content = ContentOf(plates[i]);
        ASSERT_NE(content, nullptr) << plates[i]->Interactable->gameObject()->name;
        const auto* portion = content->GetComponent<CookedDish>();
        ASSERT_NE(portion, nullptr);
        EXPECT_TRUE(portion->greenContent->activeSelf()) << "the pot's green stew";
    }
    EXPECT_EQ(ContentOf(plates[3]), nullptr) << "nothing was left for the fourth plate";
    EXPECT_EQ(stew->numServings, 0);
    EXPECT_FALSE(pot->InteractableServing->hasContent);
}

TEST_F(SandwichesInHouseTest, ASliceOfBreadIsToastedAndTheToastIsPulledOut) {
    auto* toaster = Find<Toaster>("ToasterReceiver");
    Interactable* slice = Thing("BreadSlice");
    Carry(ScreenOf(*Touch("BreadSlicePlaceTouch")), FingerFor(world.ScreenPointOf(toaster->transform()->position() +
                                                                                  Vector3(0.0f, 0.3f, 0.0f))),
          0.2f);
    ASSERT_FALSE(toaster->isEmpty);
    EXPECT_EQ(toaster->breadSlice, slice);
    world.StepSeconds(1.5f);
    EXPECT_TRUE(slice->InteractableCluster->IsInCluster);
    EXPECT_FALSE(toaster->touchDetectorToaster->activeSelf()) << "toasting";
    world.StepSeconds(2.0f);
    ASSERT_TRUE(toaster->touchDetectorToaster->activeSelf()) << "popped up";

    Carry(ScreenOf(*toaster->touchDetectorToaster), FingerFor(world.ScreenPointOf(Vector3(-0.5f, 0.0f, -1.5f))));
    EXPECT_TRUE(toaster->isEmpty);
    EXPECT_FALSE(slice->InteractableCluster->IsInCluster);
    EXPECT_LT(slice->transform()->position().y, 0.3f) << "the toast was carried to the floor";
}

}  // namespace
