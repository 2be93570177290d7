// The laundry basket and the clothes line on a small scene: each is a receiver box carrying its
// owner before its pile, with pieces of washing made by the house's own recipe.
#include <cmath>
#include <string>
#include <vector>

#include "content/house/Draggables.h"
#include "content/house/props/Laundry.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/ReceiverCluster.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "rooms/ClothesLine.h"
#include "rooms/LaundryClothes.h"
#include "rooms/LaundryFlasket.h"
#include "support/AllocCounter.h"
#include "support/GameFixture.h"

namespace rooms_test {
namespace {

using platform::GameObject;
using platform::Vector3;

// Plays the basket and the clothes line under one switched-off holder, so that owners, piles and
// views are created and wired first and come alive together when a test calls Wake. The basket has
// to be made before the line, because the line is handed the basket's pile as it is built. Washing
// is made either loose in the holder or straight inside a pile's group. Drops are played by
// calling OnDragEndedOverThis directly, after which a few tenths of a second are stepped before
// the pile, the heap's scale or the shown garments are read.
class LaundryBasketAndLineTest : public testing_support::GameFixture {
protected:
    LaundryFlasket* basket = nullptr;
    ClothesLine* line = nullptr;
    GameObject* holder = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        holder = world.Create("Laundry");
        holder->SetActive(false);
    }

    // A pile of washing on a receiver box, its owner first, then woken.
    ReceiverCluster* Pile(GameObject* box, int capacity) {
        auto* pile = box->AddComponent<ReceiverCluster>();
        // The group is a child of the box, and pieces parented to it count as the pile's members;
        // MakeBasket relies on this to fill a basket without any drop.
        pile->ClusterGroup = world.Create(box->name + "Group", box->transform())->transform();
        pile->MaxClusterMembers = capacity;
        pile->HideMembers = true;
        return pile;
    }

    void MakeBasket(int startPieces) {
        GameObject* box = world.Create("Basket", holder->transform());
        basket = box->AddComponent<LaundryFlasket>();
        basket->FlasketContent = world.Create("Heap", box->transform())->transform();
        basket->ReceiverCluster = Pile(box, 3);
        // These pieces go in before Wake, so the basket has to find and count them itself as it
        // starts. Keep startPieces within the capacity of 3 given above.
        for (int i = 0; i < startPieces; ++i) Piece(LaundryClothesType::SOCKS, basket->ReceiverCluster->ClusterGroup);
    }

    void MakeLine() {
        GameObject* box = world.Create("Line", holder->transform());
        line = box->AddComponent<ClothesLine>();
        line->ReceiverCluster = Pile(box, 6);
        // Null when no basket was made, which suits tests that never take washing off the line.
        line->FlasketCluster = basket ? basket->ReceiverCluster : nullptr;
        line->DressView = world.Create("Dress", box->transform())->transform();
        line->SocksView = world.Create("Socks", box->transform())->transform();
        line->TshirtView = world.Create("Tshirt", box->transform())->transform();
        // Moved off centre so that a piece waiting at the dress view can be told from one left at
        // the group's origin.
        line->DressView->SetLocalPosition(Vector3(-0.8f, 0.0f, 0.0f));
    }

    // A piece of washing, loose in the room or inside `parent`.
    Interactable* Piece(LaundryClothesType type, platform::Transform* parent = nullptr) {
        content::RoomParts room;
        // With no parent given, the piece goes under the holder and so sleeps until Wake like the
        // rest.
        room.interactables = parent ? parent : holder->transform();
        return content::MakeLaundryClothes(room, type, Vector3(9.5f, 0.0f, 0.0f));
    }

    void Wake() {
        holder->SetActive(true);
        world.Step();
    }

