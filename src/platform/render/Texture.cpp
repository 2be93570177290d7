/*
 * Keeps an RGBA image in CPU memory and converts between float colours and bytes. Constructed and
 * copied textures each draw a new id from one atomic counter, so two threads never get the same
 * one. SetPixel leaves the version alone, so a run of edits ends with MarkChanged.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace platform {

namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height)
    : texWidth(std::max(1, width)),
      texHeight(std::max(1, height)),
      rgba(static_cast<std::size_t>(texWidth) * static_cast<std::size_t>(texHeight) * 4, 255),
      textureId(g_nextTextureId.fetch_add(1)) {}

Texture::Texture(const Texture& other)
    : wrap(other.wrap),
      smooth(other.smooth),
      texWidth(other.texWidth),
      texHeight(other.texHeight),
      rgba(other.rgba),
      textureId(g_nextTextureId.fetch_add(1)) {}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    wrap = other.wrap;
    smooth = other.smooth;
    texWidth = other.texWidth;
    texHeight = other.texHeight;
    rgba = other.rgba;
    // The version may start over at 1 because the new id already sets this image apart.
    changeVersion = 1;
    textureId = g_nextTextureId.fetch_add(1);
    return *this;
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= texWidth || y >= texHeight || rgba.empty()) return;
    // Row by row, four bytes a pixel: in a texture 4 wide, (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texWidth) + static_cast<std::size_t>(x)) * 4;
    rgba[i] = ToByte(c.r);
    rgba[i + 1] = ToByte(c.g);
    rgba[i + 2] = ToByte(c.b);
    rgba[i + 3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (rgba.empty()) return Color(0.0f);
    x = std::clamp(x, 0, texWidth - 1);
    y = std::clamp(y, 0, texHeight - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texWidth) + static_cast<std::size_t>(x)) * 4;
    return Color(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

}  // namespace platform
