/*
 * Splits tagged text into plain bytes and the colour spans that cover them. Parse walks the source
 * once with a stack of colours: a recognised tag pushes or pops, and any other byte is copied to
 * the plain text and counted into a span of the top colour. ColorAt looks bytes up in the result.
 * ParseColorValue decodes the tag values and also works on its own.
 */
#include "platform/ui/RichText.h"

#include <cctype>

namespace platform {

namespace {
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool StartsWithNoCase(std::string_view s, std::size_t at, std::string_view prefix) {
    // `at` must not exceed the size, or the unsigned subtraction wraps; Parse calls this with i
    // inside the source.
    return s.size() - at >= prefix.size() && EqualsNoCase(s.substr(at, prefix.size()), prefix);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color color;
};
// The usual web values of the names.
constexpr float k50 = 128.0f / 255.0f;
const NamedColor kNames[] = {
    {"red", {1, 0, 0, 1}},       {"green", {0, k50, 0, 1}},      {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},    {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},
    {"orange", {1, 165.0f / 255.0f, 0, 1}}, {"cyan", {0, 1, 1, 1}}, {"magenta", {1, 0, 1, 1}},
    {"grey", {k50, k50, k50, 1}}, {"gray", {k50, k50, k50, 1}},
};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
    // The size check keeps a lone quote, which is both front and back, from making size() - 2
    // wrap.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Six digits leave alpha at 1: #ff8000 gives 1, 128/255, 0 and 1.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color(channels[0], channels[1], channels[2], channels[3]);
    }
    for (const auto& named : kNames)
        if (EqualsNoCase(value, named.name)) return named.color;
    return std::nullopt;
}

void RichText::Parse(std::string_view source, const Color& baseColor) {
    plain.clear();
    spans.clear();
    std::vector<Color> stack{baseColor};
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            // The base colour at the bottom is never popped, so stack.back() stays valid; a stray
            // closing tag falls through to plain text.
            if (StartsWithNoCase(source, i, kClose) && stack.size() > 1) {
                stack.pop_back();
                i += kClose.size();
                continue;
            }
            if (StartsWithNoCase(source, i, kOpen)) {
                const std::size_t close = source.find('>', i);
                if (close != std::string_view::npos) {
                    const auto parsedColor = ParseColorValue(source.substr(i + kOpen.size(), close - i - kOpen.size()));
                    // On a bad value just the '<' is copied below, and the rest of the tag follows
                    // byte by byte.
                    if (parsedColor) {
                        stack.push_back(*parsedColor);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // Plain text, or a tag we do not know, kept as it was written.
        const Color& c = stack.back();
        // Neighbouring bytes of equal colour share a span, even across a tag. With a white base,
        // "a<color=red>b</color>" gives [0, 1) white and [1, 2) red.
        if (!spans.empty() && spans.back().color == c && spans.back().end == plain.size())
            ++spans.back().end;
        else
            spans.push_back({plain.size(), plain.size() + 1, c});
        plain.push_back(source[i]);
        ++i;
    }
}

// An index past the end takes the last span's colour, and empty text gives Color(1.0f).
Color RichText::ColorAt(std::size_t index) const {
    for (const auto& span : spans)
        if (index >= span.begin && index < span.end) return span.color;
    return spans.empty() ? Color(1.0f) : spans.back().color;
}

}  // namespace platform
