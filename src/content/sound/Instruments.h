// Instruments: the voices the tunes and effects are played on, built from the oscillators,
// noise and envelopes. Each adds one note into a Signal at a time in seconds; gains are linear
// (0.3 is a comfortable level before the final normaliser).
#pragma once

#include <cstdint>
#include <vector>

#include "content/sound/Oscillator.h"
#include "content/sound/Signal.h"

namespace content {

// A struck glassy chime (FM bell); `decay` is the ring's time constant in seconds.
void AddBell(Signal& out, float at, float hz, float decay, float gain);
// A music-box tine: pure tone with a short bright partial on the strike.
void AddMusicBox(Signal& out, float at, float hz, float gain);
// A wooden bar struck with a soft mallet (fundamental plus the fourth partial).
void AddMarimba(Signal& out, float at, float hz, float gain);
// A breathy flute-like tone with gentle vibrato, held for `seconds`.
void AddFlute(Signal& out, float at, float seconds, float hz, float gain);
// A round low bass note.
void AddSoftBass(Signal& out, float at, float seconds, float hz, float gain);
// A warm held chord of slightly detuned triangles.
void AddPad(Signal& out, float at, float seconds, const std::vector<float>& chord, float gain);
// A plucked string (Karplus-Strong): guitar and harp.
void AddPluck(Signal& out, float at, float hz, float decay, float gain, std::uint32_t seed = 7);
// A short wooden tick tuned near `hz` (clicks, latches, footsteps).
void AddClick(Signal& out, float at, float hz, float gain, std::uint32_t seed = 3);
// A soft low knock whose pitch drops from `hz` (drops, bumps, knocks).
void AddThump(Signal& out, float at, float hz, float gain);
// A gliding tone from `hz` to `endHz` over `seconds` with a quick attack and smooth end.
void AddBlip(Signal& out, float at, float hz, float endHz, float seconds, float gain, Wave wave = Wave::Sine);
// A water droplet: a sine chirping upward with a fast decay.
void AddBubble(Signal& out, float at, float hz, float gain);

}  // namespace content
