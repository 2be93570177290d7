#include "platform/render/PixelBuffer.h"

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/storage/SafeFile.h"

namespace platform {

void PixelBuffer::Resize(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

void PixelBuffer::Fill(const Color& c) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const std::uint8_t px[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
}

Color PixelBuffer::At(int x, int y) const {
    if (width <= 0 || height <= 0) return Color(0.0f);
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return Color(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

bool PixelBuffer::WritePng(const std::string& path) const {
    if (width <= 0 || height <= 0) return false;
    const int stride = width * 4;
    // Start at the last row and step backwards: PNG rows run top to bottom.
    const std::uint8_t* lastRow = rgba.data() + static_cast<std::size_t>(height - 1) * static_cast<std::size_t>(stride);
    // Encoded in memory, then written with every byte and the close checked: stb's own file
    // writer reports success on a full disk.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, lastRow, -stride) == 0) return false;
    return SafeFile::Write(path, png);
}

}  // namespace platform
