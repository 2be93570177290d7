// Generated sprites have the coverage their shapes promise, and Image turns them into the
// right quads: simple, sliced, filled and radial.
#include <cmath>

#include "UiFixture.h"

using namespace ui_test;

namespace {

// Checks generated sprites by sampling their alpha, and Image by measuring the quads it adds to
// the draw list. AlphaAt takes fractions of the image, with v growing upwards from row 0 at the
// bottom, and clamps to the last pixel. Coverage gives the share of a sprite that is opaque, while
// Area measures a quad on screen. The Image tests set fields, step the world so that the list is
// rebuilt, and then read the quads' corners and uvs.
std::uint8_t AlphaAt(const Sprite& s, float u, float v) {
    const int x = std::min(s.image.width - 1, static_cast<int>(u * s.image.width));
    const int y = std::min(s.image.height - 1, static_cast<int>(v * s.image.height));
    return s.image.rgba[(static_cast<std::size_t>(y) * s.image.width + x) * 4 + 3];
}

// Averages the alpha bytes, which are every fourth byte starting at 3, into a value from 0 to 1.
// Partly covered edge pixels count by their share. The image must not be empty, since its size is
// a divisor.
float Coverage(const Sprite& s) {
    double sum = 0;
    for (std::size_t i = 3; i < s.image.rgba.size(); i += 4) sum += s.image.rgba[i];
    return static_cast<float>(sum / (255.0 * s.image.width * s.image.height));
}

// Area of a quad (as the renderer's two triangles) by the shoelace formula.
float Area(const UiQuad& q) {
    // The sum is twice the signed area, positive for counter-clockwise corners. A 10x5 quad from
    // the origin gives 50 + 50 = 100, so 50. A quad with a repeated corner gives the area of its
    // triangle.
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = q.corners[i], b = q.corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

class SpriteTest : public UiTest {};

}  // namespace

TEST_F(SpriteTest, ACircleIsOpaqueInTheMiddleAndClearInItsCorners) {
    auto circle = Sprite::Get(SpriteShape::Circle, 64);
    ASSERT_EQ(circle->image.width, 64);
    EXPECT_EQ(AlphaAt(*circle, 0.5f, 0.5f), 255);
    // 0.99 of 64 pixels falls in pixel 63, the last one, so these are the four corner pixels.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0.99f, 0), Vector2(0, 0.99f), Vector2(0.99f, 0.99f)})
        EXPECT_EQ(AlphaAt(*circle, corner.x, corner.y), 0) << corner.x << "," << corner.y;
    EXPECT_NEAR(Coverage(*circle), math::kPi / 4.0f, 0.01f);
    // Edge pixels are partly covered (anti-aliased), not a hard step.
    int partial = 0;
    for (std::size_t i = 3; i < circle->image.rgba.size(); i += 4)
        partial += circle->image.rgba[i] > 0 && circle->image.rgba[i] < 255 ? 1 : 0;
    EXPECT_GT(partial, 50);
    // Comparing the returned pointers shows that a second request yields the same sprite object,
    // not an equal copy.
    EXPECT_EQ(Sprite::Get(SpriteShape::Circle, 64), circle);  // cached and shared
}

TEST_F(SpriteTest, IconsCoverTheirShapesAndLeaveTheRestClear) {
    struct ShapeCase {
        SpriteShape shape;
        const char* name;
        // Points that must be fully covered and points that must be empty. Both lists are needed,
        // as a solid square would pass the first and a blank image the second.
        std::vector<Vector2> opaque, clear;
    };
    const ShapeCase cases[] = {
        {SpriteShape::Star, "star", {{0.5f, 0.5f}, {0.5f, 0.85f}}, {{0.02f, 0.02f}, {0.5f, 0.12f}}},
        {SpriteShape::ArrowRight, "arrow right", {{0.15f, 0.5f}, {0.85f, 0.5f}, {0.55f, 0.2f}}, {{0.15f, 0.2f}, {0.95f, 0.9f}}},
        {SpriteShape::ArrowLeft, "arrow left", {{0.85f, 0.5f}, {0.15f, 0.5f}, {0.45f, 0.2f}}, {{0.85f, 0.2f}, {0.05f, 0.9f}}},
        {SpriteShape::Play, "play", {{0.4f, 0.5f}, {0.8f, 0.5f}}, {{0.8f, 0.8f}, {0.1f, 0.5f}}},
        {SpriteShape::Home, "home", {{0.5f, 0.8f}, {0.25f, 0.2f}}, {{0.5f, 0.15f}, {0.05f, 0.9f}}},
        {SpriteShape::Gear, "gear", {{0.5f, 0.75f}, {0.8f, 0.5f}}, {{0.5f, 0.5f}, {0.02f, 0.02f}}},
        {SpriteShape::MusicNote, "music note", {{0.36f, 0.24f}, {0.5f, 0.6f}}, {{0.2f, 0.8f}, {0.8f, 0.2f}}},
        {SpriteShape::Speaker, "speaker", {{0.2f, 0.5f}, {0.5f, 0.5f}, {0.78f, 0.5f}}, {{0.66f, 0.5f}, {0.2f, 0.9f}}},
        {SpriteShape::Cross, "cross", {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}}, {{0.5f, 0.8f}, {0.2f, 0.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = Sprite::Get(c.shape, 64);
        for (const Vector2 p : c.opaque) EXPECT_EQ(AlphaAt(*sprite, p.x, p.y), 255) << p.x << "," << p.y;
        for (const Vector2 p : c.clear) EXPECT_EQ(AlphaAt(*sprite, p.x, p.y), 0) << p.x << "," << p.y;
        const float coverage = Coverage(*sprite);
        // Loose bounds on the whole shape, which catch stray fill or missing parts that the few
        // sampled points do not touch.
        EXPECT_GT(coverage, 0.1f);
        EXPECT_LT(coverage, 0.8f);
    }
}

TEST_F(SpriteTest, ARoundedRectKeepsItsCornersRoundAtAnySize) {
    auto rounded = Sprite::RoundedRect(8);
    // Two corners of 8 pixels and a middle of 2, the part that stretches.
    EXPECT_EQ(rounded->image.width, 18);
    EXPECT_EQ(rounded->border, Vector4(8, 8, 8, 8));
    EXPECT_EQ(AlphaAt(*rounded, 0, 0), 0);
    EXPECT_EQ(AlphaAt(*rounded, 0.5f, 0.0f), 255);  // straight edge
    EXPECT_EQ(AlphaAt(*rounded, 0.5f, 0.5f), 255);

    Image* panel = MakeImage("Panel", {0, 0}, {200, 100});
    panel->rectTransform()->pivot = {0, 0};
    panel->sprite = rounded;
    panel->type = ImageType::Sliced;
    world.Step();
    // This is a reference to the module's list and not a copy. It is read again after the later
    // step, so it relies on the frame refilling the same vector.
    const auto& quads = ui().drawList().quads;
    ASSERT_EQ(quads.size(), 9u);
    // The bottom-left cell is the 8x8 corner with the corner's texels; the middle stretches.
    EXPECT_NEAR(quads[0].corners[2].x, 8.0f, 1e-4f);
    EXPECT_NEAR(quads[0].corners[2].y, 8.0f, 1e-4f);
    EXPECT_NEAR(quads[0].uvs[2].x, 8.0f / 18.0f, 1e-4f);
    // The middle cell takes what the two 8 unit borders leave: 200 - 16 = 184.
    EXPECT_NEAR(quads[4].corners[2].x - quads[4].corners[0].x, 184.0f, 1e-3f);
    float area = 0;
    // The nine cells together must have the area of the rect, so a gap or an overlap between them
    // shows as a wrong sum.
    for (const UiQuad& q : quads) area += Area(q);
    EXPECT_NEAR(area, 200.0f * 100.0f, 0.5f);

    panel->rectTransform()->sizeDelta = {10, 100};  // thinner than two corners: they shrink to fit
    world.Step();
    // The width of 10 is shared by two borders that want 8 each, so each gets 5.
    EXPECT_NEAR(quads[0].corners[2].x, 5.0f, 1e-4f);
}

TEST_F(SpriteTest, FilledImagesShowTheirFillAmount) {
    Image* bar = MakeImage("Bar", {0, 0}, {200, 100});
    bar->rectTransform()->pivot = {0, 0};
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.25f;
    world.Step();
    const auto& quads = ui().drawList().quads;
    ASSERT_EQ(quads.size(), 1u);
    // Corner 1 is the bottom right: a quarter of 200 is 50. The uv is cut at the same fraction, so
    // the picture is cropped and not squeezed.
    EXPECT_NEAR(quads[0].corners[1].x, 50.0f, 1e-4f);
    EXPECT_NEAR(quads[0].uvs[1].x, 0.25f, 1e-6f);

    bar->fillOrigin = 1;  // from the right
    world.Step();
    EXPECT_NEAR(quads[0].corners[0].x, 150.0f, 1e-4f);
    bar->fillMethod = FillMethod::Vertical;
    world.Step();
    // fillOrigin is still 1, which for a vertical fill means from the top: the lower edge stands
    // at 100 - 25 = 75.
    EXPECT_NEAR(quads[0].corners[0].y, 75.0f, 1e-4f);
    bar->fillAmount = 0.0f;
    world.Step();
    EXPECT_TRUE(quads.empty());
}

TEST_F(SpriteTest, RadialFillSweepsFromTheTopAndCoversItsShareOfTheSquare) {
    Image* dial = MakeImage("Dial", {0, 0}, {100, 100});
    dial->rectTransform()->pivot = {0, 0};
    dial->sprite = Sprite::Get(SpriteShape::Circle);
    dial->type = ImageType::Filled;
    dial->fillMethod = FillMethod::Radial360;
    // At multiples of 1/8 turn the wedge of a square is exactly that share of its area.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.625f, 1.0f}) {
        // An eighth of a turn from the top reaches a corner of the square, a triangle of 50 * 50 /
        // 2 = 1250, which is 0.125 of 10000. Both directions must give the same area.
        for (const bool clockwise : {true, false}) {
            SCOPED_TRACE(testing::Message() << amount << (clockwise ? " clockwise" : " counter-clockwise"));
            dial->fillAmount = amount;
            dial->fillClockwise = clockwise;
            world.Step();
            float area = 0, weightedX = 0;
            for (const UiQuad& q : ui().drawList().quads) {
                const float a = Area(q);
                EXPECT_GE(a, -1e-3f);  // counter-clockwise corners
                area += a;
                // The mean of the four corners is only a rough centre, but it is enough to tell
                // which half of the dial the wedge lies in.
                weightedX += a * (q.corners[0].x + q.corners[1].x + q.corners[2].x + q.corners[3].x) / 4.0f;
            }
            EXPECT_NEAR(area, amount * 100.0f * 100.0f, 1.0f);
            // Up to half a turn the wedge stays on one side of the vertical middle. Beyond that it
            // covers parts of both, so the side is not compared.
            if (amount <= 0.5f) {
                EXPECT_EQ(weightedX / area > 50.0f, clockwise);  // clockwise from the top is the right side
            }
        }
    }
}

TEST_F(SpriteTest, SetNativeSizeUsesTheSpritePixels) {
    Image* icon = MakeImage("Icon", {0, 0}, {0, 0});
    // Stretches the anchors over the canvas first. SetNativeSize has to bring them together again,
    // because a sizeDelta of 48 on stretched anchors would mean 848 pixels across.
    icon->rectTransform()->anchorMax = {1, 1};
    icon->sprite = Sprite::Get(SpriteShape::Home, 48);
    icon->SetNativeSize();
    EXPECT_EQ(icon->rectTransform()->sizeDelta, Vector2(48, 48));
    // The anchors have closed on the bottom-left corner, and the central pivot puts half of the 48
    // pixels beyond it on each axis.
    ExpectRectNear(icon->rectTransform()->screenRect(), {-24, -24, 48, 48});
}
