// RichText: parses `<color=...>` tags out of UI text. A colour is a name (red, green, blue,
// yellow, white, black, orange, cyan, magenta, grey/gray) or #rrggbb / #rrggbbaa. Tags nest;
// `</color>` closes the innermost. A tag left open colours the text to the end. Any other tag,
// a bad colour value or a stray `</color>` is kept as plain text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

// A byte range of the plain text drawn in one colour.
struct RichTextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color{1.0f};
    bool operator==(const RichTextSpan&) const = default;
};

struct RichText {
    std::string plain;                 // the text without its tags
    std::vector<RichTextSpan> spans;   // cover `plain` in order, without gaps

    // Parses `source`; untagged text gets `baseColor`. Reuses this object's storage.
    void Parse(std::string_view source, const Color& baseColor);
    // The colour of a byte of the plain text.
    Color ColorAt(std::size_t index) const;
};

// A colour from a tag value: a known name or #rrggbb / #rrggbbaa (case-insensitive).
std::optional<Color> ParseColorValue(std::string_view value);

}  // namespace platform
