// The time of day: what UpdateLight sets, the lamps' messages at the threshold, the lamps'
// switch, and the slider's knob, tap area and folding.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/MessageKit.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/CircleTouchArea.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "rooms/AmbientLight.h"
#include "rooms/AmbientLightReaction.h"
#include "rooms/AmbientLightSelection.h"
#include "support/TestWorld.h"

namespace rooms_test {

using platform::AnimationCurve;
using platform::Color;
using platform::Vector3;

// Counts the lamps' two messages.
struct MessageCounter {
    int on = 0;
    int off = 0;
    void On() { ++on; }
    void Off() { ++off; }
};

// The message table and LightIsTurnedOn are static and outlive a test, so this fixture resets both
// before and after each one. SetUp adds the light without stepping the world, so its start-up
// night is applied at a test's first Step, and a test that never steps sees just its own
// UpdateLight calls.
class AmbientLightTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        // Clearing comes before the two AddObserver calls, since the other order would drop the
        // counter's own observers.
        KivvoKit::MessageKit<>::ClearMessageTable();
        AmbientLight::LightIsTurnedOn = false;
        KivvoKit::MessageKit<>::AddObserver(AmbientLight::AmbientLightTurnOnMessage,
                                            platform::Delegate<>::Member<&MessageCounter::On>(&counter));
        KivvoKit::MessageKit<>::AddObserver(AmbientLight::AmbientLightTurnOffMessage,
                                            platform::Delegate<>::Member<&MessageCounter::Off>(&counter));
        light = world.Create("AmbientLight")->AddComponent<AmbientLight>();
        // Straight lines from day (0) to night (1) let the expected values be worked out by hand.
        // At time t the ambient red is 1 - t and its blue 1 - t/2, the rotation is 0.5 * (1 - t),
        // the sun's intensity 1 - 0.8t and the glow 0.5t.
        light->ambientColor = platform::Gradient::Between(Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.0f, 0.0f, 0.5f, 1.0f));
        light->lightRotation = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.0f);
        light->lightIntensity = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
        light->glowIntensity = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
        light->hourToTurnOnLights = 0.5f;
    }

    void TearDown() override {
        // The observers hold the address of counter, a member that dies with the fixture, so they
        // must leave the table before the next test can post.
        KivvoKit::MessageKit<>::ClearMessageTable();
        AmbientLight::LightIsTurnedOn = false;
    }

    MessageCounter counter;
    AmbientLight* light = nullptr;
};

