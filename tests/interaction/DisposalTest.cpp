// Using things up: home to the pile, grown back or gone, the owners told, the garden bin's lid
// and the kitchen bin behind its door.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Door.h"
#include "interaction/BackToClusterOnDispose.h"
#include "interaction/Bin.h"
#include "interaction/HideOnDispose.h"
#include "interaction/IDisposeEvents.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractionScene.h"
#include "interaction/KitchenTrash.h"
#include "interaction/KitchenTrash_DoorDelegate.h"
#include "interaction/ReceiverCluster.h"
#include "kits/SceneSound.h"
#include "platform/tween/Tween.h"
#include "support/AllocCounter.h"

using namespace interaction_test;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Runs things through being used up, in a simulated world that the tests step by hand. Some tests
// call Dispose directly, others carry a thing with a finger and release it over a bin, then time
// is stepped and position, active state and the busy flag are read back. The Make helpers build
// the things, piles and bins, and NoteDispose components write into this shared list so that a
// test can compare who was told and in what order. Settle comes before a carry so that the thing
// starts from rest, and Carry leaves the finger down until Release.
std::vector<std::string> disposed;

// The number makes each instantiation a component type of its own and tags its entries, so
// NoteDispose<1> on an object named JuiceBox appends "JuiceBox.1".
template <int N>
class NoteDispose : public platform::Component, public IDisposeEvents {
public:
    void OnDispose() override { disposed.push_back(gameObject()->name + "." + std::to_string(N)); }
};

class DisposalTest : public InteractionScene {
protected:
    platform::AudioClip smokeClip = TestClip("smoke");

    void SetUp() override {
        InteractionScene::SetUp();
        // The sounds object is given the address of a fixture member, so the clip lasts as long as
        // the test that compares against it.
        sounds->OnSmoke = &smokeClip;
        // The list sits at namespace scope and outlives the fixture, so entries of an earlier test
        // in the same process would otherwise show up in this one.
        disposed.clear();
    }

    // The flag is captured by value and written inside the callback that MakeThing receives,
    // together with adding the component.
    Thing MakeDisposable(const std::string& name, Vector3 at, bool respawn = true) {
        return MakeThing(name, at, [respawn](Thing& t) { t.root->AddComponent<InteractableDisposable>()->RespawnAfterDispose = respawn; });
    }

    // An empty pile on the floor (its receiver box off to the side, out of every ray).
    ReceiverCluster* MakeHolder(const std::string& name, Vector3 at) {
        GameObject* go = world.Create(name);
        // Only x and y are taken from the requested place. For {11, 0.25, 1} the holder stands at
        // z -30 while its group is put at z 1.
        go->transform()->SetPosition({at.x, at.y, -30.0f});
        auto* holder = go->AddComponent<ReceiverCluster>();
        GameObject* group = world.Create(name + "Group", go->transform());
        // This is a world position set after parenting, so the group lands at the requested place
        // in spite of the parent's far z.
        group->transform()->SetPosition(at);
        holder->ClusterGroup = group->transform();
        holder->MaxClusterMembers = 4;
        return holder;
    }

    // A bin whose receiver box is a wall behind everything carried, with a lid that rises.
    template <class Kind>
    Kind* MakeBin(const std::string& name, float wallZ = 6.0f) {
        GameObject* go = world.Create(name);
        go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
        go->transform()->SetPosition({kCameraPose.x, 1.5f, wallZ});
        auto* box = go->AddComponent<platform::BoxCollider>();
        // The box is centred at height 1.5 and is 12 high, so it spans y from -4.5 to 7.5 and x
        // three units to either side of the camera. Being a trigger, it blocks nothing physically.
        box->SetSize({6.0f, 12.0f, 0.2f});
        box->SetIsTrigger(true);
        // The bin component comes last, when the layer, the place and the collider are already
        // set.
        return go->AddComponent<Kind>();
    }

    // Returns the finger position that Grab ended on, so a caller can go on moving from there. The
    // extra 0.3 s lets the body catch up, and the finger stays down.
    Vector2 Carry(const Thing& t) {
        const Vector2 at = Grab(t, 6, {0.0f, 30.0f});
        world.StepSeconds(0.3f);
        return at;
    }
};

TEST_F(DisposalTest, AUsedUpThingGrowsBackWhereItStartedOrIsGone) {
    for (const bool respawn : {true, false}) {
        Thing apple = MakeDisposable("Apple", kHome, respawn);
        Settle();
        Carry(apple);
        Release();
        Settle();
        // Without a real distance from home, the check for the return below would pass even if
        // nothing had moved.
        ASSERT_GT(glm::distance(apple.position(), kHome), 0.3f);
        apple.interactable->InteractableDisposable->Dispose();
        EXPECT_TRUE(apple.interactable->GetBusy()) << respawn;
        world.StepSeconds(0.1f);
        EXPECT_EQ(apple.root->activeSelf(), respawn) << respawn;
        world.StepSeconds(1.5f);
        if (respawn) {
            EXPECT_LT(glm::distance(apple.position(), kHome), 0.02f);
            EXPECT_FALSE(apple.interactable->GetBusy());
            EXPECT_NEAR(apple.view->transform()->localScale().x, 1.0f, 1e-3f);
        } else {
            EXPECT_FALSE(apple.root->activeSelf()) << "gone for good";
        }
        // Both passes use the same name and starting place, so the old apple is removed and a
        // frame stepped before the next one is made.
        platform::Object::Destroy(apple.root);
        world.Step();
    }
}

