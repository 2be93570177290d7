// Bedtime in the real house, played with a finger where a child would: the son with a cuddly
// toy in each hand laid in the blue bed, the blanket pulled up to send him to sleep and down
// to wake him, dragged out again; the bedroom curtains drawn over their sunbeams by day and
// night, the tap lamps, and the wardrobe's garments behind its leaves.
#include <string>

#include "HouseFixture.h"
#include "characters/CaptureCharacter.h"
#include "characters/Character.h"
#include "characters/Clothes.h"
#include "core/Door.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "rooms/AmbientLight.h"
#include "rooms/BedPlush.h"
#include "rooms/Cradle.h"
#include "rooms/Curtains.h"
#include "rooms/KidsBed.h"

namespace {

using namespace house_testing;
using platform::Transform;
using platform::Vector2;

constexpr int kParents = 3;
constexpr int kChildren = 4;

class BedtimeTest : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        GameManager::instance()->SetGameState(GameState::Playing);
    }

    // The lamps' state is shared by the whole program: the next test starts by day.
    void TearDown() override {
        AmbientLight::LightIsTurnedOn = false;
        HouseFixture::TearDown();
    }

    Transform* In(int room, const std::string& path) {
        Transform* t = layout.rooms[static_cast<std::size_t>(room)]->RoomView->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    }

    Vector2 ScreenOf(Transform* t) { return world.ScreenPointOf(t->position()); }

    static BedPlush* PlushOf(Interactable* it) { return it->GetComponent<BedPlush>(); }
};

