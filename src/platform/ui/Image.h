// Image: draws a sprite (or a plain colour) tinted with its colour. Simple stretches the sprite
// over the rect; Sliced keeps the sprite's borders at their pixel size (rounded corners stay
// round at any size); Filled shows a part of the sprite: horizontal, vertical or radial by
// fillAmount (0..1), for progress bars and timers.
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from
    // the top. Radial: 0 starts at the top, 1 right, 2 bottom, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Sizes the rect to the sprite's pixel size (one sprite pixel per canvas unit).
    void SetNativeSize();

    void Populate(const UiDrawContext& context, UiDrawList& out) override;

private:
    void PopulateSliced(const UiDrawContext& context, UiDrawList& out, const Color& tint) const;
    void PopulateFilled(const UiDrawContext& context, UiDrawList& out, const Color& tint) const;
    void PopulateRadial(const UiDrawContext& context, UiDrawList& out, const Color& tint) const;
};

}  // namespace platform
