// Piles, storage places and bins in the real house, played with a finger: the cupboard's plate
// stack and cup row behind its door, the fridge, the oven and the hob sharing a space, a shelf
// that keeps things by size, the kitchen bin in its cupboard and the garden bin with its lid.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "core/Door.h"
#include "interaction/Bin.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableStorable.h"
#include "interaction/ReceiverCluster.h"
#include "interaction/ReceiverStorable.h"
#include "platform/camera/Screen.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

class StorageInHouseTest : public house_testing::HouseFixture {
protected:
    Interactable* Thing(const std::string& name) { return Find<Interactable>(name); }
    Door* DoorNamed(const std::string& name) {
        for (Door* door : layout.doors)
            if (door->gameObject()->name == name) return door;
        ADD_FAILURE() << "no door " << name;
        return nullptr;
    }

    Vector2 ScreenOf(const Interactable& thing) { return world.ScreenPointOf(thing.TouchCollider->worldCenter()); }
    Vector2 ScreenOf(const GameObject& go) { return world.ScreenPointOf(go.transform()->position()); }
    // Where a finger holds a thing so that it is seen over `target`.
    Vector2 FingerOver(const Vector3& target) { return FingerFor(world.ScreenPointOf(target)); }

    void Tap(const Door& door) {
        const Vector2 at = world.ScreenPointOf(door.GetComponent<platform::TouchArea>()->worldCenter());
        world.Press(at);
        world.Step();
        world.Release();
        world.StepSeconds(0.6f);
    }
    // The finger held still at `at` while the thing catches up, then a last small move there:
    // what lies under a carried thing is looked up as the finger moves.
    void Settle(Vector2 at) {
        world.StepSeconds(0.5f);
        world.Move(at + Vector2(1.0f, 0.0f));
        world.Step();
    }
    // Presses at `from`, moves the finger to `to` in 20 frames, holds it there half a second and
    // lets go; then lets things settle.
    void Carry(Vector2 from, Vector2 to, float settle = 1.0f) {
        world.Press(from);
        world.Step();
        for (int i = 1; i <= 20; ++i) {
            world.Move(from + (to - from) * (static_cast<float>(i) / 20.0f));
            world.Step();
        }
        Settle(to);
        world.Release();
        world.Step();
        world.StepSeconds(settle);
    }
};

// Start placements: a pile's start members sit in its group, in their slots; a thing kept at
// start stands at destination i of its size of its place.
TEST_F(StorageInHouseTest, EveryPileAndPlaceStartsAsItsRulesSay) {
    world.StepSeconds(0.5f);
    std::vector<ReceiverCluster*> piles;
    world.engine().FindObjectsOfType(piles, true);
    ASSERT_GE(piles.size(), 2u);
    for (const ReceiverCluster* pile : piles) {
        const std::string& name = pile->gameObject()->name;
        ASSERT_NE(pile->ClusterGroup, nullptr) << name;
        EXPECT_EQ(pile->ActualClusterMembers, pile->ClusterGroup->childCount()) << name;
        // A pile of its own starts stocked; one that an activity holds things in (the pan, a
        // plate, the toaster, the clothes line) starts empty.
        if (!pile->clusterEvents) {
            EXPECT_GT(pile->ActualClusterMembers, 0) << name;
        }
        for (int i = 0; i < pile->ClusterGroup->childCount(); ++i) {
            const auto* member = pile->ClusterGroup->GetChild(i)->gameObject()->GetComponent<InteractableCluster>();
            ASSERT_NE(member, nullptr) << name;
            EXPECT_TRUE(member->IsInCluster) << name;
            EXPECT_EQ(member->ParentCluster, pile) << name;
            // Collected in child order and each put first: child i holds slot count-1-i.
            const Vector3 slot = pile->SlotPosition(pile->ActualClusterMembers - 1 - i);
            EXPECT_LT(glm::distance(member->transform()->localPosition(), slot), 1e-3f) << member->gameObject()->name;
        }
    }
    std::vector<ReceiverStorable*> places;
    world.engine().FindObjectsOfType(places, true);
    ASSERT_GE(places.size(), 8u);
    int kept = 0;
    for (const ReceiverStorable* place : places) {
        for (std::size_t i = 0; i < place->InteractablesStoredOnStart.size(); ++i) {
            const InteractableStorable* thing = place->InteractablesStoredOnStart[i];
            const auto& destinations = thing->Size == StorableSize::SMALL ? place->DestinationsSmall
                                       : thing->Size == StorableSize::MEDIUM ? place->DestinationsMedium
                                                                             : place->DestinationsBig;
            ASSERT_LT(i, destinations.size()) << place->gameObject()->name;
            EXPECT_LT(glm::distance(thing->transform()->position(), destinations[i]->position() + thing->PositionOnStored), 1e-3f)
                << thing->gameObject()->name << " in " << place->gameObject()->name;
            EXPECT_TRUE(thing->IsStored) << thing->gameObject()->name;
            EXPECT_EQ(thing->OrderInReceiver, static_cast<int>(i)) << thing->gameObject()->name;
            ++kept;
        }
        EXPECT_EQ(place->numInteractablesStored, static_cast<int>(place->InteractablesStoredOnStart.size()))
            << place->gameObject()->name;
    }
    EXPECT_GE(kept, 8);
}

