/*
 * Builds a WAV image in memory and writes it to disk. EncodeWav appends the header fields in file
 * order through the Put helpers, then the samples; WriteWav encodes first and opens the file
 * afterwards. The helpers emit bytes by shifting, so the output is little-endian on any machine.
 */
#include "content/sound/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace content {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

// The array type admits only four-character literals; the terminator is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const platform::AudioClip& clip) {
    // A channel count below one would give a frame size of zero.
    const auto channels = static_cast<std::uint16_t>(std::max(1, clip.channels));
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk and 8 for the data
    // header, plus the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);                      // size of the format chunk
    Put16(out, 1);                       // PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2u);    // bytes per second
    Put16(out, static_cast<std::uint16_t>(channels * 2u));  // bytes per frame
    Put16(out, 16);                      // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : clip.samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WriteWav(const std::filesystem::path& file, const platform::AudioClip& clip, std::string* error) {
    const std::vector<std::uint8_t> bytes = EncodeWav(clip);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (stream) stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write failure still reaches the check below.
    if (stream) stream.close();
    if (!stream) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace content
