// Sprite: a small image generated in code for the UI (no art files): rounded rectangles,
// circles, stars, arrows and simple icons. Shapes are rasterised once with 4x4 supersampled
// coverage into white pixels whose alpha is the coverage, so an Image tints them with its
// colour. Sprites are cached by shape and size and shared.
#pragma once

#include <memory>

#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace platform {

enum class SpriteShape {
    RoundedRect,
    Circle,
    Star,
    ArrowLeft,
    ArrowRight,
    Play,
    Home,
    Gear,
    MusicNote,
    Speaker,
    Cross,
};

class Sprite {
public:
    UiImageData image;
    // Border in pixels (left, bottom, right, top) kept unstretched by sliced images.
    Vector4 border{0.0f};

    Vector2 size() const { return {static_cast<float>(image.width), static_cast<float>(image.height)}; }

    // A shape drawn into a square of `size` pixels (icons, circles, stars); a RoundedRect
    // asked for this way gets corners of size / 4 pixels.
    static std::shared_ptr<const Sprite> Get(SpriteShape shape, int size = 64);
    // A rounded rectangle whose corners have `radius` pixels, with borders for slicing.
    static std::shared_ptr<const Sprite> RoundedRect(int radius);

    // Builds a sprite without caching (what Get caches).
    static std::shared_ptr<Sprite> Generate(SpriteShape shape, int size, int radius = 0);
};

}  // namespace platform