TEST_F(StorageInHouseTest, PlatesComeOffTheStackOneAtATimeAndGoBackButACupIsRefused) {
    ShowRoom(0);
    world.StepSeconds(0.5f);
    ReceiverCluster* plates = Find<ReceiverCluster>("PlateStack");
    ReceiverCluster* cups = Find<ReceiverCluster>("CupRow");
    GameObject* plateTouch = plates->gameObject()->transform()->Find("PlateStackTouch")->gameObject();
    GameObject* cupTouch = cups->gameObject()->transform()->Find("CupRowTouch")->gameObject();
    ASSERT_EQ(plates->ActualClusterMembers, 3);

    // Shut, the cupboard gives nothing.
    Carry(ScreenOf(*plateTouch), ScreenOf(*plateTouch) + Vector2(0.0f, 200.0f));
    EXPECT_EQ(plates->ActualClusterMembers, 3);

    Tap(*DoorNamed("KitchenCupboardDoor"));
    // The same finger pulls the oldest plate off and carries it; let go over the stack, it
    // goes back on top.
    const Vector3 stack = plates->ClusterGroup->position();
    Interactable* oldest = plates->ClusterGroup->GetChild(2)->gameObject()->GetComponent<Interactable>();
    const Vector2 from = ScreenOf(*plateTouch);
    world.Press(from);
    world.Step();
    for (int i = 1; i <= 20; ++i) {
        world.Move(from + Vector2(0.0f, 12.0f * static_cast<float>(i)));
        world.Step();
    }
    world.StepSeconds(0.4f);
    ASSERT_TRUE(oldest->DragAndDrop->IsDragging) << "the finger carries the plate it pulled off";
    EXPECT_EQ(plates->ActualClusterMembers, 2);
    EXPECT_GT(oldest->transform()->position().y, 1.2f) << "lifted out of the cupboard";
    for (int i = 1; i <= 20; ++i) {
        world.Move(from + Vector2(0.0f, 240.0f) + (FingerOver(stack) - from - Vector2(0.0f, 240.0f)) * (static_cast<float>(i) / 20.0f));
        world.Step();
    }
    Settle(FingerOver(stack));
    world.Release();
    world.StepSeconds(0.5f);
    EXPECT_EQ(plates->ActualClusterMembers, 3);
    EXPECT_TRUE(oldest->InteractableCluster->IsInCluster);
    EXPECT_LT(glm::distance(oldest->transform()->localPosition(), plates->SlotPosition(2)), 1e-3f) << "on top of the stack";

    // A cup from the row let go over the plate stack is refused and falls out of the cupboard.
    Interactable* cup = cups->ClusterGroup->GetChild(2)->gameObject()->GetComponent<Interactable>();
    Carry(ScreenOf(*cupTouch), FingerOver(stack), 2.0f);
    EXPECT_EQ(plates->ActualClusterMembers, 3);
    EXPECT_EQ(cups->ActualClusterMembers, 2);
    EXPECT_FALSE(cup->InteractableCluster->IsInCluster);
    EXPECT_FALSE(cup->Rigidbody->isKinematic());
    EXPECT_LT(glm::length(cup->Rigidbody->velocity()), 0.05f) << "it came to rest";
    EXPECT_LT(cup->transform()->position().y, 1.2f) << "it fell";
}

