// UiDrawList: what the UI toolkit hands the renderer each frame: textured, tinted quads in
// screen pixels (origin bottom-left), in drawing order. Images live on the CPU; the renderer
// uploads one when its version changes, so the UI never touches the graphics API.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

struct UiImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows bottom to top
    std::uint64_t version = 0;       // bumped on every change of the pixels
};

struct UiQuad {
    Vector2 corners[4];  // bottom-left, bottom-right, top-right, top-left, in pixels
    Vector2 uvs[4];      // texture coordinates of the same corners
    Color color{1.0f, 1.0f, 1.0f, 1.0f};  // tint times the group alpha
    const UiImageData* image = nullptr;   // null draws plain colour
};

struct UiDrawList {
    std::vector<UiQuad> quads;
    void Clear() { quads.clear(); }  // keeps capacity: steady frames allocate nothing
};

}  // namespace platform
