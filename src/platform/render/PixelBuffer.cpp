/*
 * Holds an image as tightly packed RGBA bytes, bottom row first, and streams it out top row first.
 * WritePng is SendRows with a file writer as the sink.
 */
#include "platform/render/PixelBuffer.h"

#include <algorithm>

#include "platform/render/PngRowWriter.h"

namespace platform {

void PixelBuffer::Resize(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Does not clear: bytes already there stay, though a new width puts them at other pixels.
    rgba.resize(size);
}

void PixelBuffer::Fill(const Color& c) {
    // Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128. Clamping first keeps the cast
    // within 0 to 255.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const std::uint8_t px[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
}

Color PixelBuffer::At(int x, int y) const {
    if (width <= 0 || height <= 0) return Color(0.0f);
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // In an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return Color(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

bool PixelBuffer::SendRows(PixelRowSink& sink) const {
    // The fields are public, so the byte count is checked against the size before rows are read.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    if (!sink.Begin(width, height)) return false;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Tests before decrementing, so the unsigned counter ends cleanly: height 3 visits rows 2, 1,
    // 0.
    for (std::size_t row = static_cast<std::size_t>(height); row-- > 0;)
        if (!sink.Row(rgba.data() + row * stride)) return false;
    return true;
}

// Through the row writer: no copy of the image, and no half-written file under the final name.
bool PixelBuffer::WritePng(const std::string& path) const {
    PngRowWriter png(path);
    // Finish runs only once all rows were accepted.
    return SendRows(png) && png.Finish();
}

}  // namespace platform