TEST_F(AmbientLightTest, ATimeOfDaySetsTheAmbientTheSunTheGlowAndTheSunbeams) {
    platform::GameObject* sunObject = world.Create("Sun");
    auto* sun = sunObject->AddComponent<platform::Light>();
    auto* glowLight = world.Create("GlowLight")->AddComponent<platform::Light>();
    platform::GameObject* glow = world.Create("Glow");
    auto* glowRenderer = glow->AddComponent<platform::MeshRenderer>();
    glowRenderer->mesh = platform::ProceduralMesh::Quad();
    // The main colour and the tint differ on purpose: the red of 0.9 checked below can come from
    // the tint but not from this 0.2.
    glowRenderer->sharedMaterial = std::make_shared<platform::Material>(Color(0.2f, 0.3f, 0.4f, 1.0f));
    glowRenderer->sharedMaterial->tintColor = Color(0.9f, 0.8f, 0.7f, 1.0f);
    auto* beams = world.Create("Beams")->AddComponent<platform::ParticleSystem>();
    beams->startColor = Color(1.0f, 0.9f, 0.6f, 1.0f);
    light->directionalLight = sun;
    light->pointLight = glowLight;
    light->glow = glow;
    light->outdoorSunbeams = {beams};
    world.Step();  // starts: takes the glow's material and applies the night

    EXPECT_FLOAT_EQ(light->actualDayTime, 1.0f);
    light->UpdateLight(0.25f);
    const Color ambient = platform::RenderSettings::Of(world.engine()).ambientLight;
    // At 0.25 the gradient gives red 1 - 0.25 = 0.75 and blue 1 - 0.5 * 0.25 = 0.875.
    EXPECT_NEAR(ambient.r, 0.75f, 1e-4f);
    EXPECT_NEAR(ambient.b, 0.875f, 1e-4f);
    const Vector3 sunAngles = sunObject->transform()->eulerAngles();
    // The rotation curve is at 0.5 * 0.75 = 0.375, which becomes an elevation of 80 * 0.375 = 30
    // degrees. The heading is expected at 60 and has no curve of its own in this set-up.
    EXPECT_NEAR(sunAngles.x, 80.0f * 0.375f, 1e-3f);
    EXPECT_NEAR(sunAngles.y, 60.0f, 1e-3f);
    EXPECT_NEAR(sun->intensity, 0.8f, 1e-4f);
    // One curve drives both parts of the glow. At 0.25 it reads 0.125, which the point light takes
    // times 8, giving 1.0, while the tint's alpha takes it unscaled.
    EXPECT_NEAR(glowLight->intensity, 8.0f * 0.125f, 1e-4f);
    const Color tint = glowRenderer->sharedMaterial->tintColor;
    EXPECT_NEAR(tint.a, 0.125f, 1e-5f);
    EXPECT_NEAR(tint.r, 0.9f, 1e-5f);  // only the alpha follows the time
    // The sunbeams fade as the day goes: 0.11 * 0.75 = 0.0825 at this time.
    EXPECT_NEAR(beams->startColor.a, 0.11f * 0.75f, 1e-5f);
    EXPECT_NEAR(beams->startColor.g, 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(light->actualDayTime, 0.25f);
}

TEST_F(AmbientLightTest, TheLampsMessagesArePostedOncePerCrossingOfTheThreshold) {
    // Each row is a run of times fed to UpdateLight against the threshold 0.5. In the last row 0.9
    // switches the lamps on and 0.5 posts no "off", so the threshold itself counts as night. The
    // daytime row starts unlit, so even its first call posts nothing.
    struct Case {
        const char* what;
        std::vector<float> times;
        int on;
        int off;
        bool lit;
    };
    const Case cases[] = {
        {"day to night", {0.1f, 0.9f}, 1, 0, true},
        {"there and back", {0.1f, 0.9f, 0.2f}, 1, 1, false},
        {"to and fro at night", {0.6f, 0.9f, 0.7f, 1.0f}, 1, 0, true},
        {"to and fro by day", {0.0f, 0.4f, 0.1f, 0.3f}, 0, 0, false},
        {"exactly at the threshold", {0.9f, 0.5f}, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The observers are bound to this object's address, so the counts are zeroed in place and
        // the bindings stay good.
        counter = {};
        // The flag carries over between rows. If the first row left it true, the 0.1 that opens
        // the second row would post an extra "off" and the count would be 2 instead of 1.
        AmbientLight::LightIsTurnedOn = false;
        // Sun, point light, glow and sunbeams are unset in this test, so these calls also run
        // UpdateLight without its scene parts.
        for (float t : c.times) light->UpdateLight(t);
        EXPECT_EQ(counter.on, c.on);
        EXPECT_EQ(counter.off, c.off);
        EXPECT_EQ(AmbientLight::LightIsTurnedOn, c.lit);
    }
}

TEST_F(AmbientLightTest, ALampFollowsTheMessagesAndCatchesUpWhenEnabledAgain) {
    platform::GameObject* lamp = world.Create("Lamp");
    // The bulb is a child of the lamp, and activeSelf reads the bulb's own flag, so the checks
    // below are not disturbed when the lamp itself is switched off.
    platform::GameObject* bulb = world.Create("Bulb", lamp->transform());
    lamp->AddComponent<AmbientLightReaction>()->target = bulb;
    world.Step();  // the light's start-up night switches the lamps on
    EXPECT_TRUE(bulb->activeSelf());

    light->UpdateLight(0.0f);
    EXPECT_FALSE(bulb->activeSelf());

    // Switched off while the night falls, it lights at once when enabled, without a message.
    lamp->SetActive(false);
    light->UpdateLight(1.0f);
    // Taken after nightfall has posted its message, so an unchanged count after the lamp is
    // enabled shows that it learnt the state without a new post.
    const int posts = counter.on;
    lamp->SetActive(true);
    EXPECT_TRUE(bulb->activeSelf());
    EXPECT_EQ(counter.on, posts);

    // A destroyed lamp no longer listens.
    platform::Object::Destroy(lamp);
    // Destruction is completed by the step. The day comes first after it, because a night on top
    // of the night already set would cross no threshold and post nothing.
    world.Step();
    light->UpdateLight(0.0f);
    light->UpdateLight(1.0f);
    EXPECT_EQ(counter.on, posts + 1);
}

// The slider with its parts, like the house's, at the origin (no camera: the anchor stays put).
class SliderTest : public AmbientLightTest {
protected:
    void SetUp() override {
        AmbientLightTest::SetUp();
        platform::GameObject* root = world.Create("Slider");
        slider = root->AddComponent<AmbientLightSelection>();
        slider->ambientLight = light;
        slider->sliderGroup = world.Create("Bar", root->transform())->transform();
        slider->sliderKnobTransform = world.Create("Knob", slider->sliderGroup)->transform();
        // The knob has to sit at the day end before the step below, since the time of day follows
        // from its position.
        slider->sliderKnobTransform->SetLocalPosition(Vector3(AmbientLightSelection::minSlide, 0.0f, 0.0f));
        slider->sliderIcon = Sprite("Icon", root->transform());
        slider->sliderBackground = Sprite("Background", slider->sliderGroup);
        slider->sliderKnobWhite = Sprite("KnobWhite", slider->sliderKnobTransform);
        slider->sliderKnobColor = Sprite("KnobColor", slider->sliderKnobTransform);
        slider->knobColor = platform::Gradient::Between(Color(1.0f, 1.0f, 0.0f, 1.0f), Color(0.0f, 0.0f, 1.0f, 1.0f));
        slider->tapDetector = world.Create("Tap", root->transform());
        slider->knobDragDetector = world.Create("Drag", slider->sliderKnobTransform);
        // The parts are all wired by now. This step starts the light and the slider together, and
        // the slider's day is what remains.
        world.Step();
    }

    platform::MeshRenderer* Sprite(const std::string& name, platform::Transform* parent) {
        auto* r = world.Create(name, parent)->AddComponent<platform::MeshRenderer>();
        // Each sprite gets a material of its own, so fading one part cannot change the alpha of
        // another.
        r->sharedMaterial = std::make_shared<platform::Material>();
        return r;
    }

    // The position is relative to the bar, so the bar's sideways move when folding does not show
    // in it.
    float KnobX() const { return slider->sliderKnobTransform->localPosition().x; }

    AmbientLightSelection* slider = nullptr;
};

TEST_F(SliderTest, ItStartsFoldedInTheDayWithOnlyItsTapAreaLive) {
    EXPECT_TRUE(slider->isCollapsed);
    EXPECT_FLOAT_EQ(light->actualDayTime, 0.0f);  // the slider's day holds over the light's night
    EXPECT_FALSE(AmbientLight::LightIsTurnedOn);
    // Folded, the bar rests 0.7 to the side of its open place at 0.
    EXPECT_NEAR(slider->sliderGroup->localPosition().x, 0.7f, 1e-5f);
    EXPECT_FLOAT_EQ(slider->sliderBackground->material().color.a, 0.0f);
    EXPECT_FLOAT_EQ(slider->sliderKnobColor->material().color.a, 0.0f);
    EXPECT_TRUE(slider->tapDetector->activeSelf());
    EXPECT_FALSE(slider->knobDragDetector->activeSelf());
}

TEST_F(SliderTest, ATapOpensItAndItFoldsThreeSecondsLaterGivingBackTheTapAreaLast) {
    slider->OnTap();
    EXPECT_FALSE(slider->isCollapsed);
    EXPECT_FALSE(slider->tapDetector->activeSelf());
    EXPECT_TRUE(slider->knobDragDetector->activeSelf());
    world.StepSeconds(1.0f);
    EXPECT_NEAR(slider->sliderGroup->localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(slider->sliderBackground->material().color.a, 1.0f, 1e-4f);

    // A second tap while open changes nothing (its area is off anyway).
    slider->OnTap();
    // This makes 3.1 s since the first tap. Had the second tap restarted the countdown, only 2.1 s
    // of it would have run and the slider would still be open.
    world.StepSeconds(2.1f);
    EXPECT_TRUE(slider->isCollapsed);
    EXPECT_FALSE(slider->tapDetector->activeSelf());  // until the icon is back
    world.StepSeconds(0.5f);
    EXPECT_TRUE(slider->tapDetector->activeSelf());
    EXPECT_FALSE(slider->knobDragDetector->activeSelf());
    EXPECT_NEAR(slider->sliderGroup->localPosition().x, 0.7f, 1e-4f);
}

TEST_F(SliderTest, TheKnobMovesHalfTheFingerStaysInItsRangeAndMapsOntoTheTimeOfDay) {
    slider->OnTap();
    const MessageCounter atStart = counter;  // the start-up night and day
    platform::PointerEventData finger;
    // Without a camera the finger's world X reads 0; drive the knob's steps by hand instead.
    slider->OnTouchStart(finger);
    // The finger's movement is its world X minus delta, here 0 - (-0.2) = 0.2, and the knob takes
    // half, 0.1. It ends at -0.65, so it came from -0.75, and 0.1 of travel for 0.2 of the day
    // means a range 0.5 long.
    slider->delta = -0.2f;  // the finger was 0.2 to the left: it moved +0.2
    slider->OnTouch(finger);
    EXPECT_NEAR(KnobX(), -0.65f, 1e-5f);
    EXPECT_NEAR(light->actualDayTime, 0.2f, 1e-5f);
    EXPECT_NEAR(slider->sliderKnobColor->material().color.b, 0.2f, 1e-5f);

    // Half of 10 is 5, far past the range, so the knob stops at maxSlide and the time at 1.
    slider->delta = -10.0f;  // far to the right
    slider->OnTouch(finger);
    EXPECT_FLOAT_EQ(KnobX(), AmbientLightSelection::maxSlide);
    EXPECT_NEAR(light->actualDayTime, 1.0f, 1e-5f);
    EXPECT_TRUE(AmbientLight::LightIsTurnedOn);
    slider->delta = 10.0f;  // far to the left
    slider->OnTouch(finger);
    EXPECT_FLOAT_EQ(KnobX(), AmbientLightSelection::minSlide);
    // The step to 0.2 stayed below the threshold of 0.5, so the two long drags account for one
    // message each.
    EXPECT_EQ(counter.on, atStart.on + 1);
    EXPECT_EQ(counter.off, atStart.off + 1);

    // The countdown waits for the finger: open 5 s while dragging, folded 3 s after it lifts.
    world.StepSeconds(5.0f);
    EXPECT_FALSE(slider->isCollapsed);
    slider->OnTouchEnd(finger);
    // 2.9 s and then 0.2 s bracket the three-second countdown, which starts when the finger lifts.
    world.StepSeconds(2.9f);
    EXPECT_FALSE(slider->isCollapsed);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(slider->isCollapsed);
}

TEST_F(SliderTest, HidingPutsItOffScreenAtOnceAndShowingSlidesItBack) {
    slider->Hide();
    // Read without a step in between, so hiding has to be immediate. It moves the slider's root,
    // while folding moves the bar inside it.
    EXPECT_FLOAT_EQ(slider->transform()->localPosition().x, 1.0f);
    slider->Show();
    world.StepSeconds(0.6f);
    EXPECT_NEAR(slider->transform()->localPosition().x, 0.0f, 1e-4f);
}

}  // namespace rooms_test
