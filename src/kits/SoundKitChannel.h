// SoundKitChannel: the three groups of sound sources owned by the sound kit.
#pragma once

#include <cstdint>

namespace KivvoKit {

enum class SoundKitChannel : std::int32_t {
    MUSIC_CHANNEL = 0,
    SFX_CHANNEL = 1,
    VOICE_CHANNEL = 2,
};

}  // namespace KivvoKit
