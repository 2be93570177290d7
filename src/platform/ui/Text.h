// Text: a UI label drawn with DejaVu Sans. The text breaks at '\n' and wraps at spaces inside
// the rect's width (a word longer than a line is broken between letters), is aligned 9-way
// inside the rect and clipped to it. `<color=...>` rich-text tags colour parts of it. The text
// is rasterised at screen resolution into an image only when something that changes its
// pixels changes (text, size, style, alignment, colour, rect size, canvas scale); alpha fades
// only change the quad's tint.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 32;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;

    // The image the text was last rasterised into (rows bottom to top).
    const UiImageData& image() const { return pixels; }
    // Lines in the last rasterisation.
    int lineCount() const { return static_cast<int>(lines.size()); }
    // How many times the text has been rasterised (for tests of caching).
    int rasterCount() const { return rasterisations; }

    void Populate(const UiDrawContext& context, UiDrawList& out) override;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        int width = 0;  // pixels
    };
    // What the last image was made from, besides the text itself.
    struct Key {
        int pixelSize = 0;
        int width = 0;
        int height = 0;
        FontStyle style = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1.0f;
        bool richText = true;
        Color color{1.0f};
        bool operator==(const Key&) const = default;
    };

    bool NeedsRaster(const Key& wanted) const;
    void Rasterise(const Key& wanted);
    void BreakLines(_TTF_Font* font, int maxWidth);
    void DrawLine(_TTF_Font* font, const Line& line, int x, int top);

    Key baked;
    std::string bakedText;
    bool hasBaked = false;
    RichText parsed;
    std::vector<Line> lines;
    UiImageData pixels;
    int rasterisations = 0;
};

}  // namespace platform