TEST_F(StorageInHouseTest, TheFridgeKeepsItsYoghurtBehindTheDoorAndAShelfTakesItButNotTheJuiceBox) {
    ShowRoom(0);
    world.StepSeconds(0.5f);
    Interactable* yoghurt = Thing("Yoghurt");
    Interactable* juice = Thing("JuiceBox");
    ReceiverStorable* shelf = Find<ReceiverStorable>("KitchenShelfSpace");
    const Vector3 kept = yoghurt->transform()->position();
    ASSERT_TRUE(yoghurt->InteractableStorable->IsStored);

    Carry(ScreenOf(*yoghurt), ScreenOf(*yoghurt) + Vector2(0.0f, 150.0f));
    EXPECT_LT(glm::distance(yoghurt->transform()->position(), kept), 1e-4f) << "the shut door keeps it";
    EXPECT_TRUE(yoghurt->InteractableStorable->IsStored);

    Tap(*DoorNamed("FridgeDoor"));
    const Vector2 at = ScreenOf(*yoghurt);
    world.Press(at);
    world.Step();
    world.Move(at + Vector2(0.0f, 12.0f));
    world.Step();
    ASSERT_TRUE(yoghurt->DragAndDrop->IsDragging);
    const Vector3 eye = layout.camera->transform()->position();
    EXPECT_NEAR(glm::distance(yoghurt->transform()->position(), kept), 2.0f, 0.05f);
    EXPECT_NEAR(glm::distance(eye, yoghurt->transform()->position()), glm::distance(eye, kept) - 2.0f, 0.05f)
        << "out of the fridge, towards the camera";
    const Vector3 onShelf = shelf->transform()->position();
    for (int i = 1; i <= 20; ++i) {
        world.Move(at + (FingerOver(onShelf) - at) * (static_cast<float>(i) / 20.0f));
        world.Step();
    }
    Settle(FingerOver(onShelf));
    world.Release();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(yoghurt->InteractableStorable->IsStored);
    EXPECT_EQ(yoghurt->InteractableStorable->receiverOwner, shelf);
    EXPECT_EQ(shelf->storedInteractableSize, StorableSize::SMALL);

    // The shelf keeps small things now: the juice box is refused and falls.
    Carry(ScreenOf(*juice), FingerOver(onShelf), 2.0f);
    EXPECT_FALSE(juice->InteractableStorable->IsStored);
    EXPECT_LT(juice->transform()->position().y, onShelf.y - 0.3f) << "it fell";
}

TEST_F(StorageInHouseTest, APotInTheOvenKeepsTheTrayOffTheHob) {
    ShowRoom(0);
    world.StepSeconds(0.5f);
    Interactable* pot = Thing("CookingPot");
    Interactable* tray = Thing("BakingTray");
    ReceiverStorable* oven = Find<ReceiverStorable>("OvenSpace");
    ReceiverStorable* hob = Find<ReceiverStorable>("HobSpace");
    ASSERT_EQ(pot->InteractableStorable->receiverOwner, hob);

    Tap(*DoorNamed("OvenDoor"));
    Carry(ScreenOf(*pot), FingerOver(oven->transform()->position()));
    EXPECT_EQ(pot->InteractableStorable->receiverOwner, oven) << "the pot went into the oven";
    EXPECT_TRUE(oven->isStoringBigSize);
    Tap(*DoorNamed("OvenDoor"));

    Carry(ScreenOf(*tray), FingerOver(hob->transform()->position()), 2.0f);
    EXPECT_FALSE(tray->InteractableStorable->IsStored) << "the hob shares the oven's space";
    EXPECT_EQ(hob->numInteractablesStored, 0);
}

