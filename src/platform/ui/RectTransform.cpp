/*
 * Turns anchors, pivot, offsets, scale and rotation into a local rect and a matrix to screen
 * pixels. Resolve climbs the parents towards the root canvas, then composes the Layout result of
 * each level on the way back down. The rect, corner, bounds and hit-test queries build on it.
 * Nothing is cached here, so a query sees the current fields but pays for the whole climb.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace uimath {
UiMatrix Translate(Vector2 t) {
    UiMatrix m(1.0f);
    m[2] = glm::vec3(t.x, t.y, 1.0f);
    return m;
}
UiMatrix Scale(Vector2 s) {
    UiMatrix m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}
UiMatrix Rotate(float degrees) {
    const float r = degrees * math::kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    UiMatrix m(1.0f);
    // The columns are the images of the x and y axes: 90 degrees sends (1, 0) to (0, 1), which is
    // counter-clockwise with +Y up.
    m[0] = glm::vec3(c, s, 0.0f);
    m[1] = glm::vec3(-s, c, 0.0f);
    return m;
}
}  // namespace uimath

namespace {
// The rotation about Z of a local rotation (the UI is flat, other axes are ignored).
float ZDegrees(const Quaternion& q) {
    const Vector3 x = q * Vector3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.y, x.x) * math::kRad2Deg;
}

bool Invert(const UiMatrix& m, UiMatrix& inverse) {
    // A zero scale on either axis collapses the matrix, which then has no inverse; the output is
    // left untouched.
    if (std::abs(glm::determinant(m)) < 1e-12f) return false;
    inverse = glm::inverse(m);
    return true;
}

UiRect Bounds(const Vector2 corners[4]) {
    Vector2 lo = corners[0], hi = corners[0];
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, corners[i]);
        hi = glm::max(hi, corners[i]);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

void RectTransform::SetAnchorPoint(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

// Example on x: a parent from -100 to 100, anchors 0 and 1, sizeDelta -20 and pivot 0.5 give a
// size of 180, a pivot at 0 and a local rect from -90 to 90.
void RectTransform::Layout(const UiRect& parentRect, UiRect& localRect, UiMatrix& toParent) const {
    const Vector2 lo = parentRect.PointAt(anchorMin);
    const Vector2 hi = parentRect.PointAt(anchorMax);
    const Vector2 size = (hi - lo) + sizeDelta;
    const Transform* t = transform();
    // The Transform's local position adds to the anchored position, so position tweens of UI
    // objects move them like any other object.
    const Vector3 offset = t->localPosition();
    const Vector2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition + Vector2(offset.x, offset.y);
    localRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vector3 s = t->localScale();
    // Read right to left: scale, rotate, then move. The local origin is the pivot, so moving last
    // keeps the other two acting about it.
    toParent = uimath::Translate(pivotAt) * uimath::Rotate(ZDegrees(t->localRotation())) *
               uimath::Scale({s.x * feedbackScale.x, s.y * feedbackScale.y});
}

RectTransform::Resolved RectTransform::Resolve() const {
    // A root canvas ends the climb with its own layout, so the anchors and offsets stored on its
    // RectTransform play no part.
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return canvas->RootLayout();
    Resolved parent;
    parent.rect = {};
    // The climb also ends at a parent without a RectTransform, even if a higher ancestor has one;
    // the identity matrix and scale 1 then stand in.
    if (const Transform* p = transform()->parent())
        if (const auto* parentRect = p->GetComponent<RectTransform>()) parent = parentRect->Resolve();
    Resolved out;
    out.scale = parent.scale;
    UiMatrix toParent(1.0f);
    Layout(parent.rect, out.rect, toParent);
    out.toScreen = parent.toScreen * toParent;
    return out;
}

UiRect RectTransform::rect() const { return Resolve().rect; }

UiMatrix RectTransform::localToScreen() const { return Resolve().toScreen; }

UiMatrix RectTransform::localToCanvas() const {
    const Resolved r = Resolve();
    // Dividing after toScreen takes pixels back to canvas units: at scale 2, pixel (300, 100)
    // becomes (150, 50).
    return uimath::Scale({1.0f / r.scale, 1.0f / r.scale}) * r.toScreen;
}

float RectTransform::canvasScale() const { return Resolve().scale; }

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // The loop does not stop at the first match, so the outermost Canvas wins.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>()) found = c;
    return found;
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const {
    const Resolved r = Resolve();
    const UiRect& q = r.rect;
    corners[0] = uimath::Apply(r.toScreen, {q.xMin(), q.yMin()});
    corners[1] = uimath::Apply(r.toScreen, {q.xMin(), q.yMax()});
    corners[2] = uimath::Apply(r.toScreen, {q.xMax(), q.yMax()});
    corners[3] = uimath::Apply(r.toScreen, {q.xMax(), q.yMin()});
}

void RectTransform::GetCanvasCorners(Vector2 corners[4]) const {
    const float s = canvasScale();
    GetWorldCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] /= s;
}

UiRect RectTransform::screenRect() const {
    Vector2 c[4];
    GetWorldCorners(c);
    return Bounds(c);
}

UiRect RectTransform::canvasRect() const {
    Vector2 c[4];
    GetCanvasCorners(c);
    return Bounds(c);
}

bool RectTransform::ScreenToLocal(Vector2 screenPoint, Vector2& local) const {
    UiMatrix inverse;
    if (!Invert(localToScreen(), inverse)) return false;
    local = uimath::Apply(inverse, screenPoint);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const Resolved r = Resolve();
    UiMatrix inverse;
    if (!Invert(r.toScreen, inverse)) return false;
    // Testing in local space follows the rotated rect itself, not its larger screen bounds.
    return r.rect.Contains(uimath::Apply(inverse, screenPoint));
}

}  // namespace platform
