#include "platform/render/RenderBackend.h"

namespace platform {

void FrameData::Clear() {
    opaque.clear();
    transparent.clear();
    onTopOpaque.clear();
    onTopTransparent.clear();
    particles.clear();
    onTopParticles.clear();
    overlays.clear();
    lighting = LightingData{};
    hasCamera = false;
    blur = false;
}

}  // namespace platform