    bool Shown(const platform::Transform* view) const { return view->gameObject()->activeSelf(); }
};

struct HeapCase {
    // The expected height is 0.25 plus 0.25 for each piece: none gives 0.25, three give 1.0.
    int pieces;
    float heapHeight;
};

class LaundryHeapTest : public LaundryBasketAndLineTest, public testing::WithParamInterface<HeapCase> {};

TEST_P(LaundryHeapTest, TheHeapGrowsAQuarterForEveryPieceTheBasketStartsWith) {
    MakeBasket(GetParam().pieces);
    Wake();
    world.StepSeconds(0.3f);
    EXPECT_EQ(basket->numClothes, GetParam().pieces);
    EXPECT_NEAR(basket->FlasketContent->localScale().y, GetParam().heapHeight, 1e-4f);
    // Only the height follows the count; the width stays at full size.
    EXPECT_NEAR(basket->FlasketContent->localScale().x, 1.0f, 1e-4f);
}

// The two ends of the basket's range: empty, and full at its capacity of three.
INSTANTIATE_TEST_SUITE_P(Baskets, LaundryHeapTest, testing::Values(HeapCase{0, 0.25f}, HeapCase{3, 1.0f}));

TEST_F(LaundryBasketAndLineTest, WashingDroppedInTheBasketGoesIntoItsPileAndOtherThingsAreRefused) {
    MakeBasket(0);
    Interactable* dress = Piece(LaundryClothesType::DRESS);
    content::RoomParts room;
    room.interactables = holder->transform();
    // The ball can be dragged like washing, so its refusal comes from what it is and not from
    // being fixed in place.
    Interactable* ball = content::MakeDraggable(room, {.name = "Ball"}, Vector3(10.0f, 0.0f, 0.0f));
    Wake();

    // Tried while the pile is still empty, so a full basket cannot be the cause of the refusal.
    EXPECT_FALSE(basket->OnDragEndedOverThis(ball));
    EXPECT_TRUE(basket->OnDragEndedOverThis(dress));
    world.StepSeconds(0.3f);
    EXPECT_TRUE(dress->InteractableCluster->IsInCluster);
    EXPECT_EQ(dress->InteractableCluster->ParentCluster, basket->ReceiverCluster);
    EXPECT_EQ(basket->numClothes, 1);
    // One piece: 0.25 + 0.25 = 0.5. Had the ball been counted too, this would be 0.75.
    EXPECT_NEAR(basket->FlasketContent->localScale().y, 0.5f, 1e-4f);
}

TEST_F(LaundryBasketAndLineTest, HangingTwoDressesShowsOneDressAndTakingEitherOffHidesItAndSendsItToTheBasket) {
    MakeBasket(0);
    MakeLine();
    Interactable* first = Piece(LaundryClothesType::DRESS);
    Interactable* second = Piece(LaundryClothesType::DRESS);
    Wake();
    EXPECT_FALSE(Shown(line->DressView) || Shown(line->SocksView) || Shown(line->TshirtView)) << "an empty line";

    ASSERT_TRUE(line->OnDragEndedOverThis(first));
    ASSERT_TRUE(line->OnDragEndedOverThis(second));
    world.StepSeconds(0.3f);
    EXPECT_TRUE(Shown(line->DressView));
    EXPECT_FALSE(Shown(line->SocksView) || Shown(line->TshirtView));
    EXPECT_EQ(first->InteractableCluster->ParentCluster, line->ReceiverCluster);
    // The dress view stands at x = -0.8 in the line's box, so a piece left at the centre would
    // miss by 0.8.
    EXPECT_NEAR(glm::distance(first->transform()->localPosition(), line->DressView->localPosition()), 0.0f, 1e-3f)
        << "a piece waits where its garment hangs";

    platform::PointerEventData finger;
    finger.position = platform::Vector2(640.0f, 360.0f);
    // One call lets go of one piece. Here it is the dress hung first, as the checks on both
    // dresses below show.
    line->ReceiverCluster->ReleaseInteractableCluster(finger);
    EXPECT_FALSE(Shown(line->DressView)) << "either dress taken off hides the dress";
    // The released dress already belongs to the basket but does not lie in its pile yet, so the
    // owner and IsInCluster have to be checked apart.
    EXPECT_EQ(first->InteractableCluster->ParentCluster, basket->ReceiverCluster);
    EXPECT_FALSE(first->InteractableCluster->IsInCluster);
    EXPECT_TRUE(second->InteractableCluster->IsInCluster);
}

TEST_F(LaundryBasketAndLineTest, TheLineTakesOnlyWashing) {
    MakeLine();
    content::RoomParts room;
    room.interactables = holder->transform();
    Interactable* towel = content::MakeDraggable(room, {.name = "Towel"}, Vector3(10.0f, 0.0f, 0.0f));
    Wake();
    EXPECT_FALSE(line->OnDragEndedOverThis(towel));
    EXPECT_FALSE(Shown(line->DressView) || Shown(line->SocksView) || Shown(line->TshirtView));
}

TEST_F(LaundryBasketAndLineTest, EachGarmentSwingsOutOfStepWithTheOthersAndHangsAtItsOwnTilt) {
    MakeLine();
    Wake();
    world.StepSeconds(0.7f);
    // Read after the stepping, so that it is the time the garments were last posed with.
    const float t = platform::Time::time();
    struct Swing {
        const platform::Transform* view;
        float phase;
        float tilt;
    };
    for (const Swing& s : {Swing{line->DressView, 1.0f, -10.0f}, Swing{line->SocksView, 2.0f, 0.0f},
                           Swing{line->TshirtView, 3.0f, 10.0f}}) {
        // The swing about x is 10 degrees times the sine of twice the time plus the garment's own
        // phase. At time 0 the dress would stand at 10 * sin(1), about 8.4 degrees, and the socks
        // at 10 * sin(2), about 9.1.
        const platform::Quaternion expected = platform::math::Euler(Vector3(10.0f * std::sin(2.0f * t + s.phase), 0.0f, s.tilt));
        // A quaternion and its negative are the same turn, so a dot product of either 1 or -1 is a
        // match.
        EXPECT_NEAR(std::abs(glm::dot(s.view->localRotation(), expected)), 1.0f, 1e-5f) << s.view->gameObject()->name;
    }
    // Opened after the comparisons above, so their own strings and messages are not counted.
    const testing_support::AllocationScope scope;
    world.Step(600);
    EXPECT_EQ(scope.Count(), 0u) << "the wind allocates nothing";
}

}  // namespace
}  // namespace rooms_test