TEST_F(BedtimeTest, ASonHoldingTwoCuddlyToysLaidInTheBlueBedSleepsUnderTheBlanketAndWakesWhenItComesDown) {
    PlayIn(kChildren);
    world.StepSeconds(1.0f);
    KidsBed* blue = In(kChildren, "BlueBed/BlueBedSleeper")->GetComponent<KidsBed>();
    KidsBed* pink = In(kChildren, "PinkBed/PinkBedSleeper")->GetComponent<KidsBed>();
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(pink, nullptr);
    Interactable* littleTeddy = Thing("LittleTeddy");
    EXPECT_EQ(blue->plushInBedLeftHand, littleTeddy) << "the little teddy starts in the blue bed";
    Interactable* bunny = Thing("Bunny");
    EXPECT_EQ(pink->plushInBedRightHand, bunny);

    // A finger takes the bunny out of the empty pink bed: the blanket's touch does not hide it.
    const Vector2 onBunny = world.ScreenPointOf(bunny->TouchCollider->worldCenter());
    world.DragFinger(onBunny, onBunny + Vector2(-150.0f, -200.0f), 12);
    EXPECT_FALSE(PlushOf(bunny)->isInBed);
    EXPECT_EQ(pink->plushInBedRightHand, nullptr);

    Character* son = Member("Son");
    Interactable* teddy = Thing("Teddy");
    Interactable* elephant = Thing("Elephant");
    son->OnDragInteractable(teddy, CharacterBodyPart::LEFTARM);
    son->OnDragInteractable(elephant, CharacterBodyPart::RIGHTARM);
    world.Step();
    ASSERT_EQ(son->LeftHandInteractable, teddy->InteractableWearable);
    CaptureCharacter* captor = blue->GetComponent<CaptureCharacter>();
    ASSERT_TRUE(captor->OnDragEndedOverThis(son->interactable));
    world.StepSeconds(0.5f);
    EXPECT_TRUE(son->isLying);
    EXPECT_EQ(blue->plushInBedLeftHand, teddy);
    EXPECT_EQ(blue->plushInBedRightHand, elephant);
    EXPECT_FALSE(PlushOf(littleTeddy)->isInBed) << "the toy lying there is pushed out";

    // One blanket gesture over both beds: up sends the sleeper to sleep, down wakes him.
    Transform* blanket = In(kChildren, "BlueBed/BlueBedDuvet");
    Transform* letters = In(kChildren, "BlueBed/BlueBedLetters");
    const Vector2 onBlanket = ScreenOf(In(kChildren, "KidsBedsBlanketTouch"));
    world.DragFinger(onBlanket, onBlanket + Vector2(0.0f, 300.0f), 12);
    EXPECT_FLOAT_EQ(blanket->localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(In(kChildren, "PinkBed/PinkBedDuvet")->localScale().z, 1.0f);
    EXPECT_TRUE(son->isSleeping);
    EXPECT_TRUE(letters->gameObject()->activeSelf());
    world.DragFinger(onBlanket, onBlanket + Vector2(0.0f, -300.0f), 12);
    EXPECT_FLOAT_EQ(blanket->localScale().z, 0.3f);
    EXPECT_FALSE(son->isSleeping);
    EXPECT_FALSE(letters->gameObject()->activeSelf());

    // Dragged out of bed from his pillow, he is up again and his toys can be taken.
    world.DragFinger(onBlanket, onBlanket + Vector2(0.0f, 300.0f), 12);
    ASSERT_TRUE(son->isSleeping);
    const Vector2 onPillow = ScreenOf(In(kChildren, "BlueBed/BlueBedSleeper/BlueBedSleeperTouch"));
    world.DragFinger(onPillow, onPillow + Vector2(250.0f, -250.0f), 15);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(son->isLying);
    EXPECT_FALSE(son->isSleeping);
    EXPECT_FALSE(son->IsCaptured);
    EXPECT_FALSE(letters->gameObject()->activeSelf());
    EXPECT_TRUE(teddy->TouchCollider->enabled());
}

TEST_F(BedtimeTest, BedroomCurtainsDimTheirSunbeamByDayAndLampsAndTheWardrobeAnswerTaps) {
    PlayIn(kParents);
    AmbientLight* light = layout.ambientLight;
    ASSERT_NE(light, nullptr);
    ASSERT_EQ(light->curtains.size(), 2u) << "both bedrooms' curtains follow the time of day";
    Curtains* curtains = In(kParents, "ParentsCurtains")->GetComponent<Curtains>();
    light->UpdateLight(0.0f);
    EXPECT_NEAR(curtains->Sunbeam->startColor.a, 0.098f, 1e-4f);

    const Vector2 onLeft = ScreenOf(In(kParents, "ParentsCurtains/ParentsCurtainsLeftTouch"));
    world.DragFinger(onLeft, onLeft + Vector2(500.0f, 0.0f), 12);
    EXPECT_FLOAT_EQ(curtains->LeftCurtainView->localScale().x, 1.0f);
    EXPECT_NEAR(curtains->Sunbeam->startColor.a, 0.049f, 1e-4f);
    light->UpdateLight(1.0f);
    EXPECT_FLOAT_EQ(curtains->Sunbeam->startColor.a, 0.0f);

    // At night the night switch lit the bedside lamp; a tap puts it out and another lights it.
    platform::GameObject* lamp = In(kParents, "BedsideLampLeft/BedsideLampLeftLight")->gameObject();
    ASSERT_TRUE(lamp->activeSelf());
    const Vector2 onLamp = ScreenOf(In(kParents, "BedsideLampLeft/BedsideLampLeftTouch"));
    for (bool lit : {false, true}) {
        world.Press(onLamp);
        world.Step();
        world.Release();
        world.Step();
        EXPECT_EQ(lamp->activeSelf(), lit);
    }

    // The wardrobe's garments wait behind its leaves: the right one opens to the right half.
    Interactable* onTheLeft = Thing("FatherGarment1");
    Interactable* onTheRight = Thing("FatherGarment5");
    ASSERT_NE(onTheLeft->GetComponent<Clothes>(), nullptr);
    EXPECT_FALSE(onTheLeft->TouchCollider->enabled());
    EXPECT_FALSE(onTheRight->TouchCollider->enabled());
    const Vector2 onDoor = ScreenOf(In(kParents, "Wardrobe/WardrobeDoorRight"));
    world.Press(onDoor);
    world.Step();
    world.Release();
    world.StepSeconds(0.6f);
    EXPECT_TRUE(In(kParents, "Wardrobe/WardrobeDoorRight")->GetComponent<Door>()->IsDoorOpen);
    EXPECT_TRUE(onTheRight->TouchCollider->enabled());
    EXPECT_FALSE(onTheLeft->TouchCollider->enabled());
}

}  // namespace
