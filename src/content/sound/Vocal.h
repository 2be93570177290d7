// Vocal: a small formant voice for the family's sounds. A buzzing source at the speaker's pitch
// goes through three vowel resonances; the pitch follows a contour and the vowel moves along a
// path, which is enough for a friendly "wheee", "aaah" or "miaow". Higher `formantScale` gives a
// smaller throat (children, baby, cat).
#pragma once

#include <cstdint>
#include <vector>

#include "content/sound/Signal.h"

namespace content {

enum class Vowel { A, E, I, O, U, M };  // M: closed-mouth hum

struct VocalPoint {
    float time = 0.0f;    // 0..1 of the sound's length
    float pitch = 1.0f;   // multiple of the speaker's base pitch
    Vowel vowel = Vowel::A;
};

struct Vocal {
    float hz = 200.0f;           // speaker's base pitch
    float formantScale = 1.0f;   // 1 adult man, ~1.15 woman, ~1.3 child
    float seconds = 0.4f;
    std::vector<VocalPoint> path{{0.0f, 1.0f, Vowel::A}, {1.0f, 1.0f, Vowel::A}};
    float breath = 0.08f;        // share of breathy noise
    float gain = 0.5f;
    float attack = 0.03f;
    float release = 0.12f;
    std::uint32_t seed = 17;
};

void AddVocal(Signal& out, float at, const Vocal& vocal);

}  // namespace content