TEST_F(StorageInHouseTest, TheKitchenBinTakesRubbishOnlyWhileItsCupboardIsOpen) {
    ShowRoom(0);
    world.StepSeconds(0.5f);
    Interactable* peel = Thing("BananaPeel");
    const Vector3 start = peel->transform()->position();
    const Vector3 cupboard = DoorNamed("TrashCupboardDoor")->transform()->position() + Vector3(0.0f, 0.0f, 0.4f);

    Carry(ScreenOf(*peel), FingerOver(cupboard), 1.5f);
    const Vector3 leftAt = peel->transform()->position();
    EXPECT_GT(glm::distance(leftAt, start), 1.0f) << "carried over the shut cupboard, it stays where it fell";
    EXPECT_FALSE(peel->GetBusy());

    Tap(*DoorNamed("TrashCupboardDoor"));
    GameObject* kitchenBin = layout.rooms[0]->RoomView->Find("TrashCupboard/KitchenBinRail/KitchenBin")->gameObject();
    EXPECT_NEAR(kitchenBin->transform()->localPosition().z, -0.5f, 1e-3f) << "the bin slid out";
    Carry(ScreenOf(*peel), FingerOver(kitchenBin->transform()->position() + Vector3(0.0f, 0.6f, 0.0f)), 1.5f);
    EXPECT_LT(glm::distance(peel->transform()->position(), start), 0.05f) << "swallowed, it grew back where it started";
}

TEST_F(StorageInHouseTest, TheGardenBinOpensItsLidOnlyForRubbishAndSwallowsIt) {
    ShowRoom(6);
    world.StepSeconds(0.5f);
    Bin* bin = Find<Bin>("GardenBinDetector");
    Interactable* paper = Thing("CrumpledPaper");
    Interactable* shovel = Thing("Shovel");
    const Vector3 start = paper->transform()->position();
    const Vector3 over = bin->transform()->position() + Vector3(0.0f, 0.3f, 0.0f);

    const auto hover = [&](Interactable& thing) {
        const Vector2 from = ScreenOf(thing);
        world.Press(from);
        world.Step();
        for (int i = 1; i <= 20; ++i) {
            world.Move(from + (FingerOver(over) - from) * (static_cast<float>(i) / 20.0f));
            world.Step();
        }
        world.StepSeconds(0.6f);
    };
    hover(*shovel);
    EXPECT_FALSE(bin->isGarbageBinOpen) << "a shovel is no rubbish";
    world.Release();
    world.StepSeconds(1.0f);
    EXPECT_FALSE(shovel->GetBusy());
    EXPECT_TRUE(shovel->gameObject()->activeSelf());

    hover(*paper);
    EXPECT_TRUE(bin->isGarbageBinOpen);
    EXPECT_GT(bin->BinTopView->localEulerAngles().x, 60.0f) << "the lid is up";
    world.Release();
    world.Step();
    EXPECT_FALSE(bin->isGarbageBinOpen) << "closing as it swallows";
    EXPECT_TRUE(paper->GetBusy()) << "shrinking away";
    world.StepSeconds(1.5f);
    EXPECT_LT(glm::distance(paper->transform()->position(), start), 0.05f) << "grown back where it lay";
    EXPECT_NEAR(bin->BinTopView->localEulerAngles().x, 0.0f, 0.5f) << "the lid is shut";
}

}  // namespace

namespace {

// The drag looks for places behind the carried thing along a ray that passes through walls:
// held by the left side of the parents' bedroom, the tea cup has the play room's bottom shelf
// behind the wall on that ray. Only the room in view takes the drop; the cup stays home.
TEST_F(StorageInHouseTest, APlaceInTheNextRoomBehindTheWallTakesNothing) {
    ShowRoom(3);
    world.StepSeconds(0.5f);
    Interactable* cup = Thing("TeaCup");
    ASSERT_NE(cup, nullptr);
    const auto* storable = cup->GetComponent<InteractableStorable>();
    ASSERT_NE(storable, nullptr);
    const float roomCentre = 3.0f * house_testing::kRoomSpacing;
    Carry(ScreenOf(*cup), FingerOver(Vector3(roomCentre - 4.25f, content::kCarryHeight, 0.0f)));
    EXPECT_FALSE(storable->IsStored) << "kept by " << (storable->receiverOwner ? storable->receiverOwner->gameObject()->name : "?");
    EXPECT_GT(cup->transform()->position().x, roomCentre - 4.75f) << "the cup stays in its room";
}

}  // namespace
