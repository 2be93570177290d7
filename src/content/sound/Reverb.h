// Reverb: space around dry sounds. AddEcho repeats a sound a few times, each softer and duller
// (a cuckoo in the garden, a ring down the hall); AddReverb is a small Schroeder room (four
// damped combs into two all-passes) that makes music and chimes sit in a soft, warm space.
#pragma once

#include "content/sound/Signal.h"

namespace content {

// Adds `repeats` echoes `delay` seconds apart, each `feedback` times the last; the signal grows.
void AddEcho(Signal& signal, float delay, float feedback, int repeats);

struct ReverbSettings {
    float size = 0.5f;     // 0..1, longer combs and a longer tail
    float damping = 0.5f;  // 0..1, how quickly highs die in the tail
    float wet = 0.25f;     // level of the reverb added to the dry sound
    float tail = 0.8f;     // s of room added after the end (0 for loops: fold it afterwards)
};

void AddReverb(Signal& signal, const ReverbSettings& settings);

}  // namespace content
