/*
 * Turns the current screen size into a scale factor, a size in canvas units and the root layout
 * that the canvas's content is placed in. All three are worked out afresh on each call, so a
 * screen change needs no notification. Enabling registers the canvas with the UI module and
 * disabling takes it out.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiModule.h"

namespace platform {

float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    // Blending in log space makes 2x wider and 2x taller screens meet half way (not 1.5x).
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    // With match 0.5, a 2560x720 screen against 1280x720 gives logs 1 and 0, blended to 0.5, so
    // the scale is about 1.41.
    return std::exp2(math::Lerp(byWidth, byHeight, math::Clamp01(match)));
}

// A constant factor of zero or less counts as 1, because size() and RootLayout() divide by the
// result.
float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    const UiScreen screen = Engine::HasCurrent() ? UiModule::Current().screen : UiScreen{};
    return ScaleFor({screen.width, screen.height}, referenceResolution, matchWidthOrHeight);
}

Vector2 Canvas::size() const {
    const UiScreen screen = Engine::HasCurrent() ? UiModule::Current().screen : UiScreen{};
    return Vector2(screen.width, screen.height) / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    // The search starts at the parent, otherwise the canvas would find itself.
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>(true);
}

RectTransform::Resolved Canvas::RootLayout() const {
    const UiScreen screen = Engine::HasCurrent() ? UiModule::Current().screen : UiScreen{};
    RectTransform::Resolved out;
    out.scale = scaleFactor();
    const Vector2 units = Vector2(screen.width, screen.height) / out.scale;
    out.rect = {-units.x * 0.5f, -units.y * 0.5f, units.x, units.y};
    // Scaling comes first, then the move to the screen centre: at scale 1 on 1280x720, local
    // (-640, -360) lands on pixel (0, 0).
    out.toScreen = uimath::Translate({screen.width * 0.5f, screen.height * 0.5f}) * uimath::Scale({out.scale, out.scale});
    return out;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UiModule::Of(Engine::Current()).Register(this); }

void Canvas::OnDisable() {
    if (auto* ui = Engine::Current().Module<UiModule>()) ui->Unregister(this);
}

}  // namespace platform
