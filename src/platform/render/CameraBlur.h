// CameraBlur: put on the camera's object; while enabled the camera's image (everything but the
// UI) is blurred with a separable Gaussian, e.g. behind a parents' popup.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class CameraBlur : public Component {
public:
    // Standard deviation in pixels at a 720-pixel-high image; scaled with the image height.
    float blurSize = 4.0f;
    // Extra horizontal-and-vertical passes for a stronger blur (each adds the same sigma).
    int iterations = 1;

    // The sigma in pixels for an image `height` pixels high.
    float SigmaFor(int height) const;

    // Fills normalised Gaussian weights for offsets 0..radius (the centre first) and returns
    // the radius (at most maxRadius), covering about three sigmas.
    static int GaussianWeights(float sigma, float* weights, int maxRadius);
};

}  // namespace platform
