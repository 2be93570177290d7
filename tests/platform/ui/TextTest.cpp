// Text rasterised with DejaVu Sans: wrapping and line breaks inside the rect, alignment,
// rich-text colours in the pixels, caching, and a missing font.
#include <string>

#include "UiFixture.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"

using namespace ui_test;

namespace {

// Ink (pixels with alpha) of an image: how much, where, and how many separate bands of rows.
struct Ink {
    int pixels = 0;
    // The extremes start inverted so that the first inked pixel replaces them all. Without ink
    // they stay inverted, so pixels has to be checked before they are used.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int bands = 0;
    long long red = 0, blue = 0;  // summed channels of inked pixels, for colour checks
    // Red minus blue over the left half, and blue minus red over the right half. Each is positive
    // when the expected colour dominates its half.
    long long leftRed = 0, rightBlue = 0;
};

// Scans the image once, row by row from row 0, which is the bottom of the text.
Ink Measure(const UiImageData& image) {
    Ink ink;
    bool previousRowInked = false;
    for (int y = 0; y < image.height; ++y) {
        bool rowInked = false;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // Pixels below about a quarter of full alpha do not count, so faint glyph edges
            // neither widen the extent nor join two lines.
            if (p[3] < 64) continue;
            rowInked = true;
            ++ink.pixels;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
            if (x < image.width / 2) ink.leftRed += p[0] - p[2];
            else ink.rightBlue += p[2] - p[0];
        }
        // A band starts where an inked row follows an empty one: empty, ink, ink, empty, ink makes
        // two. It matches the line count as long as blank rows separate the lines.
        if (rowInked && !previousRowInked) ++ink.bands;
        previousRowInked = rowInked;
    }
    return ink;
}

class TextTest : public UiTest {
protected:
    // Adds a Text on a rect centred in the canvas. The tests step the world before they read its
    // image or quad.
    Text* MakeText(const std::string& content, Vector2 size, int fontSize = 24) {
        RectTransform* rt = MakeRect("Label", {0.5f, 0.5f}, size);
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->text = content;
        t->fontSize = fontSize;
        return t;
    }
    // Finds a label's quad by the address of its image, and returns null if the label drew
    // nothing. The pointer leads into the draw list, which is rebuilt by a step, so look it up
    // again after each one.
    const UiQuad* QuadOf(const Text* t) {
        for (const UiQuad& q : ui().drawList().quads)
            if (q.image == &t->image()) return &q;
        return nullptr;
    }
};

}  // namespace

TEST_F(TextTest, LongTextWrapsAtSpacesWithoutLosingGlyphs) {
    const std::string words = "one two three four five six seven";
    Text* narrow = MakeText(words, {160, 300});
    Text* wide = MakeText(words, {760, 300});
    world.Step();
    ASSERT_NE(QuadOf(narrow), nullptr);
    const Ink wrapped = Measure(narrow->image());
    const Ink single = Measure(wide->image());
    EXPECT_EQ(wide->lineCount(), 1);
    EXPECT_EQ(single.bands, 1);
    EXPECT_GE(narrow->lineCount(), 3);
    // Each line must show as its own band of rows, so a line that was counted but not drawn, or
    // drawn over another, fails here.
    EXPECT_EQ(wrapped.bands, narrow->lineCount());
    // The same glyphs are drawn, only moved to new lines: none is clipped at the right edge.
    EXPECT_NEAR(wrapped.pixels, single.pixels, single.pixels * 0.03);
    // A glyph cut off by the edge would leave ink in the last column.
    EXPECT_LT(wrapped.maxX, narrow->image().width - 1);
}

TEST_F(TextTest, LineBreaksAndOverlongWordsMakeNewLines) {
    // An empty line between two breaks counts as a line. The long word has no space to wrap at and
    // is wider than 150, so it is broken inside the word.
    const std::pair<const char*, int> cases[] = {
        {"a\nb", 2}, {"a\n\nb", 3}, {"one line", 1}, {"Supercalifragilistic", 2}};
    for (const auto& [content, lines] : cases) {
        SCOPED_TRACE(content);
        Text* t = MakeText(content, {150, 300});
        world.Step();
        EXPECT_EQ(t->lineCount(), lines);
        EXPECT_LT(Measure(t->image()).maxX, t->image().width);
        // Destroy takes effect in the course of the next step, so the world is stepped again
        // before the next label is made.
        Object::Destroy(t->gameObject());
        world.Step();
    }
}

