// PixelBuffer: an RGBA8 image read back from the renderer (rows bottom to top, like screen
// pixels), and writing it as a PNG file. PixelRowSink takes an image a row at a time instead,
// so that a large one (a screenshot) need not be held whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

// Takes an image a row at a time, top row first (the order image files keep them).
class PixelRowSink {
public:
    virtual ~PixelRowSink() = default;
    // The image's size in pixels, before its first row. False refuses the image.
    virtual bool Begin(int width, int height) = 0;
    // The next row down: `width` RGBA8 pixels. False stops the image.
    virtual bool Row(const std::uint8_t* rgba) = 0;
};

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    void Resize(int w, int h);
    void Fill(const Color& c);
    // The colour at (x, y) in screen pixels (origin bottom-left); clamped to the image.
    Color At(int x, int y) const;

    // Writes the image as PNG (top row first, as image files expect) with PngRowWriter. False
    // on failure, leaving no file under `path`.
    bool WritePng(const std::string& path) const;
    // Hands the image to `sink`, top row first. False when it is empty or the sink stops.
    bool SendRows(PixelRowSink& sink) const;
};

}  // namespace platform
