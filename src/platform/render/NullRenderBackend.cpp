/*
 * Remembers the last frame's size and background, and answers read-backs from them.
 */
#include "platform/render/NullRenderBackend.h"

namespace platform {

void NullRenderBackend::Render(const FrameData& frame) {
    width = frame.width;
    height = frame.height;
    background = frame.background;
}

bool NullRenderBackend::ReadPixels(PixelBuffer& out) {
    // Fails until a frame with a positive size has been rendered.
    if (width <= 0 || height <= 0) return false;
    out.Resize(width, height);
    out.Fill(Color(Vector3(background), 1.0f));
    return true;
}

}  // namespace platform
