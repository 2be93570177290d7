/*
 * Gives drawing components a RectTransform and the helpers that turn local shapes into screen
 * quads. AddRect() expands a rect into corners and passes them to AddQuad(), which applies the
 * screen transform and appends the result.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::AddQuad(UiDrawList& out, const UiDrawContext& context, const Vector2 local[4], const Vector2 uv[4],
                      const Color& tint, const UiImageData* image) {
    UiQuad quad;
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = uimath::Apply(context.toScreen, local[i]);
        quad.uvs[i] = uv[i];
    }
    // The tint is stored as given; context.alpha is not applied here, so callers pass a colour
    // that already went through Tinted().
    quad.color = tint;
    quad.image = image;
    out.quads.push_back(quad);
}

void Graphic::AddRect(UiDrawList& out, const UiDrawContext& context, const UiRect& local, const UiRect& uv,
                      const Color& tint, const UiImageData* image) {
    // Corners and uvs must list their points in the same order, or the texture would appear turned
    // or mirrored.
    const Vector2 corners[4] = {{local.xMin(), local.yMin()},
                                {local.xMax(), local.yMin()},
                                {local.xMax(), local.yMax()},
                                {local.xMin(), local.yMax()}};
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    AddQuad(out, context, corners, uvs, tint, image);
}

}  // namespace platform