TEST_F(DisposalTest, APileMemberGoesHomeOnlyWhenItHasAHomeOrAnOwnerSendsIt) {
    const struct {
        const char* what;
        bool hasParent;
        bool backToOther;
        bool hideAfterCollected;
        const char* endsIn;  // "" when it stays where it was used up
    } cases[] = {
        {"home to its pile", true, false, false, "Home"},
        {"home to its pile, hidden", true, false, true, "Home"},
        {"no home: stays", false, false, false, ""},
        {"no home, sent to another pile", false, true, false, "Other"},
    };
    for (const auto& c : cases) {
        ReceiverCluster* home = MakeHolder("Home", {11.0f, 0.25f, 1.0f});
        ReceiverCluster* other = MakeHolder("Other", {8.0f, 0.25f, 1.0f});
        Thing plate = MakeThing("Plate", kHome, [&](Thing& t) {
            auto* member = t.root->AddComponent<InteractableCluster>();
            member->HideAfterCollected = c.hideAfterCollected;
            if (c.hasParent) member->ParentCluster = home;
            // RespawnAfterDispose keeps its default here, unlike in MakeDisposable, and the
            // homeless case still has to stay put.
            t.root->AddComponent<InteractableDisposable>();
            if (c.backToOther) t.root->AddComponent<BackToClusterOnDispose>()->clusterOnDispose = other;
        });
        Settle();
        plate.interactable->InteractableDisposable->Dispose();
        world.StepSeconds(0.3f);
        // Home is looked at first, so a plate in neither pile gives the empty string that the
        // third case expects.
        const std::string in = home->ActualClusterMembers ? "Home" : other->ActualClusterMembers ? "Other" : "";
        EXPECT_EQ(in, c.endsIn) << c.what;
        // The hidden case is found in the pile's member list and is inactive at the same time:
        // hiding does not take it out of the pile.
        EXPECT_EQ(plate.root->activeSelf(), !c.hideAfterCollected) << c.what;
        if (in.empty()) {
            EXPECT_LT(glm::distance(plate.position(), kHome), 0.05f) << c.what << " stays where it was used up";
            EXPECT_FALSE(plate.interactable->GetBusy()) << c.what << " and does not respawn";
        }
        for (GameObject* go : {home->gameObject(), other->gameObject(), plate.root}) platform::Object::Destroy(go);
        world.Step();
    }
}

TEST_F(DisposalTest, EveryOwnerOnTheObjectHearsInOrderAndHideOnDisposeHidesIt) {
    Thing box = MakeThing("JuiceBox", kHome, [](Thing& t) {
        t.root->AddComponent<NoteDispose<1>>();
        // Added between the two listeners, so one is attached before the disposing component and
        // one after it. Both must hear, in the order they were added.
        t.root->AddComponent<InteractableDisposable>();
        t.root->AddComponent<NoteDispose<2>>();
        t.root->AddComponent<HideOnDispose>();
    });
    Settle();
    box.interactable->InteractableDisposable->Dispose();
    // No frame is stepped after Dispose, so the owners have to be told, and the object hidden,
    // within the call itself.
    EXPECT_EQ(disposed, (std::vector<std::string>{"JuiceBox.1", "JuiceBox.2"}));
    EXPECT_FALSE(box.root->activeSelf());
}

