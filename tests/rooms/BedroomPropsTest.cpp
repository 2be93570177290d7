// The bedrooms' touch toys: curtains drawn within their bounds and the sunbeam they dim by day,
// the tap lamp (with and without a shade, and after the night switch lit it), the two alarm
// clocks and their busy time, and the wardrobe's garments, touchable only while it is open.
#include <cmath>
#include <string>
#include <vector>

#include "characters/Clothes.h"
#include "content/house/Draggables.h"
#include "core/Door.h"
#include "interaction/Interactable.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/AlarmClock.h"
#include "rooms/AmbientLight.h"
#include "rooms/BedroomAlarm_Animate.h"
#include "rooms/ClosetDoor.h"
#include "rooms/Curtains.h"
#include "rooms/CurtainsTouchDetector.h"
#include "rooms/ToggleLights.h"
#include "rooms/WardrobeDoors.h"
#include "support/GameFixture.h"

namespace rooms_test {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// The fixture for the bedroom toys. Each test builds its own props in the world, drives them by a
// simulated finger or by calling their handlers directly, then steps time forward and checks
// scales, angles, sounds and the tap star count. Props get a step after they are wired and before
// they are used.
class BedroomPropsTest : public testing_support::GameFixture {
protected:
    // Each clip goes into a different sound slot in SetUp, so a check with Played tells which
    // action was heard. The lamp's click is checked through the OnDrag slot, not through the one
    // for taps.
    platform::AudioClip tapClip = testing_support::TestClip("tap", 5.0f);
    platform::AudioClip ringClip = testing_support::TestClip("ring", 5.0f);
    platform::AudioClip clickClip = testing_support::TestClip("click", 5.0f);

    void SetUp() override {
        // The base set-up has to come first, because the lines below already use the sounds and
        // the world.
        GameFixture::SetUp();
        sounds->OnTapSound = &tapClip;
        sounds->OnTapAlarmClock = &ringClip;
        sounds->OnDrag = &clickClip;
        // Tap stars from a pool of two.
        GameObject* fx = world.Create("Effects");
        // Kept in a member because the tests read numTap from it: a tap that a toy ignores must
        // leave that count unchanged.
        effects = fx->AddComponent<EffectsController>();
        effects->TapParticles = world.Create("TapParticles", fx->transform());
        for (int i = 0; i < 2; ++i) world.Create("Tap" + std::to_string(i), effects->TapParticles->transform())->AddComponent<platform::ParticleSystem>();
        world.Step();
    }

    // The lamps' state is shared by the whole program: the next test starts by day.
    void TearDown() override {
        AmbientLight::LightIsTurnedOn = false;
        GameFixture::TearDown();
    }

    // Plain pointers to what MakeWindow built. The struct frees nothing, so it can be copied and
    // returned by value.
    struct Window {
        AmbientLight* light = nullptr;
        Curtains* curtains = nullptr;
        platform::ParticleSystem* beam = nullptr;
        GameObject* leftTouch = nullptr;
    };

    // Builds one window whose two curtain views can be scaled apart. Only the left side gets a
    // touch area and a detector, so a finger can draw just that one here; tests move the right
    // curtain through its handler or by setting its scale.
    Window MakeWindow() {
        Window w;
        w.light = world.Create("AmbientLight")->AddComponent<AmbientLight>();
        GameObject* go = world.Create("Curtains");
        go->transform()->SetPosition({9.5f, 1.5f, 1.0f});
        w.curtains = go->AddComponent<Curtains>();
        w.curtains->ambientLight = w.light;
        w.curtains->LeftCurtainView = world.Create("Left", go->transform())->transform();
        w.curtains->RightCurtainView = world.Create("Right", go->transform())->transform();
        w.beam = world.Create("Sunbeam", go->transform())->AddComponent<platform::ParticleSystem>();
        w.curtains->Sunbeam = w.beam;
        // The link is needed both ways: the curtains point at the light, and the light keeps this
        // list to reach the sunbeam when the time of day changes. Without this entry UpdateLight
        // would have no curtains to update.
        w.light->curtains.push_back(w.curtains);
        w.leftTouch = world.Create("LeftTouch", go->transform());
        w.leftTouch->AddComponent<platform::BoxTouchArea>()->size = Vector2(1.0f, 1.5f);
        auto* detector = w.leftTouch->AddComponent<CurtainsTouchDetector>();
        detector->curtains = w.curtains;
        detector->isLeftSide = true;
        world.Step();
        return w;
    }

    // Turns an object's world position into a screen point, so a simulated finger has to find the
    // toy by its place, through the touch areas, rather than by a direct call.
    Vector2 ScreenOf(const GameObject* go) const { return world.ScreenPointOf(go->transform()->position()); }
    // Press and release each get a frame of their own, so the input sees the finger down in one
    // step and up in the next. Checks after a Tap therefore run two steps after the press, while
    // any animation it began is still young.
    void Tap(const GameObject* go) {
        const Vector2 at = ScreenOf(go);
        world.Press(at);
        world.Step();
        world.Release();
        world.Step();
    }

