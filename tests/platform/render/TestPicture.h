// TestPicture: a seeded picture of flat runs, gradients and noise, so that a PNG writer's rows
// pick different filters. `allNoise` puts noise in two channels of every row: it hardly
// compresses, so the data takes several chunks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/PixelBuffer.h"

namespace render_testing {

inline platform::PixelBuffer Picture(int w, int h, bool allNoise = false) {
    platform::PixelBuffer p;
    p.Resize(w, h);
    unsigned seed = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            seed = seed * 1103515245u + 12345u;
            const bool noisy = allNoise || (y / 3) % 3 == 2;
            px[0] = static_cast<std::uint8_t>(noisy ? seed >> 24 : x * 5);
            px[1] = static_cast<std::uint8_t>(allNoise ? seed >> 16 : y * 9);
            px[2] = static_cast<std::uint8_t>(x < w / 2 ? 200 : (x * y) & 0xff);
            px[3] = static_cast<std::uint8_t>(y == 0 ? 128 : 255);
        }
    return p;
}

// The picture's bytes in the order an image file keeps its rows: top row first (a PixelBuffer's
// rows run bottom up, like the screen's).
inline std::vector<unsigned char> TopRowFirst(const platform::PixelBuffer& p) {
    const std::size_t stride = static_cast<std::size_t>(p.width) * 4;
    std::vector<unsigned char> rows;
    rows.reserve(p.rgba.size());
    for (std::size_t y = static_cast<std::size_t>(p.height); y-- > 0;)
        rows.insert(rows.end(), p.rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                    p.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    return rows;
}

}  // namespace render_testing
