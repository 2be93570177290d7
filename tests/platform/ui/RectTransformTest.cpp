// Where RectTransforms land on screen: anchors, pivot, scale, rotation, nesting and the canvas
// scaling from its reference resolution.
#include <cmath>

#include "UiFixture.h"

using namespace ui_test;

namespace {

// Checks the layout arithmetic of RectTransform and Canvas with worked numbers. The table test and
// the nesting, rotation and canvas tests build rects with the fixture's MakeRect, change fields
// directly, and read the screen rect, corners or hit test back without stepping the world, so the
// results must follow the current field values. Expected rects are x, y, width and height in
// screen pixels from the bottom-left corner. On the fixture's 800x600 screen the canvas scale is
// 1, so pixels and canvas units agree until a test changes the screen.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 scale;
    UiRect expectedScreen;
};

// TEST_F takes the suite name from a fixture class, so this empty class names the suite and
// inherits the canvas set up by UiTest.
class RectTransformTest : public UiTest {};

}  // namespace

TEST_F(RectTransformTest, PlacesRectsInTheCanvasByAnchorsPivotAndScale) {
    // The size is the anchor span plus sizeDelta, and the pivot point sits at the anchor plus
    // anchoredPosition. For the stretched case with margins, 800x600 plus (-20, -40) gives
    // 780x560, centred on (400, 300), so it starts at (10, 20). Scale then works about the pivot:
    // 100x100 scaled by (2, 0.5) about (400, 300) becomes 200x50 starting at (300, 275).
    const LayoutCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1}, {350, 275, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1}, {10, 20, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1}, {690, 540, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {1, 1}, {10, 20, 780, 560}},
        {"stretched across, pivot at its foot", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 80}, {1, 1}, {0, 310, 800, 80}},
        {"anchored to the middle half", {0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1}, {200, 150, 400, 300}},
        {"pivot top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {1, 1}, {400, 250, 100, 50}},
        {"scaled about a central pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {2, 0.5f}, {300, 275, 200, 50}},
        {"scaled about a corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {2, 2}, {400, 300, 200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rects of earlier cases stay in the canvas as siblings. They do not affect one
        // another, because each is placed against the canvas and not against its neighbours.
        RectTransform* rt = MakeRect(c.name, {0, 0}, {0, 0});
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        rt->transform()->SetLocalScale({c.scale.x, c.scale.y, 1.0f});
        ExpectRectNear(rt->screenRect(), c.expectedScreen);
    }
}

TEST_F(RectTransformTest, ChildrenAreLaidOutInTheirParentsRect) {
    RectTransform* panel = MakeRect("Panel", {0, 0}, {400, 200}, {100, 100});
    // With the pivot in its corner, the panel fills (100, 100) to (500, 300), which is the base
    // for the numbers below.
    panel->pivot = {0, 0};
    RectTransform* inset = MakeRect("Inset", {0, 0}, {0, 0}, {0, 0}, panel->transform());
    inset->StretchToParent();
    // On a stretched rect a negative sizeDelta is a margin: 20 less in each direction, split
    // evenly by the central pivot, leaves 10 on each side.
    inset->sizeDelta = {-20, -20};
    RectTransform* badge = MakeRect("Badge", {1, 1}, {50, 50}, {0, 0}, panel->transform());
    badge->pivot = {1, 1};
    RectTransform* dot = MakeRect("Dot", {0.5f, 0.5f}, {10, 10}, {0, 0}, inset->transform());

    ExpectRectNear(inset->screenRect(), {110, 110, 380, 180});
    ExpectRectNear(badge->screenRect(), {450, 250, 50, 50});
    ExpectRectNear(dot->screenRect(), {295, 195, 10, 10});
    EXPECT_NEAR(inset->rect().width, 380.0f, 1e-3f);

    // Scaling the parent about its corner scales everything under it.
    panel->transform()->SetLocalScale({2, 2, 1});
    // The inset's margin of 10 doubles too, so it starts at 100 + 10 * 2 = 120. The dot's centre
    // goes from 200 to 400 right of the panel's corner, to x = 500.
    ExpectRectNear(inset->screenRect(), {120, 120, 760, 360});
    ExpectRectNear(dot->screenRect(), {490, 290, 20, 20});
    EXPECT_NEAR(dot->rect().width, 10.0f, 1e-3f);  // local size is unchanged by the scale
}

TEST_F(RectTransformTest, RotationTurnsTheCornersAndTheHitArea) {
    // Unrotated, the bar covers x 300 to 500 and y 290 to 310 around the screen's centre.
    RectTransform* bar = MakeRect("Bar", {0.5f, 0.5f}, {200, 20});
    bar->transform()->SetLocalEulerAngles({0, 0, 90});
    Vector2 corners[4];
    bar->GetWorldCorners(corners);
    // Bottom-left, top-left, top-right, bottom-right of the unrotated rect, turned a quarter.
    const Vector2 expected[4] = {{410, 200}, {390, 200}, {390, 400}, {410, 400}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
    }
    // The screen rect is the upright box around the turned corners, so width and height swap.
    ExpectRectNear(bar->screenRect(), {390, 200, 20, 200});
    EXPECT_TRUE(bar->ContainsScreenPoint({400, 390}));
    EXPECT_FALSE(bar->ContainsScreenPoint({490, 300}));  // inside the unrotated bar only

    bar->transform()->SetLocalEulerAngles({0, 0, 45});
    // The point is offset (60, 60) from the centre, about 85 along the bar's axis and within its
    // half length of 100. The next one, offset (60, 0), lies about 42 off the axis, beyond the
    // half thickness of 10.
    EXPECT_TRUE(bar->ContainsScreenPoint({460, 360}));
    EXPECT_FALSE(bar->ContainsScreenPoint({460, 300}));

    bar->transform()->SetLocalScale({0, 1, 1});  // collapsed: nothing is inside
    EXPECT_FALSE(bar->ContainsScreenPoint({400, 300}));
}

TEST_F(RectTransformTest, CanvasScalesFromItsReferenceResolution) {
    struct ScaleCase {
        Vector2 screen;
        // At 0 the scale follows the width ratio, at 1 the height ratio, and between them it
        // blends by powers: ratios 2 and 1 at 0.5 give 2^0.5 * 1^0.5, the square root of 2.
        float match;
        float expectedScale;
    };
    const ScaleCase cases[] = {
        {{800, 600}, 0.0f, 1.0f},   {{1600, 1200}, 0.0f, 2.0f},         {{1600, 1200}, 1.0f, 2.0f},
        {{1600, 600}, 0.0f, 2.0f},  {{1600, 600}, 1.0f, 1.0f},          {{1600, 600}, 0.5f, std::sqrt(2.0f)},
        {{400, 600}, 0.0f, 0.5f},   {{2400, 1080}, 1.0f, 1.8f},
    };
    RectTransform* button = MakeRect("Button", {1, 1}, {100, 50}, {-10, -10});
    button->pivot = {1, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        ui().screen = {c.screen.x, c.screen.y};
        canvas->matchWidthOrHeight = c.match;
        const float s = c.expectedScale;
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f);
        EXPECT_NEAR(canvas->size().x, c.screen.x / s, 1e-2f);
        // The corner button keeps its design size and margin in canvas units.
        ExpectRectNear(button->screenRect(), {c.screen.x - 110 * s, c.screen.y - 60 * s, 100 * s, 50 * s}, 1e-2f);
        // In canvas units the scale drops out of the button's size and margin. Only the canvas's
        // own extent, screen / s, still moves the corner.
        ExpectRectNear(button->canvasRect(), {c.screen.x / s - 110, c.screen.y / s - 60, 100, 50}, 1e-2f);
    }
}

TEST_F(RectTransformTest, ConstantPixelSizeIgnoresTheScreen) {
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    // The factor applies directly: 100 units become 150 pixels, where matching the width of this
    // screen would give 125.
    canvas->constantScaleFactor = 1.5f;
    ui().screen = {1000, 1000};
    RectTransform* box = MakeRect("Box", {0, 0}, {100, 100});
    box->pivot = {0, 0};
    ExpectRectNear(box->screenRect(), {0, 0, 150, 150});
}
