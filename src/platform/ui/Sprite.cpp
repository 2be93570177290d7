/*
 * Builds UI icons from yes/no point tests. ShapeTest picks a function that says whether a point of
 * the unit square lies in the shape, Rasterise samples it over a pixel grid, and Generate wraps
 * the result in a new Sprite, with borders for a rounded rectangle. Get and RoundedRect go through
 * one mutex-guarded cache whose entries are not evicted, and hand out const sprites because
 * callers share them.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace platform {

namespace {
using Inside = bool (*)(Vector2 p, float param);

// Crossing-number test; works for concave outlines such as the star.
template <std::size_t N>
bool InPolygon(Vector2 p, const Vector2 (&poly)[N]) {
    bool in = false;
    // j trails i and starts at the last vertex, which closes the outline.
    for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        // An edge counts when it straddles p.y and crosses to the right of p. The strict
        // comparisons count a vertex shared by two edges once, and skip horizontal edges, which
        // would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool InBox(Vector2 p, float x0, float y0, float x1, float y1) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }

bool InCircle(Vector2 p, Vector2 c, float r) { return glm::dot(p - c, p - c) <= r * r; }

bool InRing(Vector2 p, Vector2 c, float r0, float r1) {
    const float d = glm::length(p - c);
    return d >= r0 && d <= r1;
}

// Shapes in the unit square, +Y up. `param` is the corner radius as a fraction of the size.
bool RoundedRectShape(Vector2 p, float radius) {
    if (!InBox(p, 0.0f, 0.0f, 1.0f, 1.0f)) return false;
    // The nearest point of the box shrunk by the radius is the corner's centre near a corner. With
    // radius 0.25, (0.1, 0.1) has squared distance 0.045, within 0.0625, while (0.05, 0.05) has
    // 0.08 and is cut off.
    const Vector2 inner = glm::clamp(p, Vector2(radius), Vector2(1.0f - radius));
    return glm::dot(p - inner, p - inner) <= radius * radius;
}

bool CircleShape(Vector2 p, float) { return InCircle(p, Vector2(0.5f), 0.5f); }

bool StarShape(Vector2 p, float) {
    Vector2 poly[10];
    for (int i = 0; i < 10; ++i) {
        // Starting at 90 degrees points the star up; even steps are tips and odd steps are
        // notches.
        const float a = (90.0f + 36.0f * static_cast<float>(i)) * math::kDeg2Rad;
        const float r = i % 2 == 0 ? 0.5f : 0.5f * 0.382f;  // the classic five-point star ratio
        poly[i] = Vector2(0.5f) + r * Vector2(std::cos(a), std::sin(a));
    }
    return InPolygon(p, poly);
}

bool ArrowRightShape(Vector2 p, float) {
    const Vector2 head[3] = {{0.5f, 0.12f}, {0.92f, 0.5f}, {0.5f, 0.88f}};
    return InBox(p, 0.1f, 0.38f, 0.55f, 0.62f) || InPolygon(p, head);
}

bool ArrowLeftShape(Vector2 p, float param) { return ArrowRightShape({1.0f - p.x, p.y}, param); }

bool PlayShape(Vector2 p, float) {
    const Vector2 tri[3] = {{0.22f, 0.12f}, {0.88f, 0.5f}, {0.22f, 0.88f}};
    return InPolygon(p, tri);
}

bool HomeShape(Vector2 p, float) {
    const Vector2 roof[3] = {{0.05f, 0.52f}, {0.95f, 0.52f}, {0.5f, 0.92f}};
    const bool door = InBox(p, 0.42f, 0.0f, 0.58f, 0.34f);
    // The door is cut from the walls only; it ends at 0.34, below the roof.
    return InPolygon(p, roof) || (InBox(p, 0.18f, 0.08f, 0.82f, 0.55f) && !door);
}

bool GearShape(Vector2 p, float) {
    const Vector2 d = p - Vector2(0.5f);
    const float r = glm::length(d);
    if (r < 0.12f) return false;  // axle hole
    if (r <= 0.33f) return true;
    // Eight teeth, each about 40% of its sector wide.
    const float turns = (std::atan2(d.y, d.x) / (2.0f * math::kPi)) * 8.0f;
    // Position within the sector, with teeth centred at 0.5, so the first lies at 22.5 degrees.
    // floor keeps this right for negative angles: -0.25 becomes 0.75.
    const float f = turns - std::floor(turns);
    return r <= 0.47f && std::abs(f - 0.5f) < 0.2f;
}

bool MusicNoteShape(Vector2 p, float) {
    // Dividing by the half-axes turns the elliptical note head into a unit circle.
    const Vector2 e = (p - Vector2(0.36f, 0.24f)) / Vector2(0.17f, 0.12f);
    const Vector2 flag[4] = {{0.53f, 0.88f}, {0.53f, 0.72f}, {0.8f, 0.58f}, {0.8f, 0.72f}};
    return glm::dot(e, e) <= 1.0f || InBox(p, 0.46f, 0.24f, 0.53f, 0.88f) || InPolygon(p, flag);
}

bool SpeakerShape(Vector2 p, float) {
    const Vector2 cone[4] = {{0.3f, 0.36f}, {0.55f, 0.14f}, {0.55f, 0.86f}, {0.3f, 0.64f}};
    if (InBox(p, 0.1f, 0.36f, 0.3f, 0.64f) || InPolygon(p, cone)) return true;
    const Vector2 c(0.55f, 0.5f);
    const Vector2 d = p - c;
    // The sector keeps just the part of the rings that opens to the right of the cone.
    const bool inWaveSector = d.x > 0.05f && std::abs(std::atan2(d.y, d.x)) < 50.0f * math::kDeg2Rad;
    return inWaveSector && (InRing(p, c, 0.2f, 0.26f) || InRing(p, c, 0.33f, 0.39f));
}

bool CrossShape(Vector2 p, float) {
    const Vector2 d = p - Vector2(0.5f);
    // The square limit trims the ends of the diagonal bars.
    if (std::max(std::abs(d.x), std::abs(d.y)) > 0.38f) return false;
    // A band |x - y| <= h reaches h / sqrt(2) to each side of its centre line, hence the factor.
    const float halfWidth = 0.1f * std::sqrt(2.0f);  // bars 0.2 wide, measured across
    return std::abs(d.x - d.y) <= halfWidth || std::abs(d.x + d.y) <= halfWidth;
}

Inside ShapeTest(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::RoundedRect: return &RoundedRectShape;
        case SpriteShape::Circle: return &CircleShape;
        case SpriteShape::Star: return &StarShape;
        case SpriteShape::ArrowLeft: return &ArrowLeftShape;
        case SpriteShape::ArrowRight: return &ArrowRightShape;
        case SpriteShape::Play: return &PlayShape;
        case SpriteShape::Home: return &HomeShape;
        case SpriteShape::Gear: return &GearShape;
        case SpriteShape::MusicNote: return &MusicNoteShape;
        case SpriteShape::Speaker: return &SpeakerShape;
        case SpriteShape::Cross: return &CrossShape;
    }
    // Reached just for a value outside the enum.
    return &CircleShape;
}

// White pixels whose alpha is the shape's coverage over 4x4 samples per pixel.
void Rasterise(UiImageData& image, int size, Inside inside, float param) {
    constexpr int kSamples = 4;
    image.width = image.height = size;
    // Colour stays white; the loop overwrites alpha alone.
    image.rgba.assign(static_cast<std::size_t>(size) * size * 4, 255);
    const float inv = 1.0f / static_cast<float>(size);
    // Row 0 samples the smallest y, so with +Y up the image is stored bottom row first.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4x4 grid, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel.
                    const Vector2 p((static_cast<float>(x) + (sx + 0.5f) / kSamples) * inv,
                                    (static_cast<float>(y) + (sy + 0.5f) / kSamples) * inv);
                    hits += inside(p, param) ? 1 : 0;
                }
            const std::size_t i = (static_cast<std::size_t>(y) * size + x) * 4;
            // Adding half the divisor rounds to nearest: 8 hits give 2048 / 16 = 128, and 16 hits
            // give 255.
            image.rgba[i + 3] = static_cast<std::uint8_t>((hits * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
    }
    ++image.version;
}

std::mutex g_cacheMutex;
std::map<std::pair<int, int>, std::shared_ptr<const Sprite>>& Cache() {
    static std::map<std::pair<int, int>, std::shared_ptr<const Sprite>> cache;
    return cache;
}

std::shared_ptr<const Sprite> Cached(SpriteShape shape, int size, int radius) {
    // A rounded rectangle's size follows from its radius, so the radius is its key; the other
    // shapes ignore the radius.
    const int param = shape == SpriteShape::RoundedRect ? radius : size;
    // Held during generation too, so two threads asking for the same new sprite build it once,
    // while requests for others wait.
    std::lock_guard lock(g_cacheMutex);
    auto& slot = Cache()[{static_cast<int>(shape), param}];
    if (!slot) slot = Sprite::Generate(shape, size, radius);
    return slot;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Generate(SpriteShape shape, int size, int radius) {
    auto sprite = std::make_shared<Sprite>();
    if (shape == SpriteShape::RoundedRect) {
        // Corners of `radius` pixels around a two-pixel middle that slicing stretches.
        radius = std::max(radius, 0);
        // The passed size is ignored here: radius 16 gives 34 pixels, with a corner fraction of 16
        // / 34.
        size = 2 * radius + 2;
        const float r = static_cast<float>(radius);
        sprite->border = Vector4(r, r, r, r);
        Rasterise(sprite->image, size, ShapeTest(shape), r / static_cast<float>(size));
    } else {
        // At least one pixel, since Rasterise divides by the size.
        Rasterise(sprite->image, std::max(size, 1), ShapeTest(shape), 0.0f);
    }
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Get(SpriteShape shape, int size) {
    // The size sets the corners, not the image: 64 gives radius 16 and so a 34-pixel sprite.
    if (shape == SpriteShape::RoundedRect) return Cached(shape, 0, size / 4);
    // Clamping before the lookup makes sizes of 0 and below share the entry for 1.
    return Cached(shape, std::max(size, 1), 0);
}

std::shared_ptr<const Sprite> Sprite::RoundedRect(int radius) { return Cached(SpriteShape::RoundedRect, 0, std::max(radius, 0)); }

}  // namespace platform
