// Texture: an RGBA8 image on the CPU (rows bottom to top, as the GPU reads them). The back end
// uploads it on first use and again whenever `version` changes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

enum class TextureWrap { Repeat, Clamp };

class Texture {
public:
    Texture(int width, int height);
    // A copy is a texture of its own, with its own id, so that changing it never changes what
    // the back end uploaded for the original. A moved texture keeps its id.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;

    int width() const { return texWidth; }
    int height() const { return texHeight; }
    std::vector<std::uint8_t>& pixels() { return rgba; }
    const std::vector<std::uint8_t>& pixels() const { return rgba; }

    // Both do nothing (GetPixel gives transparent black) once the pixels are released.
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    // Lets the pixels go once the GPU holds its own copy; the size and id stay. A released
    // texture is never uploaded again, so only a back end that keeps its copy for the
    // program's life should ask for this.
    void ReleasePixels() { std::vector<std::uint8_t>().swap(rgba); }
    bool pixelsReleased() const { return rgba.empty(); }
    // Call after changing pixels so the GPU copy is refreshed.
    void MarkChanged() { ++changeVersion; }
    std::uint64_t version() const { return changeVersion; }
    std::uint64_t id() const { return textureId; }

    TextureWrap wrap = TextureWrap::Repeat;
    bool smooth = true;  // bilinear filtering with mipmaps

private:
    int texWidth;
    int texHeight;
    std::vector<std::uint8_t> rgba;
    std::uint64_t changeVersion = 1;
    std::uint64_t textureId;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform
