// Storage places: sizes that never mix, one big thing and the space it shares, extra-large
// things, destinations freed and reused, things kept at start, and doors in front.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/Door.h"
#include "interaction/IReceiverStorableEvents.h"
#include "interaction/InteractableStorable.h"
#include "interaction/InteractionScene.h"
#include "interaction/ReceiverStorable.h"

using namespace interaction_test;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Each event becomes a verb plus the thing's object name in one shared list, so comparing the
// whole list checks order, missing events and extra events at once.
class RecordingOwner : public platform::Component, public IReceiverStorableEvents {
public:
    std::vector<std::string> heard;
    void OnStoredInteractable(Interactable* it) override { heard.push_back("stored " + it->gameObject()->name); }
    void OnReleasedInteractable(Interactable* it) override { heard.push_back("released " + it->gameObject()->name); }
};

// Tests override single fields with designated initializers, which C++ requires in declaration
// order, so moving a field here breaks those calls.
struct PlaceDesign {
    const char* name = "Shelf";
    int small = 3;
    int medium = 2;
    int big = 0;
    bool allowExtraLarge = false;
    // The depth of the receiver's box. At 6 a thing released in front of it is over the box and
    // gets stored; tests that want no such storing pass -20 or 40.
    float wallZ = 6.0f;
    Door* door = nullptr;
};

class StorageTest : public InteractionScene {
protected:
    // A place whose receiver box is a wall behind everything carried; its destinations stand in
    // a row 0.6 apart on the floor at depth 1.
    ReceiverStorable* MakePlace(const PlaceDesign& d, std::vector<InteractableStorable*> storedOnStart = {}) {
        GameObject* go = world.Create(d.name);
        // The object stays inactive until its lists, door and starting things are filled in, so
        // the component does not go live half configured.
        go->SetActive(false);
        go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
        go->transform()->SetPosition({kCameraPose.x, 1.5f, d.wallZ});
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->SetSize({6.0f, 12.0f, 0.2f});
        box->SetIsTrigger(true);
        auto* place = go->AddComponent<ReceiverStorable>();
        // The position depends only on the index, so small 0, medium 0 and big 0 stand on the same
        // spot. A list's order is the numbering that OrderInReceiver and the free-space lists are
        // checked against.
        const auto destinations = [&](std::vector<platform::Transform*>& out, int n, const char* kind) {
            for (int i = 0; i < n; ++i) {
                GameObject* point = world.Create(std::string(kind) + std::to_string(i), go->transform());
                // The parent already has its final position here; moving it afterwards would carry
                // its child destinations away from the spots the tests expect.
                point->transform()->SetPosition(Destination(i));
                out.push_back(point->transform());
            }
        };
        destinations(place->DestinationsSmall, d.small, "Small");
        destinations(place->DestinationsMedium, d.medium, "Medium");
        destinations(place->DestinationsBig, d.big, "Big");
        place->AllowExtraLarge = d.allowExtraLarge;
        place->OwnerDoor = d.door;
        place->InteractablesStoredOnStart = std::move(storedOnStart);
        go->SetActive(true);
        // One frame with everything set lets the place start before the caller drops anything on
        // it.
        world.Step();
        return place;
    }

    // Indexes 0, 1 and 2 give x = 8.9, 9.5 and 10.1. With things 0.5 wide, neighbours keep a gap
    // of 0.1.
    static Vector3 Destination(int i) { return {8.9f + 0.6f * static_cast<float>(i), 0.3f, 1.0f}; }

    // The storable part is added in the configure step, while the holder is still inactive, so
    // size and offset are set before it wakes. The default height of 0.25 is half the box's edge,
    // which stands it on the floor.
    Thing MakeStorable(const std::string& name, StorableSize size, Vector3 at = {7.0f, 0.25f, -1.0f}) {
        return MakeThing(name, at, [size](Thing& t) {
            auto* storable = t.root->AddComponent<InteractableStorable>();
            storable->Size = size;
            storable->PositionOnStored = Vector3(0.0f, 0.05f, 0.0f);
        });
    }

