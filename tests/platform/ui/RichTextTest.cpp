// Parsing `<color=...>` tags out of UI text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using namespace platform;

namespace {

// Checks the parser that splits tagged text into plain text and coloured spans, and the colour
// lookup by name or hex value. A table of sources runs through one RichText, whose plain string
// and spans are compared with the expected ones. Spans are half-open byte ranges of the plain
// text, so recognised tags take up no offsets, while a tag that is not understood stays in the
// text and is counted.
const Color kBase{0.2f, 0.3f, 0.4f, 1.0f};
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kYellow{1, 1, 0, 1};
// The exact 128/255 matters: 0.5 differs from it by about 0.002, more than the 1e-3 the colour
// checks allow.
const Color kGrey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};

struct ParseCase {
    const char* name;
    const char* source;
    const char* plain;
    std::vector<RichTextSpan> spans;
};

// A failed ASSERT returns from this helper alone, so the caller goes on to its next case. The size
// check has to come first, because the loop indexes both vectors by the length of one.
void ExpectSpans(const std::vector<RichTextSpan>& actual, const std::vector<RichTextSpan>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].begin, expected[i].begin) << "span " << i;
        EXPECT_EQ(actual[i].end, expected[i].end) << "span " << i;
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[i].color[c], expected[i].color[c], 1e-3f) << "span " << i << " channel " << c;
    }
}

}  // namespace

TEST(RichTextTest, TagsColourTheirTextAndEverythingElseStaysAsWritten) {
    // In the "#rrggbb" case the plain text is "ag": byte 0 keeps the base colour and byte 1 is
    // green. In the nested case, closing yellow returns to blue and not to the base, so open
    // colours behave as a stack.
    const ParseCase cases[] = {
        {"no tags", "plain", "plain", {{0, 5, kBase}}},
        {"named colour", "<color=red>hi</color> there", "hi there", {{0, 2, kRed}, {2, 8, kBase}}},
        {"#rrggbb", "a<color=#00ff00>g</color>", "ag", {{0, 1, kBase}, {1, 2, {0, 1, 0, 1}}}},
        {"#rrggbbaa", "<color=#FF000080>a</color>", "a", {{0, 1, {1, 0, 0, 128 / 255.0f}}}},
        {"nested", "a<color=blue>b<color=yellow>c</color>d</color>e", "abcde",
         {{0, 1, kBase}, {1, 2, kBlue}, {2, 3, kYellow}, {3, 4, kBlue}, {4, 5, kBase}}},
        {"unclosed colours to the end", "x<color=red>open", "xopen", {{0, 1, kBase}, {1, 5, kRed}}},
        {"case-insensitive, quoted", "<COLOR=\"Grey\">g</Color>", "g", {{0, 1, kGrey}}},
        {"unknown tag kept", "<b>bold</b>", "<b>bold</b>", {{0, 11, kBase}}},
        {"unknown colour kept", "<color=nosuch>x</color>", "<color=nosuch>x</color>", {{0, 23, kBase}}},
        {"bad hex kept", "<color=#12345>x", "<color=#12345>x", {{0, 15, kBase}}},
        {"stray close kept", "</color>x", "</color>x", {{0, 9, kBase}}},
        {"tag without end kept", "<color=red", "<color=red", {{0, 10, kBase}}},
        {"lone angle bracket", "a < b", "a < b", {{0, 5, kBase}}},
        {"empty", "", "", {}},
    };
    RichText parsed;  // reused across cases, as a Text reuses it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parse must replace everything the case before left behind. The last case expects no
        // spans, although the one before it produced one.
        parsed.Parse(c.source, kBase);
        EXPECT_EQ(parsed.plain, c.plain);
        ExpectSpans(parsed.spans, c.spans);
    }
}

TEST(RichTextTest, KnowsTheCommonColourNames) {
    // "green" is half intensity here, unlike #00ff00.
    const std::pair<const char*, Color> names[] = {
        {"red", {1, 0, 0, 1}},     {"green", {0, 128 / 255.0f, 0, 1}}, {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},  {"white", {1, 1, 1, 1}},            {"black", {0, 0, 0, 1}},
        {"orange", {1, 165 / 255.0f, 0, 1}}, {"cyan", {0, 1, 1, 1}},   {"magenta", {1, 0, 1, 1}},
        {"grey", kGrey},           {"gray", kGrey},
    };
    for (const auto& [name, expected] : names) {
        const auto parsedColor = ParseColorValue(name);
        // The optional is dereferenced below, so an unknown name has to stop the test here.
        ASSERT_TRUE(parsedColor.has_value()) << name;
        for (int c = 0; c < 4; ++c) EXPECT_NEAR((*parsedColor)[c], expected[c], 1e-3f) << name;
    }
    EXPECT_FALSE(ParseColorValue("purple-ish").has_value());
    // The length is right for a hex colour, but g is not a hex digit, so the value is refused as a
    // whole.
    EXPECT_FALSE(ParseColorValue("#gg0000").has_value());
    EXPECT_FALSE(ParseColorValue("").has_value());
}

TEST(RichTextTest, ColorAtReadsTheSpanOfAByte) {
    RichText parsed;
    parsed.Parse("ab<color=red>cd</color>", kBase);
    EXPECT_EQ(parsed.ColorAt(1), kBase);
    // The offset counts bytes of the plain text "abcd", not of the source. Byte 2 is where the
    // base span ends and the red one begins, and it belongs to the red one.
    EXPECT_EQ(parsed.ColorAt(2), kRed);
    EXPECT_EQ(parsed.ColorAt(3), kRed);
}
