// SoundCache: the generated clips saved as one file in the data folder, so a second start reads
// them instead of synthesising them again. The file is keyed by the sound generator's version
// and sample rate; anything else in it is checked before use: its size, magic, format and
// generator version, a checksum over the body, and every clip's name, channel count and length
// against the bytes really there. A file that fails any check is reported and ignored, never
// trusted for an allocation. Saving writes a temporary file and renames it over the old one, so
// a crash mid-write leaves the old file or none, never half of one.
//
// Layout (little-endian): "SUNNYSND", u32 format, u32 generator version, u32 sample rate,
// u32 clip count, u64 body bytes, u64 body checksum; then per clip u16 name length, the name,
// u16 channels, u32 frames and the 16-bit samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

class SoundCache {
public:
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::size_t kHeaderBytes = 40;
    // Far above the game's ~18 MB of clips; a bigger file is refused before it is read.
    static constexpr std::uint64_t kMaxFileBytes = 256ull << 20;

    struct Key {
        std::uint32_t generatorVersion = 0;
        int sampleRate = 0;
    };

    enum class Result { Hit, Missing, Rejected };

    // Reads `file` expecting exactly the clips `names`, in that order. Hit: `clips` holds them
    // (name, rate, channels, samples). Missing: there is no file. Rejected: `reason` says why
    // the file cannot be used ("is truncated ...", "has a bad checksum", ...).
    static Result Load(const std::filesystem::path& file, const Key& key, const std::vector<std::string_view>& names,
                       std::vector<platform::AudioClip>& clips, std::string& reason);

    // Writes the clips atomically; false with `reason` when the file cannot be written.
    static bool Save(const std::filesystem::path& file, const Key& key, const std::vector<const platform::AudioClip*>& clips,
                     std::string& reason);

    // The whole file as Save writes it (tests build damaged copies from this).
    static std::vector<std::uint8_t> Encode(const Key& key, const std::vector<const platform::AudioClip*>& clips);
    // Checks and decodes a whole file held in memory; the same checks as Load.
    static Result Decode(const std::vector<std::uint8_t>& bytes, const Key& key, const std::vector<std::string_view>& names,
                         std::vector<platform::AudioClip>& clips, std::string& reason);

    // 64-bit checksum of the body; detects damage, not forgery.
    static std::uint64_t Checksum(const std::uint8_t* data, std::size_t size);

    // The same checksum over a stream of `totalSize` bytes fed in pieces of any size.
    class StreamHash {
    public:
        explicit StreamHash(std::uint64_t totalSize) : h(0x243F6A8885A308D3ull ^ totalSize) {}
        void Add(const std::uint8_t* data, std::size_t size);
        std::uint64_t Finish() const;

    private:
        void Mix(std::uint64_t word);
        std::uint64_t h;
        std::uint8_t partial[8] = {};
        std::size_t pending = 0;
    };
};

}  // namespace content
