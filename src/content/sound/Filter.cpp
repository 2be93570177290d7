/*
 * Computes the coefficients of both filters from a cutoff in Hz. Neither SetCutoff touches the
 * running state, so a sweep can move the cutoff in mid-sound without restarting the filter.
 */
#include "content/sound/Filter.h"

#include <algorithm>
#include <cmath>

#include "content/sound/Signal.h"

namespace content {
namespace {

// Stays above zero and below half the sample rate, beyond which a digital filter has no meaningful
// cutoff.
float ClampCutoff(float hz) { return std::clamp(hz, 10.0f, 0.45f * static_cast<float>(kSampleRate)); }

}  // namespace

void OnePole::SetCutoff(float cutoffHz) {
    // The clamp keeps this between 0 and about 0.94, so the state moves towards the input without
    // overshooting.
    coefficient = 1.0f - std::exp(-kTwoPi * ClampCutoff(cutoffHz) / static_cast<float>(kSampleRate));
}

void Biquad::SetCutoff(float cutoffHz) {
    const float w = kTwoPi * ClampCutoff(cutoffHz) / static_cast<float>(kSampleRate);
    const float cw = std::cos(w);
    // The floor on the quality avoids a division by zero.
    const float alpha = std::sin(w) / (2.0f * std::max(0.1f, quality));
    const float a0 = 1.0f + alpha;
    float n0 = 0.0f, n1 = 0.0f, n2 = 0.0f;
    switch (filterKind) {
        case FilterKind::LowPass:
            n0 = (1.0f - cw) * 0.5f; n1 = 1.0f - cw; n2 = n0;
            break;
        case FilterKind::BandPass:  // peak gain 1 at the centre
            n0 = alpha; n1 = 0.0f; n2 = -alpha;
            break;
        case FilterKind::HighPass:
            n0 = (1.0f + cw) * 0.5f; n1 = -(1.0f + cw); n2 = n0;
            break;
    }
    // Dividing by a0 here spares Process a division per sample.
    b0 = n0 / a0; b1 = n1 / a0; b2 = n2 / a0;
    a1 = -2.0f * cw / a0; a2 = (1.0f - alpha) / a0;
}

}  // namespace content
