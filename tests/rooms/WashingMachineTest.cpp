// The washing machine on a small scene: three pieces of shower clothes, the detergent, and the
// machine's door, drawer, drum washing and pouring stream as bare transforms. Pieces are
// loaded and the detergent poured through the machine's receiver calls, as a finger's drop
// makes them.
#include <string>
#include <vector>

#include "characters/BathroomClothes.h"
#include "content/house/Draggables.h"
#include "interaction/Interactable.h"
#include "kits/SceneSound.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/WashingMachine.h"
#include "support/AllocCounter.h"
#include "support/GameFixture.h"

namespace rooms_test {
namespace {

using platform::GameObject;
using platform::Vector3;

// One tolerance serves angles in degrees and distances in world units. The drum's level is checked
// to a tighter 1e-3, since neighbouring levels lie only 0.166 apart.
constexpr float kNear = 0.02f;

class WashingMachineTest : public testing_support::GameFixture {
protected:
    const Vector3 kParticles{9.5f, 0.6f, 2.0f};
    const Vector3 kPouring{9.9f, 1.7f, 1.8f};
    const Vector3 kBottleRest{10.2f, 1.4f, 2.0f};

    // Played sees a clip only while it sounds, so each length has to reach the moment a test
    // looks. Success, at the default 0.1 s, is read right after a drop; the drawer's 1 s must
    // still run 0.55 s after the last drop, and the spin's 2 s at 1.6 s after the detergent's.
    platform::AudioClip successClip = testing_support::TestClip("success");
    platform::AudioClip drawerClip = testing_support::TestClip("drawer", 1.0f);
    platform::AudioClip spinClip = testing_support::TestClip("spin", 2.0f);
    platform::AudioClip endClip = testing_support::TestClip("end", 1.0f);

    WashingMachine* machine = nullptr;
    std::vector<BathroomClothes*> pieces;
    Interactable* detergent = nullptr;
    Interactable* stranger = nullptr;  // a thing of the clothes' kind that is none of the machine's

    void SetUp() override {
        GameFixture::SetUp();
        sounds->OnSuccess = &successClip;
        sounds->OpenDrawer = &drawerClip;
        sounds->WashingMachine = &spinClip;
        sounds->WashingMachineEnd = &endClip;

        GameObject* holder = world.Create("Laundry");
        // Everything is built under an inactive holder, so the machine wakes only after its door,
        // drawer, drum and clothes have been wired.
        holder->SetActive(false);
        content::RoomParts room;
        room.interactables = holder->transform();
        for (int i = 0; i < 3; ++i) {
            Interactable* it = content::MakeDraggable(
                room, {.name = "Clothes" + std::to_string(i), .type = InteractableType::WASHINGMACHINE_CLOTHES},
                Vector3(8.5f + 0.5f * static_cast<float>(i), 0.0f, 0.0f));
            // The clothes component sits on the draggable's own object and shares its View. Its
            // interactable, which the tests hand to the machine, is not set by this fixture.
            auto* piece = it->gameObject()->AddComponent<BathroomClothes>();
            piece->View = it->View->transform();
            pieces.push_back(piece);
        }
        detergent = content::MakeDraggable(room, {.name = "Detergent", .type = InteractableType::WASHINGMACHINE_DETERGENT},
                                           Vector3(10.5f, 0.0f, 0.0f));
        stranger = content::MakeDraggable(room, {.name = "Shirt", .type = InteractableType::WASHINGMACHINE_CLOTHES},
                                          Vector3(11.0f, 0.0f, 0.0f));

        GameObject* body = world.Create("WashingMachine", holder->transform());
        machine = body->AddComponent<WashingMachine>();
        machine->WashingMachineDoor = world.Create("Door", body->transform())->transform();
        machine->DetergentDrawer = world.Create("Drawer", body->transform())->transform();
        // Drawer and drum start at the machine's own rest constants, the same values a finished
        // wash is checked against.
        machine->DetergentDrawer->SetLocalPosition(Vector3(0.0f, 0.0f, WashingMachine::kDrawerShutZ));
        machine->WashingMachineContent = world.Create("Content", body->transform());
        machine->WashingMachineContent->transform()->SetLocalPosition(
            Vector3(0.0f, WashingMachine::kContentEmptyY, WashingMachine::kContentDepthZ));
        machine->DetergentParticles = world.Create("Stream", body->transform());
        machine->DetergentView = detergent->View->transform();
        // Three entries make the third drop the one that completes the load. The stranger has the
        // same type but stays out of this list.
        machine->Clothes = pieces;
        machine->ParticlesPoint = kParticles;
        machine->PouringPoint = kPouring;
        machine->BottlePouringPoint = kBottleRest;
        holder->SetActive(true);
        world.Step();
    }

    // Someone showers: the clothes fall on the floor and the shower tells the machine.
    void Shower() {
        // The pieces come out before the machine is told, because a shower with no clothes about
        // leaves it CLOSED. The arguments are 0, 0.1 and 0.2 for the three pieces.
        for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i]->Show(0.1f * static_cast<float>(i));
        machine->OnCharacterIsOnShower();
    }

