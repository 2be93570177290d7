// The laundry corner of the real house, played with a finger: the shower's clothes carried into
// the washing machine one by one, the detergent poured and the drum spun, and washing pulled
// from the basket, hung on the line and put back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "characters/BathroomClothes.h"
#include "interaction/InteractableCluster.h"
#include "interaction/ReceiverCluster.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "rooms/ClothesLine.h"
#include "rooms/LaundryFlasket.h"
#include "rooms/WashingMachine.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// Each test plays simulated touches into the stepped world and then reads the public state of the
// machine, the basket and the line. SetUp finds those three by object name, and the helpers turn a
// world target into screen moves, with steps between press, moves and release. Order matters in
// the washing test: the machine has to be waiting for clothes before a piece is carried over, and
// loaded before the detergent comes.
constexpr int kBathroom = 5;

class LaundryInHouseTest : public house_testing::HouseFixture {
protected:
    WashingMachine* machine = nullptr;
    LaundryFlasket* basket = nullptr;
    ClothesLine* line = nullptr;

    void SetUp() override {
        // The lookups below walk layout.rooms, so the base set-up comes first.
        HouseFixture::SetUp();
        PlayIn(kBathroom);
        machine = Owner<WashingMachine>("WashingMachineReceiver");
        basket = Owner<LaundryFlasket>("LaundryFlasket");
        line = Owner<ClothesLine>("ClothesLineReceiver");
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without null checks.
        ASSERT_TRUE(machine && basket && line);
        // With no clothes the loading loop would pass without checking a thing, and front() would
        // be undefined.
        ASSERT_FALSE(machine->Clothes.empty()) << "the shower's clothes are the machine's";
    }

    // Searches the bathroom only, so an object of the same name in another room is not picked up.
    // Null when no object has the name.
    template <class T>
    T* Owner(const std::string& name) {
        platform::Transform* box = FindBelow(layout.rooms[kBathroom]->transform(), name);
        return box ? box->gameObject()->GetComponent<T>() : nullptr;
    }
    // Depth first, parent before children, starting with the given transform itself; the first
    // match wins.
    static platform::Transform* FindBelow(platform::Transform* t, const std::string& name) {
        if (t->gameObject()->name == name) return t;
        for (int i = 0; i < t->childCount(); ++i)
            if (platform::Transform* found = FindBelow(t->GetChild(i), name)) return found;
        return nullptr;
    }

    // The finger carries `thing` until it shows over `target` (world), holds it there and lets go.
    void CarryOver(const Interactable& thing, const Vector3& target, float settle = 0.8f) {
        const Vector2 finger = FingerFor(world.ScreenPointOf(target));
        PickUpAndMoveTo(thing, finger);
        world.StepSeconds(0.5f);
        world.Move(finger + Vector2(1.0f, 0.0f));
        world.Step();
        world.Release();
        world.Step();
        world.StepSeconds(settle);
    }
    // The finger pulls the top piece of a pile from its touch area and lets it go over `target`.
    void PullOver(const std::string& touchName, const Vector3& target) {
        const platform::Transform* touch = FindBelow(layout.rooms[kBathroom]->transform(), touchName);
        // This leaves only the helper: the calling test goes on to its own checks.
        ASSERT_NE(touch, nullptr) << touchName;
        // The press has to land on the touch area itself, so only the destination goes through
        // FingerFor.
        const Vector2 from = world.ScreenPointOf(touch->position());
        const Vector2 to = FingerFor(world.ScreenPointOf(target));
        world.Press(from);
        world.Step();
        for (int i = 1; i <= 20; ++i) {
            // One twentieth of the way per frame: from x 100 to x 500 the first move lands on 120
            // and the last on 500.
            world.Move(from + (to - from) * (static_cast<float>(i) / 20.0f));
            world.Step();
        }
        world.StepSeconds(0.5f);
        world.Move(to + Vector2(1.0f, 0.0f));
        world.Step();
        world.Release();
        world.StepSeconds(0.8f);
    }

    Vector3 MachineCentre() const { return machine->transform()->position(); }
};