    EffectsController* effects = nullptr;
};

TEST_F(BedroomPropsTest, ACurtainIsDrawnByHalfTheFingersTravelAndStaysBetweenOpenAndClosed) {
    Window w = MakeWindow();
    EXPECT_FLOAT_EQ(w.curtains->LeftCurtainView->localScale().x, 0.2f) << "open when the game starts";
    w.curtains->OnLeftCurtainTouchDown(0.4f);
    EXPECT_FLOAT_EQ(w.curtains->LeftCurtainView->localScale().x, 0.4f);
    w.curtains->OnRightCurtainTouchDown(-0.4f);
    EXPECT_FLOAT_EQ(w.curtains->RightCurtainView->localScale().x, 0.4f) << "moving left closes the right one";
    w.curtains->OnLeftCurtainTouchDown(10.0f);
    w.curtains->OnRightCurtainTouchDown(10.0f);
    EXPECT_FLOAT_EQ(w.curtains->LeftCurtainView->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(w.curtains->RightCurtainView->localScale().x, 0.2f);
    EXPECT_FLOAT_EQ(w.curtains->LeftCurtainView->localScale().y, 1.0f) << "only X is drawn";

    // A finger dragged right over the left curtain closes it.
    w.curtains->OnLeftCurtainTouchDown(-10.0f);
    // The call above has taken the left curtain back to 0.2, so the growth checked below can come
    // only from the finger.
    const Vector2 at = ScreenOf(w.leftTouch);
    world.DragFinger(at, at + Vector2(400.0f, 0.0f), 10);
    // 0.6 is half way between open and closed. The check is a loose one because the world distance
    // covered by 400 screen units depends on the camera.
    EXPECT_GT(w.curtains->LeftCurtainView->localScale().x, 0.6f);
}

TEST_F(BedroomPropsTest, TheSunbeamFadesAsEitherCurtainClosesByDayAndIsGoneAtNight) {
    struct Case {
        float left, right, dayTime, alpha;
    };
    // The expected alphas follow 0.098 * (1 - mean closedness) * (1 - dayTime), where closedness
    // is (scale - 0.2) / 0.8. For 0.6 and 0.2 by day the closedness is 0.5 and 0, the mean 0.25,
    // and 0.098 * 0.75 = 0.0735. At dayTime 1 the last factor is zero whatever the curtains do.
    const Case cases[] = {
        {0.2f, 0.2f, 0.0f, 0.098f}, {0.6f, 0.2f, 0.0f, 0.0735f}, {0.2f, 1.0f, 0.0f, 0.049f},
        {1.0f, 1.0f, 0.0f, 0.0f},   {0.2f, 0.2f, 0.5f, 0.049f},  {0.2f, 0.2f, 1.0f, 0.0f},
        {0.6f, 0.2f, 1.0f, 0.0f},
    };
    // One window serves all the cases, since each case sets both scales and the time anew and so
    // takes nothing over from the one before.
    Window w = MakeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " at " << c.dayTime);
        // The scales are set on the views directly and no frame is stepped in this loop, so the
        // alpha read below is the one UpdateLight leaves behind.
        w.curtains->LeftCurtainView->SetLocalScale({c.left, 1.0f, 1.0f});
        w.curtains->RightCurtainView->SetLocalScale({c.right, 1.0f, 1.0f});
        w.light->UpdateLight(c.dayTime);  // the time of day updates every curtain's sunbeam
        EXPECT_NEAR(w.beam->startColor.a, c.alpha, 1e-4f);
    }
}

TEST_F(BedroomPropsTest, ALampWithoutAShadeSquashesOnEveryTapAndShowsStarsOnlyWhenItComesOn) {
    GameObject* lamp = world.Create("Lamp");
    lamp->transform()->SetPosition({9.5f, 1.2f, 1.0f});
    GameObject* light = world.Create("LampLight", lamp->transform());
    // The lamp starts dark so that the first tap is a switch-on, the only direction in which stars
    // are expected.
    light->SetActive(false);
    GameObject* touch = world.Create("LampTouch", lamp->transform());
    touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(0.6f, 0.6f);
    auto* toggle = touch->AddComponent<ToggleLights>();
    toggle->LightObject = light;
    // The view is the lamp itself and LightScreen is left unset, so the squash has to show in the
    // lamp's own scale.
    toggle->LightView = lamp->transform();
    world.Step();

    Tap(touch);
    EXPECT_TRUE(toggle->isActive);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(effects->numTap, 1) << "stars when it comes on";
    EXPECT_TRUE(Played(&clickClip));
    // The spring can carry the scale to either side of 1, so the check takes the distance from 1
    // and not a direction.
    EXPECT_GT(std::abs(lamp->transform()->localScale().y - 1.0f), 0.01f) << "squashed, springing back";
    world.StepSeconds(0.6f);
    EXPECT_NEAR(lamp->transform()->localScale().y, 1.0f, 1e-3f);

    Tap(touch);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(effects->numTap, 1) << "no stars when it goes off";
    EXPECT_GT(std::abs(lamp->transform()->localScale().y - 1.0f), 0.01f) << "it squashes off as well as on";

    // The night switch lit it since: the next tap puts it out.
    world.StepSeconds(0.6f);
    // This changes the light behind the toggle's back, whose isActive is still false from the last
    // tap. A toggle that merely flipped its own flag would now switch on and leave the light
    // burning; to pass, it must go by the light's real state.
    light->SetActive(true);
    Tap(touch);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(toggle->isActive);
}

