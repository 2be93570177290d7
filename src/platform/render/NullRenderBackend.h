// NullRenderBackend: used when no OpenGL is available. It draws nothing; read-backs and
// screenshots give a plain image of the camera's background colour at the frame size.
#pragma once

#include "platform/render/RenderBackend.h"

namespace platform {

class NullRenderBackend final : public RenderBackend {
public:
    const char* name() const override { return "null"; }
    bool draws() const override { return false; }
    void Render(const FrameData& frame) override;
    bool ReadPixels(PixelBuffer& out) override;

private:
    int width = 0;
    int height = 0;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace platform