    static InteractableStorable* StorableOf(const Thing& t) { return t.interactable->InteractableStorable; }
};

TEST_F(StorageTest, APlaceNeverMixesSizesAndTakesEachUntilItsDestinationsAreUsed) {
    // Both lists of a row are read with the same index, so they must be equally long, and a row
    // needs at least one true for the lookup of the first thing taken. In the second row the small
    // thing is refused although small destinations are free, and the last medium because both
    // medium ones are used.
    const struct {
        const char* what;
        std::vector<StorableSize> drops;
        std::vector<bool> taken;
    } cases[] = {
        {"small until full, then a medium",
         {StorableSize::SMALL, StorableSize::SMALL, StorableSize::SMALL, StorableSize::SMALL, StorableSize::MEDIUM},
         {true, true, true, false, false}},
        {"medium refuses small", {StorableSize::MEDIUM, StorableSize::SMALL, StorableSize::MEDIUM, StorableSize::MEDIUM},
         {true, false, true, false}},
        {"no big destinations", {StorableSize::BIG, StorableSize::EXTRA_LARGE, StorableSize::SMALL}, {false, false, true}},
    };
    for (const auto& c : cases) {
        ReceiverStorable* shelf = MakePlace({});
        std::vector<Thing> things;
        for (std::size_t i = 0; i < c.drops.size(); ++i) {
            // Starting places are 0.6 apart for boxes 0.5 wide, so a new thing does not overlap
            // one that was refused and stayed on the floor.
            things.push_back(MakeStorable("Thing" + std::to_string(i), c.drops[i], {6.0f + 0.6f * static_cast<float>(i), 0.25f, -1.5f}));
            Settle(0.1f);
            EXPECT_EQ(shelf->OnDragEndedOverThis(things.back().interactable), c.taken[i]) << c.what << ", drop " << i;
            EXPECT_EQ(StorableOf(things.back())->IsStored, c.taken[i]) << c.what << ", drop " << i;
        }
        world.StepSeconds(0.2f);
        // The first thing taken slid onto destination 0, raised by its own offset, and froze.
        const Thing& first = things[static_cast<std::size_t>(std::find(c.taken.begin(), c.taken.end(), true) - c.taken.begin())];
        // In the third row the first thing taken is drop 2, yet it must stand at destination 0:
        // refused drops neither use up a destination nor fix the place's size.
        EXPECT_LT(glm::distance(first.position(), Destination(0) + Vector3(0.0f, 0.05f, 0.0f)), 1e-3f) << c.what;
        EXPECT_TRUE(first.body->isKinematic()) << c.what;
        EXPECT_TRUE(first.surface->isTrigger()) << c.what;
        EXPECT_FALSE(first.interactable->GetBusy()) << c.what;
        platform::Object::Destroy(shelf->gameObject());
        for (Thing& t : things) platform::Object::Destroy(t.root);
        // A frame passes after the destroy calls, before the next row builds new objects with the
        // same names and places.
        world.Step();
    }
}