TEST_F(BedroomPropsTest, AShadedLampWobblesItsShadeBackToRest) {
    GameObject* lamp = world.Create("Lamp");
    lamp->transform()->SetPosition({9.5f, 1.2f, 1.0f});
    GameObject* shade = world.Create("Shade", lamp->transform());
    auto* toggle = lamp->AddComponent<ToggleLights>();
    toggle->LightObject = world.Create("Light", lamp->transform());
    toggle->LightScreen = shade;
    toggle->LightView = lamp->transform();
    world.Step();
    platform::PointerEventData data;
    // This lamp has no touch area, so the click goes straight to the handler.
    toggle->OnPointerClick(data);
    world.StepSeconds(1.0f);
    // The shade's rest pose is a slight tilt, 2 degrees about X and 5 about Z, and not zero.
    const Vector3 rest = shade->transform()->localEulerAngles();
    EXPECT_NEAR(rest.x, 2.0f, 0.05f);
    EXPECT_NEAR(rest.z, 5.0f, 0.05f);
    EXPECT_FLOAT_EQ(lamp->transform()->localScale().x, 1.0f) << "with a shade the lamp itself keeps its size";
}

// The clicks and checks fall at 0 s, 0.2 s (top of the jump), 1.6 s (still busy) and 1.75 s (free
// again), so the end of the busy time is caught between the last two.
TEST_F(BedroomPropsTest, TheJumpingClockIgnoresTapsForOnePointSevenSecondsAndLandsWhereItStood) {
    GameObject* clock = world.Create("Clock");
    clock->transform()->SetPosition({9.5f, 1.0f, 1.0f});
    GameObject* view = world.Create("ClockView", clock->transform());
    auto* alarm = clock->AddComponent<BedroomAlarm_Animate>();
    // The view is a child, so the jump shows in its local position, measured from where the clock
    // itself stands.
    alarm->AlarmView = view->transform();
    world.Step();
    platform::PointerEventData data;
    alarm->OnPointerClick(data);
    EXPECT_TRUE(alarm->isBusy);
    EXPECT_TRUE(Played(&ringClip));
    EXPECT_EQ(effects->numTap, 1);
    world.StepSeconds(0.2f);
    EXPECT_NEAR(view->transform()->localPosition().y, 0.3f, 0.01f);
    world.StepSeconds(1.4f);
    alarm->OnPointerClick(data);
    EXPECT_EQ(effects->numTap, 1) << "a tap at 1.6 s does nothing";
    world.StepSeconds(0.15f);
    EXPECT_FALSE(alarm->isBusy);
    EXPECT_NEAR(view->transform()->localPosition().y, 0.0f, 1e-3f);
    const float roll = view->transform()->localEulerAngles().z;
    // Euler angles read from 0 to 360, so a tiny negative roll such as -0.005 comes back as
    // 359.995. Folding the upper half down lets it count as close to zero.
    EXPECT_NEAR(roll > 180.0f ? roll - 360.0f : roll, 0.0f, 0.01f) << "it ends upright";
    alarm->OnPointerClick(data);
    EXPECT_TRUE(alarm->isBusy);
}

// The tap sound and the ring state come at once, the ring sound after 0.2 s, and the clock is busy
// for 2.2 s in all. The checks at 0.25 s, 2.05 s and 2.25 s stand on either side of these limits.
TEST_F(BedroomPropsTest, TheRingingClockPlaysItsStateRingsAfterAFifthOfASecondAndRestsTwoSeconds) {
    GameObject* clock = world.Create("Clock");
    auto* animator = clock->AddComponent<platform::Animator>();
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->length = 1.0f;
    animator->AddState("Idle", clip);
    animator->AddState(AlarmClock::kRingState, clip);
    auto* alarm = clock->AddComponent<AlarmClock>();
    alarm->animator = animator;
    world.Step();
    platform::PointerEventData data;
    alarm->OnPointerClick(data);
    // The state's name is written out here instead of using kRingState, so changing the constant
    // makes this check fail.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Alarm Clock"));
    EXPECT_TRUE(Played(&tapClip));
    EXPECT_FALSE(Played(&ringClip));
    world.StepSeconds(0.25f);
    EXPECT_TRUE(Played(&ringClip));
    world.StepSeconds(1.8f);
    EXPECT_TRUE(alarm->isBusy);
    alarm->OnPointerClick(data);
    EXPECT_EQ(effects->numTap, 1);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(alarm->isBusy);
}

