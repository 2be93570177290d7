/*
 * Draws a shared CPU image as one tinted quad, and can size the rect to the part of the texture
 * that uvRect selects.
 */
#include "platform/ui/RawImage.h"

namespace platform {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // Equal anchors span nothing, so sizeDelta alone sets the size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {static_cast<float>(texture->width) * uvRect.width, static_cast<float>(texture->height) * uvRect.height};
}

void RawImage::Populate(const UiDrawContext& context, UiDrawList& out) {
    AddRect(out, context, context.rect, uvRect, Tinted(color, context.alpha), texture.get());
}

}  // namespace platform
