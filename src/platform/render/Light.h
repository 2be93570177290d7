// Light: a directional light (sun through the windows; it shines along its transform's forward
// axis) or a point light (a lamp) with a range in scene units beyond which it adds nothing.
// The renderer uses the brightest enabled directional light and up to eight point lights.
#pragma once

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;  // multiplies the colour; 1 is a clear day
    float range = 10.0f;     // point lights only

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    int registryIndex = -1;
};

}  // namespace platform