TEST_F(LaundryInHouseTest, AFingerLoadsTheShowersClothesPoursTheDetergentAndTheMachineWashes) {
    for (std::size_t i = 0; i < machine->Clothes.size(); ++i) machine->Clothes[i]->Show(0.1f * static_cast<float>(i));
    machine->OnCharacterIsOnShower();
    world.StepSeconds(1.0f);
    ASSERT_EQ(machine->State, WashingMachineState::WAITING_CLOTHES);

    // This walks the machine's own list, so loading a piece must not add or remove entries in it.
    for (BathroomClothes* piece : machine->Clothes) {
        CarryOver(*piece->interactable, MachineCentre());
        EXPECT_TRUE(piece->IsInsideWashingMachine) << piece->gameObject()->name;
        EXPECT_FALSE(piece->interactable->gameObject()->activeInHierarchy());
    }
    ASSERT_EQ(machine->State, WashingMachineState::WAITING_DETERGENT);
    world.StepSeconds(1.0f);

    Interactable* detergent = Thing("Detergent");
    ASSERT_NE(detergent, nullptr);
    // The short settle looks at the bottle about 0.1 seconds after release, while it is still
    // busy; the default 0.8 would look later.
    CarryOver(*detergent, MachineCentre(), 0.1f);
    EXPECT_TRUE(detergent->GetBusy()) << "pouring";
    world.StepSeconds(2.0f);
    EXPECT_EQ(machine->State, WashingMachineState::WORKING);
    // The drum is seen working about 2.1 seconds after the release and closed again at about 4.1.
    world.StepSeconds(2.0f);
    EXPECT_EQ(machine->State, WashingMachineState::CLOSED);
    EXPECT_FALSE(detergent->GetBusy());
    EXPECT_LT(glm::distance(detergent->transform()->position(), machine->BottlePouringPoint), 0.05f)
        << "the bottle stays on the machine where it poured";
}

TEST_F(LaundryInHouseTest, ClothesCarriedToAnIdleMachineAreRefused) {
    for (BathroomClothes* piece : machine->Clothes) piece->Show(0.0f);
    world.StepSeconds(0.5f);
    BathroomClothes* piece = machine->Clothes.front();
    // OnCharacterIsOnShower was not called here, so the same carry that loads a piece in the
    // washing test has to leave this one out and visible.
    CarryOver(*piece->interactable, MachineCentre());
    EXPECT_FALSE(piece->IsInsideWashingMachine);
    EXPECT_TRUE(piece->interactable->gameObject()->activeInHierarchy());
    EXPECT_EQ(machine->State, WashingMachineState::CLOSED);
}

TEST_F(LaundryInHouseTest, WashingPulledFromTheBasketHangsOnTheLineAndGoesBackIntoTheBasket) {
    ASSERT_EQ(basket->numClothes, 3);
    PullOver("LaundryFlasketTouch", line->DressView->position() + Vector3(0.0f, -0.2f, 0.0f));
    EXPECT_EQ(basket->numClothes, 2);
    EXPECT_TRUE(line->DressView->gameObject()->activeSelf()) << "the dress was the first piece in the basket";
    EXPECT_FALSE(line->SocksView->gameObject()->activeSelf());
    EXPECT_EQ(line->ReceiverCluster->ActualClusterMembers, 1);

    // The way back is the same gesture with the ends swapped: the line's count drops from 1 to 0
    // and the basket's returns from 2 to 3.
    PullOver("ClothesLineTouch", basket->transform()->position());
    EXPECT_FALSE(line->DressView->gameObject()->activeSelf());
    EXPECT_EQ(line->ReceiverCluster->ActualClusterMembers, 0);
    EXPECT_EQ(basket->numClothes, 3);
    // The count is checked right after the pull, but the height of the basket's content gets 0.3
    // seconds more to reach full scale.
    world.StepSeconds(0.3f);
    EXPECT_NEAR(basket->FlasketContent->localScale().y, 1.0f, 1e-3f);
}

}  // namespace
