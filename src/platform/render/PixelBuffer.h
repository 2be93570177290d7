// PixelBuffer: an RGBA8 image read back from the renderer (rows bottom to top, like screen
// pixels), and writing it as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    void Resize(int w, int h);
    void Fill(const Color& c);
    // The colour at (x, y) in screen pixels (origin bottom-left); clamped to the image.
    Color At(int x, int y) const;

    // Writes the image as PNG (top row first, as image files expect). False on failure.
    bool WritePng(const std::string& path) const;
    // The same file, encoded in the buffer's own memory instead of a second full-size image
    // (a screenshot is a large image); the pixels are gone afterwards, the buffer left empty.
    bool WritePngInPlace(const std::string& path);
};

}  // namespace platform
