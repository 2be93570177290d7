/*
 * Draws text as one CPU image the size of the rect in screen pixels. Populate gathers the layout
 * settings into a Key and calls Rasterise when the key or the text differs from the last bake.
 * Rasterise then fills `parsed`, breaks it into `lines` and draws them into `pixels`, in that
 * order, since each step reads the members set before it. Measuring and drawing share one global
 * buffer, so two texts must not do this at the same time.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

namespace platform {

namespace {
// Width in pixels of bytes [begin, end) of `s`; `scratch` keeps its capacity between calls.
int Measure(TTF_Font* font, const std::string& s, std::size_t begin, std::size_t end, std::string& scratch) {
    if (end <= begin) return 0;
    scratch.assign(s, begin, end - begin);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
    return w;
}

std::size_t NextCodePoint(const std::string& s, std::size_t i) {
    // UTF-8 continuation bytes have the top bits 10, so skipping them lands on the next character.
    // From the last one this may return more than the end of a range, so callers clamp it.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Both helpers rely on the enum running row by row: value 5 is row 1, column 2, the middle right.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

std::string g_scratch;  // measuring buffer shared by all texts (single-threaded UI)
}  // namespace

bool Text::NeedsRaster(const Key& wanted) const { return !hasBaked || !(baked == wanted) || bakedText != text; }

void Text::Populate(const UiDrawContext& context, UiDrawList& out) {
    if (text.empty()) return;
    Key wanted;
    // Glyphs are made at their final pixel size: font size 20 at canvas scale 1.5 is baked at 30.
    wanted.pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * context.canvasScale));
    wanted.width = static_cast<int>(std::lround(context.rect.width * context.canvasScale));
    wanted.height = static_cast<int>(std::lround(context.rect.height * context.canvasScale));
    if (wanted.pixelSize <= 0 || wanted.width <= 0 || wanted.height <= 0) return;
    wanted.style = fontStyle;
    wanted.alignment = alignment;
    wanted.lineSpacing = lineSpacing;
    wanted.richText = richText;
    // Alpha is fixed at 1 to keep it out of the key.
    wanted.color = Color(color.r, color.g, color.b, 1.0f);
    if (NeedsRaster(wanted)) Rasterise(wanted);
    // Text that reaches a font yields at least one line, so no lines means that the font was not
    // found.
    if (lines.empty()) return;
    // Colours are in the pixels; the tint carries only the alpha (fades need no re-raster).
    AddRect(out, context, context.rect, {0.0f, 0.0f, 1.0f, 1.0f}, Color(1.0f, 1.0f, 1.0f, color.a * context.alpha), &pixels);
}

void Text::Rasterise(const Key& wanted) {
    // Recorded before the font lookup, so a missing font is not looked up again until the key or
    // text changes.
    baked = wanted;
    bakedText = text;
    hasBaked = true;
    ++rasterisations;
    lines.clear();
    pixels.width = wanted.width;
    pixels.height = wanted.height;
    pixels.rgba.assign(static_cast<std::size_t>(wanted.width) * wanted.height * 4, 0);
    ++pixels.version;
    TTF_Font* font = FontLibrary::Shared().Get(wanted.style, wanted.pixelSize);
    if (!font) return;
    if (richText) {
        parsed.Parse(text, wanted.color);
    } else {
        parsed.plain = text;
        parsed.spans.assign(1, RichTextSpan{0, text.size(), wanted.color});
    }
    BreakLines(font, wanted.width);
    // At least one pixel, so zero or negative spacing still moves each line down.
    const int skip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * wanted.lineSpacing)));
    // The last line counts its full height: three lines with skip 30 and height 28 make 88.
    const int block = lines.empty() ? 0 : static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(font);
    const int row = Row(wanted.alignment), column = Column(wanted.alignment);
    // A block taller than the rect gives a negative top when centred or lower-aligned; DrawLine
    // clips what falls outside.
    int top = row == 0 ? 0 : row == 1 ? (wanted.height - block) / 2 : wanted.height - block;
    for (const Line& line : lines) {
        const int x = column == 0 ? 0 : column == 1 ? (wanted.width - line.width) / 2 : wanted.width - line.width;
        DrawLine(font, line, x, top);
        top += skip;
    }
}

void Text::BreakLines(TTF_Font* font, int maxWidth) {
    const std::string& s = parsed.plain;
    std::size_t paragraph = 0;
    // The <= lets a trailing newline produce its own empty line: "a\n" gives two.
    while (paragraph <= s.size()) {
        std::size_t end = s.find('\n', paragraph);
        if (end == std::string::npos) end = s.size();
        std::size_t start = paragraph;
        // The body runs at least once, so an empty paragraph still takes up a line.
        do {
            // Take whole words while they fit.
            std::size_t fit = start;
            // Each pass adds the spaces and the next word, and measures from the line start, so
            // the gaps count towards the width.
            for (std::size_t next = start; next < end;) {
                while (next < end && s[next] == ' ') ++next;
                while (next < end && s[next] != ' ') ++next;
                if (Measure(font, s, start, next, g_scratch) > maxWidth) break;
                fit = next;
            }
            // A word wider than the line is broken between letters (at least one per line).
            if (fit == start && start < end) {
                // The first character is taken even if it is too wide, or the loop would never
                // advance. If three letters fit, "abcdef" becomes "abc" and "def".
                fit = std::min(NextCodePoint(s, start), end);
                for (;;) {
                    const std::size_t next = std::min(NextCodePoint(s, fit), end);
                    if (next == fit || Measure(font, s, start, next, g_scratch) > maxWidth) break;
                    fit = next;
                }
            }
            lines.push_back({start, fit, Measure(font, s, start, fit, g_scratch)});
            start = fit;
            while (start < end && s[start] == ' ') ++start;  // a wrapped line starts at its word
        } while (start < end);
        paragraph = end + 1;
    }
}

void Text::DrawLine(TTF_Font* font, const Line& line, int x, int top) {
    const std::string& s = parsed.plain;
    for (const RichTextSpan& span : parsed.spans) {
        // The part of the span on this line: span [4, 9) and line [0, 6) give [4, 6).
        const std::size_t a = std::max(span.begin, line.begin), b = std::min(span.end, line.end);
        if (a >= b) continue;
        // The text before the span on this line is measured to find where the span starts.
        const int left = x + Measure(font, s, line.begin, a, g_scratch);
        g_scratch.assign(s, a, b - a);
        // Rendered in white because only the coverage in the surface's alpha is used; the colour
        // comes from the span.
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, g_scratch.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        const SDL_PixelFormat* format = glyphs->format;
        const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(std::lround(span.color.r * 255.0f)),
                                     static_cast<std::uint8_t>(std::lround(span.color.g * 255.0f)),
                                     static_cast<std::uint8_t>(std::lround(span.color.b * 255.0f))};
        for (int sy = 0; sy < glyphs->h; ++sy) {
            const int row = top + sy;  // from the top of the rect
            if (row < 0 || row >= pixels.height) continue;
            // Rows are stepped by pitch, which is in bytes and may exceed the visible width.
            const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs->pixels) + sy * glyphs->pitch);
            // Surface rows run downwards while the image is stored bottom row first, so row 0 goes
            // to height - 1.
            std::uint8_t* dst = pixels.rgba.data() + static_cast<std::size_t>(pixels.height - 1 - row) * pixels.width * 4;
            for (int sx = 0; sx < glyphs->w; ++sx) {
                const int column = left + sx;
                if (column < 0 || column >= pixels.width) continue;
                const auto coverage = static_cast<std::uint8_t>((src[sx] & format->Amask) >> format->Ashift);
                // A tag's own alpha is baked in here: coverage 200 at alpha 0.5 gives 100.
                const auto alpha = static_cast<std::uint8_t>(std::lround(coverage * math::Clamp01(span.color.a)));
                std::uint8_t* px = dst + column * 4;
                if (alpha <= px[3]) continue;  // touching glyphs of two spans: keep the stronger
                px[0] = rgb[0];
                px[1] = rgb[1];
                px[2] = rgb[2];
                px[3] = alpha;
            }
        }
        // The surface belongs to this loop and must be freed for each span drawn.
        SDL_FreeSurface(glyphs);
    }
}

}  // namespace platform
