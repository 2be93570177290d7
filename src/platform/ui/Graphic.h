// Graphic: the base of UI components that draw (Image, RawImage, Text). Each frame the UI
// module hands a graphic its resolved rect and screen transform and the graphic appends its
// quads to the draw list. Graphics with raycastTarget set are what pointer hit tests find.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

// What a graphic needs to draw itself this frame.
struct UiDrawContext {
    UiRect rect;             // local rect (relative to the pivot)
    UiMatrix toScreen{1.0f};  // local to screen pixels
    float canvasScale = 1.0f;  // pixels per canvas unit
    float alpha = 1.0f;        // CanvasGroup alpha multiplied down the hierarchy
};

class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;

    // Appends this graphic's quads (screen pixels) to `out`.
    virtual void Populate(const UiDrawContext& context, UiDrawList& out) = 0;

protected:
    void Awake() override;

    // Appends a quad for the local-space corners `a`(bottom-left), `b`, `c`, `d` (counter-
    // clockwise) with their texture coordinates.
    static void AddQuad(UiDrawList& out, const UiDrawContext& context, const Vector2 local[4], const Vector2 uv[4],
                        const Color& tint, const UiImageData* image);
    // Appends an axis-aligned local rect with a uv rect.
    static void AddRect(UiDrawList& out, const UiDrawContext& context, const UiRect& local, const UiRect& uv,
                        const Color& tint, const UiImageData* image);
    // The tint with the group alpha applied.
    static Color Tinted(const Color& color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }
};

}  // namespace platform