TEST_F(StorageTest, ABigThingFillsItsPlaceAndTheSpaceItShares) {
    // Neither box lies behind a carried thing: only the calls below store anything.
    ReceiverStorable* oven = MakePlace({.name = "Oven", .small = 2, .medium = 1, .big = 1, .wallZ = -20.0f});
    ReceiverStorable* hob = MakePlace({.name = "Hob", .small = 0, .medium = 1, .big = 1, .wallZ = 40.0f});
    // The link can only be made once both places exist, so it comes after MakePlace has woken
    // them, but before anything is stored.
    oven->sharedSpaceReceiver = hob;
    hob->sharedSpaceReceiver = oven;
    Thing pot = MakeStorable("Pot", StorableSize::BIG);
    Thing tray = MakeStorable("Tray", StorableSize::BIG, {8.0f, 0.25f, -1.0f});
    Thing cup = MakeStorable("Cup", StorableSize::SMALL, {9.0f, 0.25f, -1.0f});
    Thing jug = MakeStorable("Jug", StorableSize::MEDIUM, {10.0f, 0.25f, -1.0f});
    Settle();

    ASSERT_TRUE(oven->OnDragEndedOverThis(pot.interactable));
    EXPECT_TRUE(oven->isStoringBigSize);
    // The hob has free destinations for the tray and the jug, so those refusals show the shared
    // space at work. The cup would be refused there anyway, as the hob has no small destination.
    for (const Thing* t : {&tray, &cup, &jug}) {
        EXPECT_FALSE(oven->OnDragEndedOverThis(t->interactable)) << "the oven refuses " << t->root->name;
        EXPECT_FALSE(hob->OnDragEndedOverThis(t->interactable)) << "the hob refuses " << t->root->name;
    }
    // Taken out, the pot leaves both free again; a small thing in the oven still keeps a big
    // one off the hob, since they share the space.
    world.StepSeconds(0.2f);  // the pot has slid in
    Grab(pot, 3);
    ASSERT_TRUE(pot.drag->IsDragging);
    Release();
    EXPECT_FALSE(oven->isStoringBigSize);
    // An emptied place goes back to having no size at all, which is why the small cup is accepted
    // next where a big pot stood.
    EXPECT_EQ(oven->storedInteractableSize, StorableSize::NULL_SIZE);
    EXPECT_TRUE(oven->OnDragEndedOverThis(cup.interactable));
    EXPECT_FALSE(hob->OnDragEndedOverThis(tray.interactable));
    EXPECT_TRUE(hob->OnDragEndedOverThis(jug.interactable)) << "but not a medium one";
}

TEST_F(StorageTest, AnExtraLargeThingNeedsAPlaceThatAllowsIt) {
    // Both rounds offer one free big destination, so the flag alone decides. An extra-large thing
    // uses the big list: the free position is index 0 when allowed and -1 when not.
    for (const bool allow : {false, true}) {
        ReceiverStorable* place = MakePlace({.small = 0, .medium = 0, .big = 1, .allowExtraLarge = allow});
        Thing sofa = MakeStorable("Rug", StorableSize::EXTRA_LARGE);
        Settle(0.1f);
        EXPECT_EQ(place->GetFreePosition(StorableSize::EXTRA_LARGE), allow ? 0 : -1);
        EXPECT_EQ(place->OnDragEndedOverThis(sofa.interactable), allow);
        // An extra-large thing counts as big once it is stored.
        EXPECT_EQ(place->isStoringBigSize, allow);
        platform::Object::Destroy(place->gameObject());
        platform::Object::Destroy(sofa.root);
        world.Step();
    }
}

TEST_F(StorageTest, TakingTheMiddleThingFreesExactlyItsDestinationForTheNextOne) {
    ReceiverStorable* shelf = MakePlace({});
    auto* owner = shelf->gameObject()->AddComponent<RecordingOwner>();
    // The owner must be set before the first drop, or "stored Block0" would be missing from the
    // list checked at the end.
    shelf->SetEventsReceiver(owner);
    std::vector<Thing> things;
    for (int i = 0; i < 3; ++i) {
        things.push_back(MakeStorable("Block" + std::to_string(i), StorableSize::SMALL, {6.5f + 0.7f * static_cast<float>(i), 0.25f, -1.5f}));
        Settle(0.1f);
        ASSERT_TRUE(shelf->OnDragEndedOverThis(things.back().interactable));
    }
    world.StepSeconds(0.2f);
    Grab(things[1], 3);
    EXPECT_FALSE(StorableOf(things[1])->IsStored);
    EXPECT_EQ(StorableOf(things[1])->OrderInReceiver, -1);
    // True means free. Only index 1 opens up; the things at 0 and 2 keep their places and do not
    // move up.
    EXPECT_EQ(shelf->AvailableSpacesSmall, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shelf->numInteractablesStored, 2);
    Release();  // over the shelf's box: it goes back, into the one free destination
    world.StepSeconds(0.2f);
    EXPECT_EQ(StorableOf(things[1])->OrderInReceiver, 1);
    EXPECT_LT(glm::distance(things[1].position(), Destination(1) + Vector3(0.0f, 0.05f, 0.0f)), 1e-3f);
    // The drag lasts several frames but yields a single release event, and the return yields a
    // single stored event.
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"stored Block0", "stored Block1", "stored Block2", "released Block1",
                                                      "stored Block1"}));
}

