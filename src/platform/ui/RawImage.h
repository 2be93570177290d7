// RawImage: draws any CPU image (a generated texture, a camera snapshot) over its rect with a
// uv rectangle, for tiling or showing part of the image.
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {

class RawImage final : public Graphic {
public:
    std::shared_ptr<const UiImageData> texture;
    UiRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Sizes the rect to the texture's pixel size.
    void SetNativeSize();

    void Populate(const UiDrawContext& context, UiDrawList& out) override;
};

}  // namespace platform
