// The toaster in a small kitchen: a slice of bread goes in, is toasted on the toaster's clock
// and pops up for a finger to pull out; what it refuses, and while it works.
#include <string>

#include "SandwichKitchen.h"
#include "content/house/props/Toaster.h"
#include "interaction/InteractableCluster.h"
#include "interaction/ReceiverCluster.h"
#include "kits/SceneSound.h"
#include "platform/fx/ParticleSystem.h"
#include "rooms/Toaster.h"

namespace rooms_test {
namespace {

using content::MakeBreadSlice;

class ToasterTest : public SandwichKitchen {
protected:
    platform::AudioClip down = testing_support::TestClip("toaster down", 0.5f);
    platform::AudioClip up = testing_support::TestClip("toaster up", 0.5f);
    Toaster* toaster = nullptr;

    void SetUp() override {
        SandwichKitchen::SetUp();
        sounds->ToasterDown = &down;
        sounds->ToasterUp = &up;
        toaster = content::MakeToaster(room, At(0.0f, 1.0f));
    }

    static Interactable* Bread(content::RoomParts& r, const std::string& name, const Vector3& at) {
        return MakeBreadSlice(r, name, at);
    }
    float LeverY() const { return toaster->toasterButton->localPosition().y; }
    float SlotY() const { return toaster->toastGroup->localPosition().y; }
};

TEST_F(ToasterTest, ASliceOfBreadGoesInIsToastedAndPopsUpForTheFinger) {
    Interactable* slice = Food(Bread, "BreadSlice", -1.0f);
    Open();
    EXPECT_FALSE(toaster->touchDetectorToaster->activeSelf());

    ASSERT_TRUE(toaster->OnDragEndedOverThis(slice));
    EXPECT_FALSE(toaster->isEmpty);
    EXPECT_EQ(toaster->breadSlice, slice);
    EXPECT_TRUE(slice->GetBusy());
    world.StepSeconds(0.55f);  // flown over the slot, now dropping in
    EXPECT_TRUE(slice->InteractableCluster->IsInCluster);
    EXPECT_EQ(slice->transform()->parent(), toaster->toastGroup);

    EXPECT_FALSE(Played(&down));
    world.StepSeconds(0.5f);  // the lever goes down 0.5 s after the arrival, in 0.3 s
    EXPECT_TRUE(Played(&down));
    world.StepSeconds(0.3f);
    EXPECT_NEAR(LeverY(), toaster->toastButtonDestinationY, 1e-3f);
    EXPECT_NEAR(SlotY(), toaster->toastGroupDestination.y, 1e-3f);
    EXPECT_FALSE(toaster->steamParticles->isPlaying());
    world.StepSeconds(0.2f);  // steam from 1 s after the arrival
    EXPECT_TRUE(toaster->steamParticles->isPlaying());
    EXPECT_FALSE(toaster->touchDetectorToaster->activeSelf()) << "the toast cannot be taken while it toasts";

    EXPECT_FALSE(Played(&up));
    world.StepSeconds(1.85f);  // popped 2.5 s after the arrival, settled 0.3 s later
    EXPECT_TRUE(Played(&up));
    EXPECT_NEAR(LeverY(), 0.0f, 1e-3f);
    EXPECT_NEAR(SlotY(), toaster->toastGroupPosition.y, 1e-3f);
    EXPECT_FALSE(toaster->steamParticles->isPlaying());
    EXPECT_FALSE(slice->GetBusy());
    EXPECT_TRUE(toaster->touchDetectorToaster->activeSelf());
    EXPECT_EQ(toaster->breadSlice, nullptr);
    EXPECT_FALSE(toaster->isEmpty) << "the toast is still in it";

    // Pulled out: loose in the finger, and the toaster is empty again.
    const Vector2 from = world.ScreenPointOf(toaster->touchDetectorToaster->transform()->position());
    world.DragFinger(from, from + Vector2(-150.0f, -60.0f), 20);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(slice->InteractableCluster->IsInCluster);
    EXPECT_EQ(slice->InteractableCluster->ParentCluster, nullptr);
    EXPECT_EQ(toaster->toasterCluster->ActualClusterMembers, 0);
    EXPECT_TRUE(toaster->isEmpty);
}

// Only a slice of bread, and only one at a time.
TEST_F(ToasterTest, TheToasterRefusesAllButOneSliceOfBread) {
    Interactable* first = Food(Bread, "FirstSlice", -1.5f);
    Interactable* second = Food(Bread, "SecondSlice", -0.5f);
    Interactable* tomato = Food(content::MakeTomatoSlice, "TomatoSlice", 0.5f);
    Interactable* loaf = content::MakeBread(room, At(1.5f, -1.0f));  // bread, but no slice to toast
    Open();

    EXPECT_FALSE(toaster->OnDragEndedOverThis(tomato));
    EXPECT_FALSE(toaster->OnDragEndedOverThis(loaf));
    EXPECT_TRUE(toaster->isEmpty);
    ASSERT_TRUE(toaster->OnDragEndedOverThis(first));
    EXPECT_FALSE(toaster->OnDragEndedOverThis(second)) << "while it works";
    world.StepSeconds(3.5f);
    EXPECT_FALSE(toaster->OnDragEndedOverThis(second)) << "while the toast waits in it";
    EXPECT_FALSE(second->GetBusy());
    EXPECT_EQ(toaster->toasterCluster->ActualClusterMembers, 1);
}

}  // namespace
}  // namespace rooms_test
