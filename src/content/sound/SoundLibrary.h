// SoundLibrary: every sound of the game, generated in code on first use and kept for the
// whole run. Effects are named after the scene's sound fields (GenericButton, OpenDoor, ...)
// and listed in the scene table's order; music is the three background tracks Music_0..2.
// Generation is deterministic: fixed seeds give the same samples on every start.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

class SoundLibrary {
public:
    // The one library; the first call generates everything (about a second in a Release build).
    static const SoundLibrary& Get();

    // The effect or track with this exact name, or null.
    const platform::AudioClip* Find(std::string_view name) const;
    // The 82 scene sound effects in table order: mono, 44.1 kHz.
    const std::vector<platform::AudioClip>& effects() const { return effectClips; }
    // The three background tracks, Music_0, Music_1, Music_2, 30 to 60 s each.
    const std::vector<platform::AudioClip>& music() const { return musicClips; }

    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

private:
    SoundLibrary();
    std::vector<platform::AudioClip> effectClips;
    std::vector<platform::AudioClip> musicClips;
};

}  // namespace content