TEST_F(TextTest, GlyphsLandWhereTheRectAndAlignmentSay) {
    struct AlignCase {
        TextAnchor alignment;
        int column, row;  // expected third of the rect the ink sits in: 0 left/bottom .. 2
    };
    const AlignCase cases[] = {{TextAnchor::UpperLeft, 0, 2},   {TextAnchor::MiddleCenter, 1, 1},
                               {TextAnchor::LowerRight, 2, 0},  {TextAnchor::UpperRight, 2, 2},
                               {TextAnchor::LowerLeft, 0, 0}};
    Text* t = MakeText("Hi", {300, 240}, 40);
    // Moves the rect off the canvas centre, to x 100 to 400 and y 280 to 520, so that the quad's
    // position is tested as well as its size.
    t->rectTransform()->anchoredPosition = {-150, 100};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        t->alignment = c.alignment;
        world.Step();
        const UiQuad* quad = QuadOf(t);
        ASSERT_NE(quad, nullptr);
        // The image covers the RectTransform's screen rect exactly.
        Vector2 corners[4];
        t->rectTransform()->GetWorldCorners(corners);
        // Only corners 0 and 2 are compared, the bottom left and the top right. Quads go round
        // counter-clockwise while GetWorldCorners goes clockwise, so corners 1 and 3 are swapped
        // between them.
        EXPECT_NEAR(quad->corners[0].x, corners[0].x, 1e-3f);
        EXPECT_NEAR(quad->corners[0].y, corners[0].y, 1e-3f);
        EXPECT_NEAR(quad->corners[2].x, corners[2].x, 1e-3f);
        EXPECT_NEAR(quad->corners[2].y, corners[2].y, 1e-3f);
        const Ink ink = Measure(t->image());
        ASSERT_GT(ink.pixels, 0);
        const int w = t->image().width, h = t->image().height;
        // The middle of the ink as a third of the width, in integer steps: in an image 300 wide, a
        // middle at 20 gives 60 / 300 = 0 and one at 280 gives 840 / 300 = 2.
        EXPECT_EQ((ink.minX + ink.maxX) / 2 * 3 / w, c.column);
        EXPECT_EQ((ink.minY + ink.maxY) / 2 * 3 / h, c.row);
    }
}

TEST_F(TextTest, ColourTagsColourTheirGlyphs) {
    // Both halves hold the same letters, so with centred alignment the colour changes at the
    // middle of the image, where Measure divides it.
    Text* t = MakeText("<color=red>MM</color><color=#0000ff>MM</color>", {400, 100}, 48);
    t->alignment = TextAnchor::MiddleCenter;
    world.Step();
    const Ink ink = Measure(t->image());
    ASSERT_GT(ink.pixels, 0);
    EXPECT_GT(ink.leftRed, 0);
    EXPECT_GT(ink.rightBlue, 0);
    EXPECT_EQ(t->lineCount(), 1);
}

TEST_F(TextTest, TextIsRasterisedAtScreenResolutionOnlyWhenItChanges) {
    Text* t = MakeText("Hello", {200, 60});
    world.Step(5);
    // Five frames with nothing changed share one raster.
    EXPECT_EQ(t->rasterCount(), 1);
    EXPECT_EQ(t->image().width, 200);

    t->color.a = 0.25f;  // a fade is a tint, not new pixels
    world.Step();
    EXPECT_EQ(t->rasterCount(), 1);
    // The fade reaches the screen through the quad's colour, while the pixels are kept.
    EXPECT_NEAR(QuadOf(t)->color.a, 0.25f, 1e-5f);

    t->text = "Hello!";
    world.Step();
    EXPECT_EQ(t->rasterCount(), 2);

    ui().screen = {1600, 1200};  // twice the pixels per canvas unit
    world.Step();
    EXPECT_EQ(t->rasterCount(), 3);
    // The canvas scale is now 2, so the 200 unit rect is rasterised 400 pixels wide to stay sharp.
    EXPECT_EQ(t->image().width, 400);
}

TEST_F(TextTest, AMissingFontLogsOnceAndDrawsNothing) {
    struct DirectoryGuard {
        // The font directory is shared by all tests in the process. It is saved before the change
        // and put back when the guard leaves scope, so later tests find their fonts again.
        std::string saved = FontLibrary::Shared().directory();
        ~DirectoryGuard() { FontLibrary::Shared().SetDirectory(saved); }
    } guard;
    FontLibrary::Shared().SetDirectory("/nonexistent/sunny-fonts");
    Text* a = MakeText("first", {200, 60});
    Text* b = MakeText("second", {200, 60});
    world.Step(3);
    EXPECT_EQ(QuadOf(a), nullptr);
    EXPECT_EQ(QuadOf(b), nullptr);
    // Two labels over three frames all lack the font, yet the failure is logged a single time.
    EXPECT_EQ(world.log().Count("cannot open font"), 1);
}
