// AudioMixer: the sample-level arithmetic of the mix. A voice is one playing clip read from a
// fractional position with a fixed step per output frame (clip rate / output rate x pitch),
// converted from 16-bit PCM, linearly interpolated, mono spread to both sides, added into an interleaved stereo buffer.
// The soft clip guard keeps loud sums below full scale without a hard edge.
#pragma once

#include "platform/audio/AudioClip.h"

namespace platform {

namespace audiomix {

// Below this level the guard leaves samples untouched.
constexpr float kSoftClipKnee = 0.8f;

// Adds `frames` frames of `clip`, read from clip frame `position` advancing `step` clip frames
// per output frame, scaled by `gain`, into `out` (interleaved stereo). A looping voice wraps
// to the start and interpolates across the seam; a one-shot voice falls silent at the end.
void MixVoice(const AudioClip& clip, double position, double step, bool loop, float gain, float* out, int frames);

// Identity up to the knee, then a smooth rising curve towards +-1 that never passes it.
float SoftClip(float sample);
void SoftClipBuffer(float* samples, int count);

}  // namespace audiomix
}  // namespace platform