TEST_F(StorageTest, AThingBehindAClosedDoorStaysAndComesOutTowardsTheCameraOnceItOpens) {
    Door* door = world.Create("FridgeDoor")->AddComponent<Door>();
    // The milk is made before the fridge, which needs its storable in the starting list, and
    // already stands at its stored position, offset included.
    Thing milk = MakeStorable("Milk", StorableSize::MEDIUM, Destination(0) + Vector3(0.0f, 0.05f, 0.0f));
    ReceiverStorable* fridge =
        MakePlace({.name = "Fridge", .small = 0, .medium = 2, .wallZ = -20.0f, .door = door}, {StorableOf(milk)});
    Settle();
    ASSERT_TRUE(StorableOf(milk)->IsStored);
    EXPECT_EQ(fridge->numInteractablesStored, 1);
    EXPECT_EQ(fridge->AvailableSpacesMedium, (std::vector<bool>{false, true}));
    const Vector3 stored = milk.position();

    // Eight moves of 30 pixels make 240, while 45 are enough to start a drag in the tests above,
    // so it is the closed door that holds the milk and not too short a pull.
    Grab(milk, 8, {0.0f, 30.0f});
    world.StepSeconds(0.3f);
    EXPECT_FALSE(milk.drag->IsDragging);
    EXPECT_LT(glm::distance(milk.position(), stored), 1e-4f) << "it does not move";
    Release();

    door->TapOnDoor();
    // The press and a single move are written out instead of calling Grab, so that the position is
    // measured right as the drag begins, before further moves shift it.
    const Vector2 at = ScreenOf(milk);
    world.Press(at);
    world.Step();
    world.Move(at + Vector2(0.0f, 15.0f));
    world.Step();
    ASSERT_TRUE(milk.drag->IsDragging);
    const Vector3 eye = camera->transform()->position();
    EXPECT_NEAR(glm::distance(milk.position(), stored), 2.0f, 1e-3f);
    // The distance to the eye shrinks by the full 2 units travelled, which is only possible on the
    // straight line to it; any sideways part would make it shrink by less.
    EXPECT_NEAR(glm::distance(eye, milk.position()), glm::distance(eye, stored) - 2.0f, 1e-3f) << "straight towards the camera";
    // Taking the thing out undoes the freezing: the body is moved by physics again and its surface
    // is solid.
    EXPECT_FALSE(milk.body->isKinematic());
    EXPECT_FALSE(milk.surface->isTrigger());
    EXPECT_EQ(fridge->numInteractablesStored, 0);
    Release();
}

TEST_F(StorageTest, AThingKeptThereAtStartGoesBackAfterGrowingBack) {
    Thing yoghurt = MakeStorable("Yoghurt", StorableSize::SMALL, Destination(0) + Vector3(0.0f, 0.05f, 0.0f));
    // The box is far from the carried thing, so the release below leaves the yoghurt outside and
    // only the respawn can bring it back.
    ReceiverStorable* shelf = MakePlace({.wallZ = -20.0f}, {StorableOf(yoghurt)});
    Settle();
    Grab(yoghurt, 6, {0.0f, 30.0f});
    world.StepSeconds(0.3f);
    Release();
    Settle();
    // Without this check the test could pass with a yoghurt that had never left the shelf.
    ASSERT_FALSE(StorableOf(yoghurt)->IsStored);
    yoghurt.interactable->DieAndRespawn();
    world.StepSeconds(1.5f);
    EXPECT_TRUE(StorableOf(yoghurt)->IsStored);
    // The count is 1 again, so the return is registered once and the earlier removal was counted.
    EXPECT_EQ(shelf->numInteractablesStored, 1);
    EXPECT_LT(glm::distance(yoghurt.position(), Destination(0) + Vector3(0.0f, 0.05f, 0.0f)), 1e-3f);
}

}  // namespace
