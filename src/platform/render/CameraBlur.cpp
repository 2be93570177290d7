/*
 * Scales a blur's sigma to the image height and builds one half of its symmetric kernel.
 */
#include "platform/render/CameraBlur.h"

#include <algorithm>
#include <cmath>

namespace platform {

float CameraBlur::SigmaFor(int height) const { return std::max(0.0f, blurSize) * static_cast<float>(height) / 720.0f; }

int CameraBlur::GaussianWeights(float sigma, float* weights, int maxRadius) {
    if (sigma <= 0.01f || maxRadius <= 0) {
        weights[0] = 1.0f;
        return 0;
    }
    // The caller's array needs maxRadius + 1 floats; sigma 4 gives radius 12.
    const int radius = std::clamp(static_cast<int>(std::ceil(3.0f * sigma)), 1, maxRadius);
    float sum = 0.0f;
    for (int i = 0; i <= radius; ++i) {
        weights[i] = std::exp(-0.5f * static_cast<float>(i * i) / (sigma * sigma));
        // Offsets past 0 count twice, so the mirrored kernel sums to 1.
        sum += i == 0 ? weights[i] : 2.0f * weights[i];
    }
    for (int i = 0; i <= radius; ++i) weights[i] /= sum;
    return radius;
}

}  // namespace platform
