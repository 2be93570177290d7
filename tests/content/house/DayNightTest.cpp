// Day and night in the real house: the slider in the top right corner opened by a tap and its
// knob dragged by a finger turns the house to night: the knob stays under the finger, the
// lamps light, the sky and windows across the road change, and back again.
#include <cmath>

#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "core/MessageKit.h"
#include "support/AllocCounter.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "rooms/AmbientLight.h"
#include "rooms/AmbientLightSelection.h"

namespace house_testing {

using platform::Vector2;

class DayNightTest : public HouseFixture {
protected:
    void SetUp() override {
        KivvoKit::MessageKit<>::ClearMessageTable();
        AmbientLight::LightIsTurnedOn = false;
        HouseFixture::SetUp();
        ShowRoom(1);
        slider = layout.dayNightSlider;
        ASSERT_NE(slider, nullptr);
    }
    void TearDown() override {
        KivvoKit::MessageKit<>::ClearMessageTable();
        AmbientLight::LightIsTurnedOn = false;
    }

    Vector2 ScreenPointOf(const char* part) {
        platform::Transform* t = slider->transform()->Find(part);
        EXPECT_NE(t, nullptr) << part;
        return t ? world.ScreenPointOf(t->position()) : Vector2(0.0f);
    }

    const platform::GameObject* LivingRoomLampLight() {
        return layout.rooms[1]->RoomView->Find("Lamp")->Find("LampLight")->gameObject();
    }

    AmbientLightSelection* slider = nullptr;
};

TEST_F(DayNightTest, ATapAndADragAcrossTheSliderTurnTheHouseToNightAndBack) {
    ASSERT_FALSE(AmbientLight::LightIsTurnedOn);
    EXPECT_FALSE(LivingRoomLampLight()->activeSelf());
    const platform::Color dayAmbient = platform::RenderSettings::Of(world.engine()).ambientLight;

    // The folded slider's icon is in the top right corner of the screen.
    const Vector2 icon = ScreenPointOf("IconTap");
    EXPECT_GT(icon.x, 1280.0f * 0.85f);
    EXPECT_GT(icon.y, 720.0f * 0.85f);
    world.Press(icon);
    world.Step();
    world.Release();
    world.StepSeconds(0.6f);
    ASSERT_FALSE(slider->isCollapsed);

    // The knob follows the finger to the right end of its bar, night. It trails the finger by
    // the little way the finger went before the drag began, and by no more as it goes.
    const Vector2 knob = ScreenPointOf("Bar/Knob");
    const Vector2 end = knob + Vector2(400.0f, 0.0f);
    world.Press(knob);
    world.Step();
    const int moves = 20;
    float trail = 0.0f;
    for (int i = 1; i <= moves; ++i) {
        const Vector2 at = knob + (end - knob) * (static_cast<float>(i) / moves);
        world.Move(at);
        world.Step();
        const float knobX = slider->sliderKnobTransform->localPosition().x;
        const float behind = at.x - ScreenPointOf("Bar/Knob").x;
        if (i == 2) {
            trail = behind;
            EXPECT_LE(std::abs(trail), 25.0f);
        } else if (i > 2 && knobX < AmbientLightSelection::maxSlide - 0.01f) {
            EXPECT_NEAR(behind, trail, 2.0f) << "the knob left the finger at move " << i;
        }
    }
    world.Release();
    world.Step();
    EXPECT_NEAR(layout.ambientLight->actualDayTime, 1.0f, 1e-4f);
    EXPECT_TRUE(AmbientLight::LightIsTurnedOn);
    EXPECT_TRUE(LivingRoomLampLight()->activeSelf());
    const platform::Color nightAmbient = platform::RenderSettings::Of(world.engine()).ambientLight;
    EXPECT_LT(nightAmbient.r + nightAmbient.g, 0.6f * (dayAmbient.r + dayAmbient.g));

    // Turning the day to night and back again with the finger allocates nothing, lamps and all.
    const std::uint64_t before = testing_support::AllocationCount();
    for (int sweep = 0; sweep < 2; ++sweep) {
        const Vector2 at = ScreenPointOf("Bar/Knob");
        world.Press(at);
        world.Step();
        for (int i = 1; i <= moves; ++i) {
            world.Move(at - Vector2(20.0f * static_cast<float>(i), 0.0f));
            world.Step();
        }
        for (int i = 1; i <= moves; ++i) {
            world.Move(at - Vector2(20.0f * static_cast<float>(moves - i), 0.0f));
            world.Step();
        }
        world.Release();
        world.Step();
    }
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_NEAR(layout.ambientLight->actualDayTime, 1.0f, 0.05f);

    // A lamp of a room out of view lights when its room is entered.
    ShowRoom(4);
    EXPECT_TRUE(layout.rooms[4]->RoomView->Find("ChildrenLamp")->Find("ChildrenLampLight")->gameObject()->activeInHierarchy());

    // The slider came along with the camera; it folded 3 s after the finger lifted.
    world.StepSeconds(3.5f);
    EXPECT_TRUE(slider->isCollapsed);
    const Vector2 iconHere = ScreenPointOf("IconTap");
    EXPECT_NEAR(iconHere.x, icon.x, 2.0f);
    EXPECT_NEAR(iconHere.y, icon.y, 2.0f);
}

}  // namespace house_testing
