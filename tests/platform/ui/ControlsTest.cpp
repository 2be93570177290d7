// Buttons and sliders driven through the UI module's finger entry points.
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace ui_test;

namespace {

// Exercises buttons and sliders by feeding pointer events straight into the UI module and reading
// back the controls' state. The tests build their widgets, step a frame, then press, move and
// release a finger at screen coordinates chosen against the widgets' known rectangles. Buttons
// report through a click counter in the fixture, and sliders through their value, a change
// listener and the rectangles they drive. Tests that loop over cases destroy their widgets each
// time, since the next ones take the same place.
class ControlsTest : public UiTest {
protected:
    // A 200x100 button at the screen centre (300..500 x 250..350) that counts its clicks.
    Button* MakeButton() {
        Image* image = MakeImage("Button", {0.5f, 0.5f}, {200, 100});
        auto* button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener(Delegate<>::Lambda(this, 1, [this] { ++clicks; }));
        return button;
    }
    int clicks = 0;
};

// The middle of the button, and a point 100 px beyond its right edge at x = 500.
constexpr Vector2 kInside{400, 300};
constexpr Vector2 kOutside{600, 300};

}  // namespace

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOverItWhileInteractable) {
    enum class Setup { None, NotInteractable, GroupNotInteractable, PassThroughOverlay, BlockingOverlay };
    struct ClickCase {
        const char* name;
        Setup setup;
        Vector2 down, up;
        int expectedClicks;
    };
    // A click needs both ends of the gesture on the button, so each end is moved off it in turn.
    // The remaining rows keep the finger inside and vary what could stop the press.
    const ClickCase cases[] = {
        {"press and release inside", Setup::None, kInside, kInside, 1},
        {"released outside", Setup::None, kInside, kOutside, 0},
        {"pressed outside, released inside", Setup::None, kOutside, kInside, 0},
        {"not interactable", Setup::NotInteractable, kInside, kInside, 0},
        {"group not interactable", Setup::GroupNotInteractable, kInside, kInside, 0},
        {"overlay that lets raycasts through", Setup::PassThroughOverlay, kInside, kInside, 1},
        {"overlay that blocks", Setup::BlockingOverlay, kInside, kInside, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        Button* button = MakeButton();
        GameObject* overlay = nullptr;
        switch (c.setup) {
            case Setup::None: break;
            case Setup::NotInteractable: button->interactable = false; break;
            case Setup::GroupNotInteractable:
                // The button's own flag stays on; switching off the group on its object is enough
                // to block the click.
                button->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
                break;
            case Setup::PassThroughOverlay:
            case Setup::BlockingOverlay:
                overlay = MakeImage("Overlay", {0.5f, 0.5f}, {800, 600})->gameObject();
                // Both overlays are the same 800x600 image above the button and differ in this
                // flag alone, so it decides whether the press gets through.
                overlay->AddComponent<CanvasGroup>()->blocksRaycasts = c.setup == Setup::BlockingOverlay;
                break;
        }
        world.Step();
        ui().PointerDown(0, c.down);
        world.Step();
        // Goes through the midpoint, so a press that ends elsewhere arrives as a drag: from (400,
        // 300) to (600, 300) by way of (500, 300).
        ui().PointerMove(0, (c.down + c.up) * 0.5f);
        ui().PointerUp(0, c.up);
        EXPECT_EQ(clicks, c.expectedClicks);
        // Holds for each row: lifting the finger must clear the pressed state even when no click
        // results.
        EXPECT_FALSE(button->isPressed());
        // A button left behind would lie under the next case's finger and could take its press.
        // The step below carries out the destruction.
        Object::Destroy(button->gameObject());
        if (overlay) Object::Destroy(overlay);
        world.Step();
    }
}

TEST_F(ControlsTest, PressingALabelClicksTheButtonItBelongsTo) {
    Button* button = MakeButton();
    // Child of the button and centred on it, so the label covers the point that gets pressed.
    RectTransform* label = MakeRect("Label", {0.5f, 0.5f}, {150, 40}, {0, 0}, button->transform());
    label->gameObject()->AddComponent<Text>()->text = "Play";
    world.Step();
    std::vector<GameObject*> hits;
    ui().Raycast(kInside, hits);
    ASSERT_FALSE(hits.empty());
    // The label is the topmost hit, not the button, so the click has to find its way up to the
    // parent.
    EXPECT_EQ(hits.front(), label->gameObject());
    // True means that the UI took this finger. The release must use the same finger number.
    EXPECT_TRUE(ui().PointerDown(3, kInside));
    ui().PointerUp(3, kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AHeldButtonShrinksAndComesBackWhenReleased) {
    Button* button = MakeButton();
    RectTransform* rt = button->rectTransform();
    world.Step();
    ui().PointerDown(0, kInside);
    // The scale changes over time; 20 frames, a third of a second, are enough for it to settle
    // within the tolerance.
    world.Step(20);
    EXPECT_NEAR(rt->feedbackScale.x, button->pressedScale, 1e-3f);
    // The feedback scale also shows in the screen rectangle, so the button's measured width
    // shrinks with it.
    EXPECT_NEAR(rt->screenRect().width, 200.0f * button->pressedScale, 0.5f);
    EXPECT_TRUE(button->isPressed());
    ui().PointerUp(0, kInside);
    world.Step(20);
    EXPECT_NEAR(rt->feedbackScale.x, 1.0f, 1e-3f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui().PointerDown(1, kOutside));  // nothing there: the finger is not the UI's
}

// Covers the pointer-to-value mapping, rounding, clamping and change events of one slider. Its
// body spans x 300 to 500, so with a range of 0 to 10 each unit is 20 px wide.
TEST_F(ControlsTest, DraggingASliderSetsItsValueInWholeNumbers) {
    Image* background = MakeImage("Slider", {0.5f, 0.5f}, {200, 20});
    auto* slider = background->gameObject()->AddComponent<Slider>();
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    RectTransform* fill = MakeRect("Fill", {0, 0}, {0, 0}, {0, 0}, background->transform());
    fill->gameObject()->AddComponent<Image>();
    RectTransform* area = MakeRect("HandleArea", {0, 0}, {0, 0}, {0, 0}, background->transform());
    area->StretchToParent();
    // Made with a height of 0. The 20 px expected further down match the height of the handle
    // area, which fills the slider.
    RectTransform* handle = MakeRect("Handle", {0, 0}, {20, 0}, {0, 0}, area->transform());
    handle->gameObject()->AddComponent<Image>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    std::vector<float> changes;
    slider->onValueChanged.AddListener(Delegate<float>::Lambda(this, 2, [&changes](float v) { changes.push_back(v); }));
    world.Step();
    EXPECT_EQ(slider->value(), 0.0f);

    // 74 of 200 px is 0.37, or 3.7 on the scale, which rounds to 4. The next point, 151 px along,
    // gives 7.55 and rounds to 8.
    ui().PointerDown(0, {374, 300});  // 37% along: jumps there, rounded
    EXPECT_EQ(slider->value(), 4.0f);
    ui().PointerMove(0, {451, 310});  // 75.5%
    EXPECT_EQ(slider->value(), 8.0f);
    ui().PointerMove(0, {700, 300});  // past the end clamps
    EXPECT_EQ(slider->value(), 10.0f);
    ui().PointerMove(0, {702, 300});  // no change, no event
    ui().PointerUp(0, {702, 300});
    // One event per actual change, carrying the rounded value; the extra move and the release past
    // the end add none.
    EXPECT_EQ(changes, (std::vector<float>{4.0f, 8.0f, 10.0f}));
    world.Step();
    EXPECT_EQ(fill->anchorMax.x, 1.0f);
    // The handle is centred on the value's position: at the maximum that is x = 500, so its left
    // edge is at 490.
    ExpectRectNear(handle->screenRect(), {490, 290, 20, 20});

    // Grabbing the handle off-centre does not make it jump.
    slider->SetValue(5.0f);
    // Lets the handle follow the new value before it is grabbed. At 5 it spans 390 to 410, so the
    // press at 405 lands on it.
    world.Step();
    ui().PointerDown(0, {405, 300});
    EXPECT_EQ(slider->value(), 5.0f);
    ui().PointerMove(0, {425, 300});  // +20 px = +1
    EXPECT_EQ(slider->value(), 6.0f);
    ui().PointerUp(0, {425, 300});
    EXPECT_NEAR(fill->anchorMax.x, 0.6f, 1e-5f);

    slider->interactable = false;
    // The far left would mean 0 on an active slider; the value must stay at 6.
    ui().PointerDown(0, {300, 300});
    ui().PointerUp(0, {300, 300});
    EXPECT_EQ(slider->value(), 6.0f);
}

TEST_F(ControlsTest, SliderDirectionsMapTheFingerToTheValue) {
    struct DirectionCase {
        SliderDirection direction;
        Vector2 point;
        float expected;
    };
    // A 200x200 slider: 300..500 x 200..400; the finger is a quarter of the way along x and y.
    const DirectionCase cases[] = {
        {SliderDirection::LeftToRight, {350, 250}, 0.25f},
        {SliderDirection::RightToLeft, {350, 250}, 0.75f},
        {SliderDirection::BottomToTop, {350, 250}, 0.25f},
        {SliderDirection::TopToBottom, {350, 250}, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Image* body = MakeImage("Slider", {0.5f, 0.5f}, {200, 200});
        auto* slider = body->gameObject()->AddComponent<Slider>();
        slider->direction = c.direction;
        world.Step();
        // Press and release without a move: the press alone has to set the value. These sliders
        // have neither fill nor handle.
        ui().PointerDown(0, c.point);
        ui().PointerUp(0, c.point);
        EXPECT_NEAR(slider->value(), c.expected, 1e-4f);
        Object::Destroy(body->gameObject());
        world.Step();
    }
}

TEST_F(ControlsTest, SliderValueIsClampedAndRounded) {
    Slider* slider = MakeRect("Slider", {0.5f, 0.5f}, {100, 10})->gameObject()->AddComponent<Slider>();
    slider->minValue = 2.0f;
    slider->maxValue = 6.0f;
    // No SetValue has been called since the range changed, so the lower limit already applies when
    // the value is read.
    EXPECT_EQ(slider->value(), 2.0f);  // the initial 0 is below the range
    slider->SetValue(9.0f);
    EXPECT_EQ(slider->value(), 6.0f);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    // The rounded value 3 is what gets normalized: (3 - 2) / (6 - 2) = 0.25.
    EXPECT_NEAR(slider->normalizedValue(), 0.25f, 1e-6f);
}
