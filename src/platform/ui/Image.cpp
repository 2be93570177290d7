/*
 * Builds the quads for a sprite or plain colour according to the image type. Populate() applies
 * the group alpha to the tint once and hands it to the sliced or filled path; the filled path
 * passes radial fills on to a third. A missing sprite gives quads with a null image.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
const UiRect kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

// The point where a ray from the centre of the unit square at `degrees` (counter-clockwise
// from +X) leaves the square.
Vector2 EdgePoint(float degrees) {
    const float r = degrees * math::kDeg2Rad;
    const Vector2 d(std::cos(r), std::sin(r));
    // Stretches the direction until its longer component is 0.5, half the square's side. At 45
    // degrees both components are about 0.707, so t is about 0.707 and the point is the corner (1,
    // 1).
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vector2(0.5f) + d * t;
}
}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // Anchors are brought together first so that sizeDelta alone sets the size, whatever the
    // parent's size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->size();
}

void Image::Populate(const UiDrawContext& context, UiDrawList& out) {
    const Color tint = Tinted(color, context.alpha);
    switch (type) {
        case ImageType::Simple:
            AddRect(out, context, context.rect, kFullUv, tint, sprite ? &sprite->image : nullptr);
            break;
        case ImageType::Sliced:
            PopulateSliced(context, out, tint);
            break;
        case ImageType::Filled:
            PopulateFilled(context, out, tint);
            break;
    }
}

void Image::PopulateSliced(const UiDrawContext& context, UiDrawList& out, const Color& tint) const {
    const UiRect& r = context.rect;
    // Without borders there is nothing to slice, so the sprite is stretched whole. The size check
    // also protects the divisions by the texture size below.
    if (!sprite || sprite->border == Vector4(0.0f) || sprite->image.width <= 0 || sprite->image.height <= 0) {
        AddRect(out, context, r, kFullUv, tint, sprite ? &sprite->image : nullptr);
        return;
    }
    // Borders are one canvas unit per sprite pixel, shrunk together when the rect is smaller.
    Vector4 b = sprite->border;
    // Borders of 20 and 20 in a rect 30 wide give a fit of 0.75, so each is drawn 15 wide and the
    // middle column vanishes.
    const float fitX = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
    const float fitY = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
    const float xs[4] = {r.xMin(), r.xMin() + b.x * fitX, r.xMax() - b.z * fitX, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y * fitY, r.yMax() - b.w * fitY, r.yMax()};
    const Vector2 tex = sprite->size();
    // Texture cuts use the unshrunk borders, so a squeezed border still shows all of its pixels.
    const float us[4] = {0.0f, b.x / tex.x, 1.0f - b.z / tex.x, 1.0f};
    const float vs[4] = {0.0f, b.y / tex.y, 1.0f - b.w / tex.y, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Columns and rows without area are skipped, such as the middle of a squeezed rect or
            // a side with no border.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            AddRect(out, context, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                    {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, tint, &sprite->image);
        }
    }
}

void Image::PopulateFilled(const UiDrawContext& context, UiDrawList& out, const Color& tint) const {
    const float amount = math::Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        PopulateRadial(context, out, tint);
        return;
    }
    // Rect and uv are cut by the same share, so the sprite is uncovered rather than squashed. At
    // 0.25 from the right, a rect 200 wide draws its last 50 units with u from 0.75 to 1.
    UiRect part = context.rect;
    UiRect uv = kFullUv;
    const bool fromEnd = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        part.width *= amount;
        uv.width = amount;
        if (fromEnd) {
            part.x = context.rect.xMax() - part.width;
            uv.x = 1.0f - amount;
        }
    } else {
        part.height *= amount;
        uv.height = amount;
        if (fromEnd) {
            part.y = context.rect.yMax() - part.height;
            uv.y = 1.0f - amount;
        }
    }
    AddRect(out, context, part, uv, tint, sprite ? &sprite->image : nullptr);
}

void Image::PopulateRadial(const UiDrawContext& context, UiDrawList& out, const Color& tint) const {
    // The filled wedge is cut at the edge midpoints (every 90 degrees) into pieces holding at
    // most one corner of the square; each piece is one convex quad fanned from the centre.
    static constexpr float kOrigins[4] = {90.0f, 0.0f, 270.0f, 180.0f};  // top, right, bottom, left
    const float start = kOrigins[std::clamp(fillOrigin, 0, 3)];
    const float sweep = 360.0f * math::Clamp01(fillAmount);
    // Angles grow counter-clockwise, so a clockwise fill extends below the start angle and lo may
    // be negative.
    const float lo = fillClockwise ? start - sweep : start;
    const float hi = fillClockwise ? start : start + sweep;
    const UiImageData* image = sprite ? &sprite->image : nullptr;
    const UiRect& r = context.rect;
    // A clockwise fill of 0.375 from the top spans -45 to 90 degrees. The floor starts the loop at
    // -90, giving pieces -45 to 0 and 0 to 90.
    for (float edge = std::floor(lo / 90.0f) * 90.0f; edge < hi; edge += 90.0f) {
        const float a = std::max(lo, edge), b = std::min(hi, edge + 90.0f);
        if (b - a <= 1e-4f) continue;
        const float corner = edge + 45.0f;
        // A piece that spans a corner needs it as a vertex, or the straight edge from a to b would
        // cut it off. Otherwise the last point is repeated and the quad collapses to a triangle.
        const Vector2 mid = (a < corner && corner < b) ? EdgePoint(corner) : EdgePoint(b);
        const Vector2 uv[4] = {Vector2(0.5f), EdgePoint(a), mid, EdgePoint(b)};
        Vector2 local[4];
        // The unit-square points serve as both uvs and positions in the rect, so in a rect that is
        // not square the wedge stretches along with the sprite.
        for (int i = 0; i < 4; ++i) local[i] = r.PointAt(uv[i]);
        AddQuad(out, context, local, uv, tint, image);
    }
}

}  // namespace platform
