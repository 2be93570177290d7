/*
 * Paints two-colour patterns by asking a coverage function, for each pixel, how much foreground
 * shows there. Each pattern supplies a lambda over u and v in 0..1; Paint samples it, blends the
 * colours and returns the new texture. Stripes, dots and stars work out a signed distance, scale
 * it to pixels and let Edge turn it into a soft border. Stars also settles its layout from the
 * seed before painting starts.
 */
#include "platform/render/ProceduralTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Random.h"

namespace platform {

namespace {

// Fills every pixel from coverage(u, v) in 0..1 (1 = foreground), sampled at the pixel centre.
template <class Coverage>
TexturePtr Paint(int size, const Color& background, const Color& foreground, Coverage&& coverage) {
    auto tex = std::make_shared<Texture>(size, size);
    for (int y = 0; y < tex->height(); ++y) {
        for (int x = 0; x < tex->width(); ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(tex->width());
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(tex->height());
            tex->SetPixel(x, y, glm::mix(background, foreground, math::Clamp01(coverage(u, v))));
        }
    }
    return tex;
}

// Coverage of an edge at signed distance d (in pixels, negative inside), one pixel wide.
float Edge(float d) { return math::Clamp01(0.5f - d); }

// Signed distance (in the same units as p) to a five-pointed star of outer radius r.
float StarDistance(Vector2 p, float r) {
    // Folds the point into one of ten wedges, then measures against the wedge's edge.
    const float wedge = math::kPi / 5.0f;
    // The arguments are swapped, so the angle is measured from the +y axis, where a tip lies.
    float angle = std::atan2(p.x, p.y);
    angle = std::fmod(std::fabs(angle), 2.0f * wedge);
    // The second half of each 72-degree sector mirrors the first: 50 degrees becomes 22, so one
    // tip-to-valley edge serves the whole outline.
    if (angle > wedge) angle = 2.0f * wedge - angle;
    const float len = glm::length(p);
    const Vector2 q(len * std::sin(angle), len * std::cos(angle));
    const Vector2 tip(0.0f, r), valley(0.42f * r * std::sin(wedge), 0.42f * r * std::cos(wedge));
    const Vector2 edge = valley - tip;
    const Vector2 rel = q - tip;
    const float t = std::clamp(glm::dot(rel, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    const float dist = glm::length(rel - edge * t);
    const float side = edge.x * rel.y - edge.y * rel.x;  // >0 outside the edge
    return side > 0.0f ? dist : -dist;
}

}  // namespace

TexturePtr ProceduralTexture::Solid(const Color& c, int size) {
    return Paint(size, c, c, [](float, float) { return 0.0f; });
}

TexturePtr ProceduralTexture::Stripes(const Color& a, const Color& b, int count, bool vertical, int size) {
    const float n = static_cast<float>(std::max(1, count));
    return Paint(size, a, b, [&](float u, float v) {
        const float t = std::fmod((vertical ? u : v) * n, 1.0f);  // 0..1 within a stripe pair
        // The foreground stripe fills t from 0.25 to 0.75, clear of the wrap. With size 128 and
        // count 4 a pair is 32 pixels, so t = 0.5 gives d = -8.
        const float d = (std::fabs(t - 0.5f) - 0.25f) * static_cast<float>(size) / n;
        return Edge(d);
    });
}

TexturePtr ProceduralTexture::Checks(const Color& a, const Color& b, int count, int size) {
    const int n = std::max(1, count);
    return Paint(size, a, b, [&](float u, float v) {
        // Pixel centres keep u and v below 1, so the cell indices stay in 0..n-1.
        const int cx = static_cast<int>(u * static_cast<float>(n)), cy = static_cast<int>(v * static_cast<float>(n));
        return ((cx + cy) % 2) ? 1.0f : 0.0f;
    });
}

TexturePtr ProceduralTexture::Dots(const Color& background, const Color& dot, int count, float radius, int size) {
    const float n = static_cast<float>(std::max(1, count));
    const float cellPixels = static_cast<float>(size) / n;
    return Paint(size, background, dot, [&](float u, float v) {
        const float row = std::floor(v * n);
        const float shift = std::fmod(row, 2.0f) * 0.5f;
        // fmod brings the shifted row back round, so a dot cut by the right edge goes on at the
        // left.
        const Vector2 cell(std::fmod(u * n + shift, 1.0f), std::fmod(v * n, 1.0f));
        const float d = (glm::length(cell - Vector2(0.5f)) - radius) * cellPixels;
        return Edge(d);
    });
}

TexturePtr ProceduralTexture::Stars(const Color& background, const Color& star, int count, int size, std::uint32_t seed) {
    Random random(seed);
    struct Placed {
        Vector2 centre;
        float radius;
    };
    std::vector<Placed> stars;
    // Shrinks with the count so the stars fit: 6 gives about 0.163, 1 gives 0.4.
    const float radius = 0.5f / std::sqrt(static_cast<float>(std::max(1, count))) * 0.8f;
    for (int i = 0, tries = 0; i < count && tries < count * 50; ++tries) {
        const Vector2 c(random.Value(), random.Value());
        const float r = radius * random.Range(0.7f, 1.0f);
        bool clear = true;
        for (const Placed& p : stars) {
            const Vector2 d = glm::abs(c - p.centre);
            // Distance across the seam counts: centres at 0.05 and 0.95 are 0.1 apart, not 0.9.
            const Vector2 wrapped = glm::min(d, Vector2(1.0f) - d);
            if (glm::length(wrapped) < r + p.radius) clear = false;
        }
        // Overlap is refused for the first 40 * count tries; the last 10 * count take any place,
        // so the loop still reaches count.
        if (!clear && tries < count * 40) continue;
        stars.push_back({c, r});
        ++i;
    }
    const float px = static_cast<float>(size);
    return Paint(size, background, star, [&](float u, float v) {
        float cover = 0.0f;
        for (const Placed& p : stars) {
            Vector2 d = Vector2(u, v) - p.centre;
            d -= glm::round(d);  // nearest copy on the torus, so the pattern tiles
            cover = std::max(cover, Edge(StarDistance(d, p.radius) * px));
        }
        return cover;
    });
}

}  // namespace platform
