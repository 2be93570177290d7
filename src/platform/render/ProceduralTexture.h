// ProceduralTexture: the soft patterns used on walls, fabrics and toys, drawn on the CPU with
// anti-aliased edges. Each call makes a new texture; build them once at start-up and share.
// All patterns tile seamlessly with TextureWrap::Repeat.
#pragma once

#include <cstdint>

#include "platform/core/MathUtil.h"
#include "platform/render/Texture.h"

namespace platform {

class ProceduralTexture {
public:
    static TexturePtr Solid(const Color& c, int size = 4);
    // `count` pairs of stripes across the image; vertical stripes run up and down.
    static TexturePtr Stripes(const Color& a, const Color& b, int count = 4, bool vertical = true, int size = 128);
    // A `count` x `count` checkerboard.
    static TexturePtr Checks(const Color& a, const Color& b, int count = 4, int size = 128);
    // A `count` x `count` grid of dots, offset on every other row; `radius` as a fraction of a cell.
    static TexturePtr Dots(const Color& background, const Color& dot, int count = 4, float radius = 0.3f, int size = 128);
    // `count` five-pointed stars scattered (seeded) without overlap where possible.
    static TexturePtr Stars(const Color& background, const Color& star, int count = 6, int size = 128, std::uint32_t seed = 7);
};

}  // namespace platform