TEST_F(DisposalTest, TheGardenBinOpensOnlyForRubbishAndSwallowsItWithSmoke) {
    Bin* bin = MakeBin<Bin>("GardenBin");
    GameObject* lid = world.Create("Lid", bin->transform());
    bin->BinTopView = lid->transform();
    bin->BinTopPositionOpen = Vector3(0.0f, 0.3f, 0.0f);
    bin->BinTopRotationOpen = Vector3(-70.0f, 0.0f, 0.0f);
    Thing peel = MakeDisposable("BananaPeel", kHome);
    // The toy has no InteractableDisposable, which is what sets it apart from the peel for the
    // bin.
    Thing toy = MakeThing("Toy", kHome + Vector3(-1.5f, 0.0f, 0.0f));
    Settle();

    // The toy goes first because the smoke check after it needs a scene in which no smoke has
    // played yet.
    Carry(toy);
    EXPECT_FALSE(bin->isGarbageBinOpen) << "the lid stays shut over a toy";
    Release();
    Settle();
    EXPECT_TRUE(toy.root->activeSelf());
    // A thing lying on the floor at height 0 has its centre at half its side.
    EXPECT_NEAR(toy.position().y, kSide * 0.5f, 0.05f) << "refused, the toy lies where it fell";
    EXPECT_FALSE(Played(&smokeClip));

    Carry(peel);
    EXPECT_TRUE(bin->isGarbageBinOpen);
    // The lid takes time to travel, while the open flag is already set when the carry ends.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(lid->transform()->localPosition().y, 0.3f, 1e-3f) << "open";
    Release();
    // The release tells the bin the peel left before asking it: the lid starts closing and the
    // bin still takes the peel.
    EXPECT_FALSE(bin->isGarbageBinOpen);
    EXPECT_TRUE(Played(&smokeClip));
    EXPECT_TRUE(peel.interactable->GetBusy()) << "shrinking away";
    world.StepSeconds(0.35f);
    EXPECT_NEAR(lid->transform()->localPosition().y, 0.0f, 1e-3f) << "shut again";
    world.StepSeconds(1.5f);
    EXPECT_LT(glm::distance(peel.position(), kHome), 0.02f) << "grown back where it started";
}

TEST_F(DisposalTest, TheKitchenBinTakesRubbishOnlyWhileItsCupboardDoorIsOpen) {
    // The cupboard's door carries the delegate; the bin slides on a rail and carries the box.
    GameObject* doorObject = world.Create("TrashCupboardDoor");
    // Kept inactive while the delegate's two references are filled in, so both are in place when
    // the object is activated below.
    doorObject->SetActive(false);
    auto* door = doorObject->AddComponent<Door>();
    auto* delegate = doorObject->AddComponent<KitchenTrash_DoorDelegate>();
    GameObject* binObject = world.Create("KitchenBin");
    auto* trash = MakeBin<KitchenTrash>("TrashDetector");
    // The flag keeps the world pose, so the detector's box stays the wall at z 6 but from now on
    // moves with the sliding bin.
    trash->transform()->SetParent(binObject->transform(), true);
    delegate->KitchenTrash = binObject;
    delegate->TrashDetector = trash->gameObject();
    doorObject->SetActive(true);
    Thing core = MakeDisposable("AppleCore", kHome);
    Settle();
    EXPECT_FALSE(trash->gameObject()->activeSelf());

    // The same carry is done twice, first with the door shut and the detector inactive, then with
    // the door open, so the door is the difference between the outcomes.
    Carry(core);
    Release();
    Settle();
    EXPECT_FALSE(Played(&smokeClip));
    EXPECT_FALSE(core.interactable->GetBusy()) << "the shut cupboard took nothing";

    door->TapOnDoor();
    EXPECT_TRUE(trash->gameObject()->activeSelf());
    world.StepSeconds(0.5f);
    EXPECT_NEAR(binObject->transform()->localPosition().z, -0.5f, 1e-3f) << "slid out";
    // A tilt of -10 degrees reads back as 350.
    EXPECT_NEAR(binObject->transform()->localEulerAngles().x, 350.0f, 0.05f) << "tipped forward";
    Carry(core);
    Release();
    EXPECT_TRUE(Played(&smokeClip));
    EXPECT_TRUE(core.interactable->GetBusy());

    // The second tap shuts the door. The detector stays active while the bin slides in and is off
    // when checked 0.35 s later.
    door->TapOnDoor();
    EXPECT_TRUE(trash->gameObject()->activeSelf()) << "until the bin is back in";
    world.StepSeconds(0.35f);
    EXPECT_NEAR(binObject->transform()->localPosition().z, 0.0f, 1e-3f);
    EXPECT_FALSE(trash->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(DisposalTest, RubbishHeldOverAnOpenBinAllocatesNothing) {
    Bin* bin = MakeBin<Bin>("GardenBin");
    bin->BinTopView = world.Create("Lid", bin->transform())->transform();
    bin->BinTopRotationOpen = Vector3(-70.0f, 0.0f, 0.0f);
    Thing paper = MakeDisposable("CrumpledPaper", kHome);
    Settle();
    Vector2 finger = Carry(paper);
    ASSERT_TRUE(bin->isGarbageBinOpen);
    // Opened after the carry has begun and the lid flag is set, so building the scene and picking
    // up the paper are not counted.
    testing_support::AllocationScope scope;
    for (int i = 0; i < 3000; ++i) {
        // The finger goes right half a pixel a frame for 100 frames and back for the next 100, a
        // swing of 50 pixels. After 3000 frames, 15 full swings, it is back where it began and has
        // stayed over the bin.
        finger += Vector2(i % 200 < 100 ? 0.5f : -0.5f, 0.0f);
        world.Move(finger);
        world.Step();
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(bin->isGarbageBinOpen);
}

}  // namespace
