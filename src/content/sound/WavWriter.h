// WavWriter: saves an AudioClip as a 16-bit PCM WAV file (RIFF, little-endian), so that the
// generated sounds can be listened to in any player.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The whole file in memory: 44-byte header then the clip's 16-bit samples as they are.
std::vector<std::uint8_t> EncodeWav(const platform::AudioClip& clip);

// Writes the file; false (and `error` filled when given) if it cannot be written.
bool WriteWav(const std::filesystem::path& file, const platform::AudioClip& clip, std::string* error = nullptr);

}  // namespace content
