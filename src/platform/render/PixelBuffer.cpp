#include "platform/render/PixelBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/storage/SafeFile.h"

namespace platform {

void PixelBuffer::Resize(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Room for a PNG filter byte a row, so WritePngInPlace never needs a second buffer.
    rgba.reserve(size + static_cast<std::size_t>(height));
    rgba.resize(size);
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

bool PixelBuffer::SendRows(PixelRowSink& sink) const {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    if (!sink.Begin(width, height)) return false;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (std::size_t row = static_cast<std::size_t>(height); row-- > 0;)
        if (!sink.Row(rgba.data() + row * stride)) return false;
    return true;
}

bool PixelBuffer::WritePng(const std::string& path) const {
    PixelBuffer copy;
    copy.Resize(width, height);
    std::copy(rgba.begin(), rgba.end(), copy.rgba.begin());
    return copy.WritePngInPlace(path);
}

// The rows are turned top first and each is given its filter byte in place, then filtered from
// the bottom row up (a row's filters read the unfiltered row above it), choosing each row's
// filter as stb's own writer does, so the file is byte for byte the one it would write.
bool PixelBuffer::WritePngInPlace(const std::string& path) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    const std::size_t rows = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> line(stride);
    for (std::size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
    rgba.resize(rows * (stride + 1));  // within the capacity Resize reserved, or grown once
    std::uint8_t* data = rgba.data();
    for (std::size_t j = rows; j-- > 0;) std::memmove(data + j * (stride + 1) + 1, data + j * stride, stride);
    auto* scratch = reinterpret_cast<signed char*>(line.data());
    for (std::size_t j = rows; j-- > 0;) {
        const int row = static_cast<int>(j);
        int best = 0;
        int bestEstimate = 0x7fffffff;
        for (int filter = 0; filter < 5; ++filter) {
            stbiw__encode_png_line(data + 1, static_cast<int>(stride + 1), width, height, row, 4, filter, scratch);
            int estimate = 0;
            for (std::size_t i = 0; i < stride; ++i) estimate += std::abs(static_cast<int>(scratch[i]));
            if (estimate < bestEstimate) {
                bestEstimate = estimate;
                best = filter;
            }
        }
        stbiw__encode_png_line(data + 1, static_cast<int>(stride + 1), width, height, row, 4, best, scratch);
        data[j * (stride + 1)] = static_cast<std::uint8_t>(best);
        std::memcpy(data + j * (stride + 1) + 1, line.data(), stride);
    }
    int zlibLength = 0;
    unsigned char* zlib = stbi_zlib_compress(data, static_cast<int>(rgba.size()), &zlibLength, stbi_write_png_compression_level);
    std::vector<std::uint8_t>().swap(rgba);
    width = height = 0;
    if (!zlib) return false;

    // Signature, header, the one data chunk and the end, each chunk with its CRC.
    std::string png(static_cast<std::size_t>(8 + 12 + 13 + 12 + zlibLength + 12), '\0');
    auto* o = reinterpret_cast<unsigned char*>(png.data());
    const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    std::memcpy(o, signature, 8);
    o += 8;
    const int w = static_cast<int>(stride / 4);
    const int h = static_cast<int>(rows);
    stbiw__wp32(o, 13);
    stbiw__wptag(o, "IHDR");
    stbiw__wp32(o, w);
    stbiw__wp32(o, h);
    *o++ = 8;  // bits per channel
    *o++ = 6;  // RGBA
    *o++ = 0;
    *o++ = 0;
    *o++ = 0;
    stbiw__wpcrc(&o, 13);
    stbiw__wp32(o, zlibLength);
    stbiw__wptag(o, "IDAT");
    std::memcpy(o, zlib, static_cast<std::size_t>(zlibLength));
    o += zlibLength;
    STBIW_FREE(zlib);
    stbiw__wpcrc(&o, zlibLength);
    stbiw__wp32(o, 0);
    stbiw__wptag(o, "IEND");
    stbiw__wpcrc(&o, 0);
    return SafeFile::Write(path, png);
}

}  // namespace platform
