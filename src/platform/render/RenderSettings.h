// RenderSettings: the scene-wide lighting values of one engine (the ambient colour that lights
// every surface from all sides).
#pragma once

#include "platform/core/MathUtil.h"

namespace platform {

class Engine;

struct RenderSettings {
    Color ambientLight{0.45f, 0.45f, 0.5f, 1.0f};

    // The settings of `engine`'s renderer (created on first use).
    static RenderSettings& Of(Engine& engine);
};

}  // namespace platform
