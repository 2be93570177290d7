/*
 * Empties a frame for the next gather and supplies the fallback row-by-row read.
 */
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
    // The fresh LightingData also puts pointCount back to 0.
    lighting = LightingData{};
    hasCamera = false;
    blur = false;
}

bool RenderBackend::ReadRows(PixelRowSink& sink) {
    PixelBuffer pixels;
    return ReadPixels(pixels) && pixels.SendRows(sink);
}

}  // namespace platform