TEST_F(BedroomPropsTest, WardrobeGarmentsAreTouchableExactlyWhileItsDoorsAreOpen) {
    GameObject* holder = world.Create("Room");
    // Everything is wired under an inactive holder that is switched on at the end, so no component
    // comes alive before its links and its list of clothes are filled in.
    holder->SetActive(false);
    content::RoomParts room;
    room.interactables = holder->transform();
    std::vector<Clothes*> clothes;
    for (int i = 0; i < 2; ++i) {
        Interactable* it = content::MakeDraggable(room, {.name = "Garment" + std::to_string(i)}, {9.0f + i, 0.0f, 1.0f});
        clothes.push_back(it->gameObject()->AddComponent<Clothes>());
    }
    GameObject* wardrobe = world.Create("Wardrobe", holder->transform());
    GameObject* leftLeaf = world.Create("LeftLeaf", wardrobe->transform());
    GameObject* rightLeaf = world.Create("RightLeaf", wardrobe->transform());
    GameObject* tap = world.Create("WardrobeTap", wardrobe->transform());
    tap->AddComponent<platform::BoxTouchArea>()->size = Vector2(1.0f, 1.0f);
    // The Door sits on the same object as WardrobeDoors, whose door field is left unset: the
    // component has to find it there.
    tap->AddComponent<Door>();
    GameObject* other = world.Create("OtherTap", wardrobe->transform());
    auto* doors = tap->AddComponent<WardrobeDoors>();
    doors->LeftDoorTransform = leftLeaf->transform();
    doors->RightDoorTransform = rightLeaf->transform();
    doors->OtherDoorColliderTransform = other->transform();
    // Where the other leaf's touch object goes while the wardrobe is open: x = 1 at half width.
    // Closing must bring it back to x = 0.
    doors->ColliderPositionOpen = {1.0f, 0.0f, 0.0f};
    doors->ColliderScaleOpen = {0.5f, 1.0f, 1.0f};
    doors->wardrobeClothes = clothes;
    GameObject* closet = world.Create("Closet", holder->transform());
    closet->AddComponent<Door>();
    Interactable* drawerShirt = content::MakeDraggable(room, {.name = "DrawerShirt"}, {12.0f, 0.0f, 1.0f});
    auto* drawer = closet->AddComponent<ClosetDoor>();
    drawer->closetClothes = {drawerShirt->gameObject()->AddComponent<Clothes>()};
    holder->SetActive(true);
    world.Step();

    // Counts instead of answering yes or no, so a wardrobe that frees only some of its garments
    // shows up as a wrong number.
    const auto touchable = [](const std::vector<Clothes*>& list) {
        int n = 0;
        for (Clothes* c : list) n += c->GetComponent<Interactable>()->TouchCollider->enabled() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(doors->door, tap->GetComponent<Door>()) << "it finds its own door";
    EXPECT_EQ(touchable(clothes), 0);
    EXPECT_EQ(touchable(drawer->closetClothes), 0);

    doors->door->TapOnDoor();
    EXPECT_EQ(touchable(clothes), 2) << "at once, while the doors still swing";
    EXPECT_EQ(other->transform()->localPosition().x, 1.0f);
    EXPECT_EQ(other->transform()->localScale().x, 0.5f);
    world.StepSeconds(0.5f);
    // Read from 0 to 360, these are turns of -90 and -95 degrees: the two leaves stop five degrees
    // apart.
    EXPECT_NEAR(leftLeaf->transform()->localEulerAngles().y, 270.0f, 0.1f);
    EXPECT_NEAR(rightLeaf->transform()->localEulerAngles().y, 265.0f, 0.1f);
    doors->door->TapOnDoor();
    EXPECT_EQ(touchable(clothes), 0);
    EXPECT_EQ(other->transform()->localPosition().x, 0.0f);
    world.StepSeconds(0.4f);
    EXPECT_NEAR(leftLeaf->transform()->localEulerAngles().y, 0.0f, 0.1f);

    // The drawer has a Door of its own, and its shirt follows that one, not the wardrobe's.
    closet->GetComponent<Door>()->TapOnDoor();
    EXPECT_EQ(touchable(drawer->closetClothes), 1);
}

}  // namespace
}  // namespace rooms_test