    // A finger lets a piece go over the machine: it leaves the machine's box, then is dropped.
    bool Drop(Interactable* it) {
        machine->OnDragExit(it);
        return machine->OnDragEndedOverThis(it);
    }

    // Leaves the machine in WAITING_DETERGENT. The three drops follow each other without a world
    // step, so the machine has to take a piece while the one before is still on its way in. A
    // failed ASSERT_TRUE returns from this helper only, which is why it must be void.
    void LoadAll() {
        Shower();
        world.StepSeconds(0.5f);
        for (BathroomClothes* piece : pieces) ASSERT_TRUE(Drop(piece->interactable));
    }

    // About the hinge, in -180 .. 180 degrees.
    float DoorAngle() const {
        // Euler angles may be read as 0 to 360, so a door a hair past shut at 359.99 would look
        // far from 0; folded it is -0.01 and passes.
        const float y = machine->WashingMachineDoor->localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    float ContentY() const { return machine->WashingMachineContent->transform()->localPosition().y; }
    float DrawerZ() const { return machine->DetergentDrawer->localPosition().z; }
};

TEST_F(WashingMachineTest, ClothesLeftOnTheFloorSetTheDoorAjarAndAShowerWithoutThemDoesNothing) {
    machine->OnCharacterIsOnShower();
    world.StepSeconds(0.5f);
    EXPECT_EQ(machine->State, WashingMachineState::CLOSED);
    EXPECT_NEAR(DoorAngle(), 0.0f, kNear);

    Shower();
    world.StepSeconds(0.5f);
    EXPECT_EQ(machine->State, WashingMachineState::WAITING_CLOTHES);
    EXPECT_NEAR(DoorAngle(), 20.0f, kNear);
}

TEST_F(WashingMachineTest, TheDoorSwingsWideForClothesCarriedOverItAndBackWhenTheyLeave) {
    Shower();
    world.StepSeconds(0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        // The hover is repeated before each step, as a finger held over the machine would report
        // it frame by frame.
        machine->OnDraggingOver(detergent);
        world.Step();
    }
    EXPECT_NEAR(DoorAngle(), 20.0f, kNear) << "only clothes open it";
    for (int frame = 0; frame < 30; ++frame) {
        machine->OnDraggingOver(pieces[0]->interactable);
        world.Step();
    }
    // The tolerance is a whole degree here, as the angle is read with the hover only just over and
    // no time given to settle.
    EXPECT_NEAR(DoorAngle(), 120.0f, 1.0f);
    machine->OnDragExit(pieces[0]->interactable);
    // Leaving brings the door back to ajar, not shut: the machine still waits for clothes.
    world.StepSeconds(0.7f);
    EXPECT_NEAR(DoorAngle(), 20.0f, kNear);
}

TEST_F(WashingMachineTest, ClothesHeldOverTheMachineSwingItsDoorWithoutAllocating) {
    Shower();
    const auto hover = [this](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            machine->OnDraggingOver(pieces[0]->interactable);
            world.Step();
        }
    };
    hover(120);  // warm-up: the tween pool grows to what the door needs
    // The scope takes its starting count when constructed, so it must come after the warm-up. It
    // counts allocations of the whole program, so the world's own steps have to be free of them
    // too.
    const testing_support::AllocationScope scope;
    hover(600);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(WashingMachineTest, EachPieceFillsTheDrumAndTheLastShutsTheDoorAndSlidesTheDrawerOut) {
    Shower();
    world.StepSeconds(0.5f);
    // Each piece raises the drum's content by 0.166: -0.114 + 0.166 = 0.052, and 0.052 + 0.166 =
    // 0.218.
    const float levels[3] = {-0.114f, 0.052f, 0.218f};
    for (int i = 0; i < 3; ++i) {
        Interactable* it = pieces[i]->interactable;
        ASSERT_TRUE(Drop(it));
        // Read before any step, while the 0.1 s clip sounds. The 0.25 s wait below lets it run
        // out, so the next piece's check needs a new play.
        EXPECT_TRUE(Played(&successClip));
        world.StepSeconds(0.25f);
        EXPECT_TRUE(machine->WashingMachineContent->activeSelf());
        EXPECT_NEAR(ContentY(), levels[i], 1e-3f) << "piece " << i;
        EXPECT_FALSE(it->gameObject()->activeSelf()) << "a loaded piece vanishes";
        EXPECT_TRUE(pieces[i]->IsInsideWashingMachine);
        EXPECT_EQ(machine->State, i < 2 ? WashingMachineState::WAITING_CLOTHES : WashingMachineState::WAITING_DETERGENT);
    }
    // Now 0.25 s after the last drop. The drawer must be heard by 0.55 s, and at 1.45 s door,
    // drawer and bottle are all at rest.
    EXPECT_FALSE(Played(&drawerClip)) << "the drawer waits for the door";
    world.StepSeconds(0.3f);
    EXPECT_TRUE(Played(&drawerClip));
    world.StepSeconds(0.9f);
    EXPECT_NEAR(DoorAngle(), 0.0f, kNear);
    EXPECT_NEAR(DrawerZ(), WashingMachine::kDrawerOutZ, kNear);
    EXPECT_NEAR(machine->DetergentView->localPosition().y, 0.0f, kNear) << "the bottle's hop has landed";
}

TEST_F(WashingMachineTest, DropsOfTheWrongThingOrAtTheWrongTimeAreRefused) {
    EXPECT_FALSE(Drop(pieces[0]->interactable)) << "clothes while the machine is idle";
    Shower();
    EXPECT_FALSE(Drop(detergent)) << "detergent while it waits for clothes";
    // Type and state are both right at this point, so the refusal has to come from the piece not
    // belonging to the machine.
    EXPECT_FALSE(Drop(stranger)) << "clothes that are not the machine's";
    for (BathroomClothes* piece : pieces) ASSERT_TRUE(Drop(piece->interactable));
    // Shown again as a new shower would do, so the refusal is down to the machine's state and not
    // to the piece being hidden inside it.
    pieces[0]->Show(0.0f);
    EXPECT_FALSE(Drop(pieces[0]->interactable)) << "clothes while it waits for detergent";
    EXPECT_EQ(machine->State, WashingMachineState::WAITING_DETERGENT);
}

TEST_F(WashingMachineTest, TheDetergentPoursThenTheDrumSpinsTwoSecondsAndTheMachineIsIdleAgain) {
    LoadAll();
    // The drawer is out by 1.45 s after the last drop, so the detergent arrives at a settled
    // machine.
    world.StepSeconds(1.5f);
    ASSERT_TRUE(Drop(detergent));
    EXPECT_TRUE(detergent->GetBusy());
    EXPECT_TRUE(detergent->Rigidbody->isKinematic());

    world.StepSeconds(0.6f);
    EXPECT_TRUE(machine->DetergentParticles->activeSelf()) << "pouring";
    // During the pour it is the bottle's View that is at the pouring point; afterwards the
    // bottle's own transform is checked at its resting place.
    EXPECT_NEAR(glm::distance(detergent->View->transform()->position(), kPouring), 0.0f, kNear);
    EXPECT_EQ(machine->State, WashingMachineState::WAITING_DETERGENT);

    world.StepSeconds(1.0f);  // 1.6 s: the bottle is back upright and the drawer shut
    EXPECT_FALSE(machine->DetergentParticles->activeSelf());
    EXPECT_FALSE(detergent->GetBusy());
    EXPECT_FALSE(detergent->Rigidbody->isKinematic());
    EXPECT_FALSE(detergent->Rigidbody->useGravity()) << "it stays where it was put";
    EXPECT_NEAR(glm::distance(detergent->transform()->position(), kBottleRest), 0.0f, kNear);
    EXPECT_NEAR(DrawerZ(), WashingMachine::kDrawerShutZ, kNear);
    EXPECT_EQ(machine->State, WashingMachineState::WORKING);
    EXPECT_TRUE(Played(&spinClip));

    // The state was still WAITING_DETERGENT at 0.6 s, so a two-second spin cannot end before 2.6
    // s, which is now.
    world.StepSeconds(1.0f);
    EXPECT_EQ(machine->State, WashingMachineState::WORKING);
    // WORKING had begun by 1.6 s, so two seconds of spin are over by 3.6 s; this looks at 3.7 s,
    // with the 1 s end clip still sounding.
    world.StepSeconds(1.1f);
    EXPECT_EQ(machine->State, WashingMachineState::CLOSED);
    EXPECT_TRUE(Played(&endClip));
    // The full position is compared, not just the height, so an offset left by the spin on any
    // axis fails.
    const Vector3 rest = machine->WashingMachineContent->transform()->localPosition();
    EXPECT_NEAR(glm::distance(rest, Vector3(0.0f, WashingMachine::kContentEmptyY, WashingMachine::kContentDepthZ)), 0.0f, 1e-4f);
    EXPECT_FALSE(Drop(detergent)) << "an idle machine takes no detergent";
}

TEST_F(WashingMachineTest, TheNextShowerStartsANewWashWithTheSamePieces) {
    LoadAll();
    world.StepSeconds(1.5f);
    ASSERT_TRUE(Drop(detergent));
    // Longer than the 3.7 s after which the test above finds the machine CLOSED.
    world.StepSeconds(4.0f);
    ASSERT_EQ(machine->State, WashingMachineState::CLOSED);

    Shower();
    world.StepSeconds(0.5f);
    EXPECT_EQ(machine->State, WashingMachineState::WAITING_CLOTHES);
    ASSERT_TRUE(Drop(pieces[0]->interactable));
    world.StepSeconds(0.25f);
    // A count carried over from the first wash would put this piece above the old third level of
    // 0.218 instead of at the first one.
    EXPECT_NEAR(ContentY(), -0.114f, 1e-3f) << "the count starts again";
}

}  // namespace
}  // namespace rooms_test
