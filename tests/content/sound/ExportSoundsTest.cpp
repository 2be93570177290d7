// Exporting the sounds as WAV files for listening.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/sound/ExportSounds.h"
#include "content/sound/SoundLibrary.h"
#include "content/sound/WavWriter.h"
#include "support/TestWorld.h"

using testing_support::WorldTest;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, which the size check in ExpectWavOf catches.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// WAV numbers are little-endian: 44100 is stored as 44 AC 00 00 in hex. There is no bounds check,
// so the caller makes sure that four bytes are there.
std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }
std::string Tag(const std::vector<std::uint8_t>& b, size_t at) { return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4); }

// Checks a file against the clip it was written from: a plain 16-bit PCM header and the samples.
void ExpectWavOf(const std::filesystem::path& file, const platform::AudioClip& clip) {
    SCOPED_TRACE(file.string());
    const std::vector<std::uint8_t> b = ReadFile(file);
    // The header is 44 bytes long, and the field reads below rely on all of them being present.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes in all.
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1u);  // PCM
    EXPECT_EQ(U16(b, 22), clip.channels);
    EXPECT_EQ(U32(b, 24), 44100u);
    // Bytes per second: 88200 for mono, 176400 for stereo.
    EXPECT_EQ(U32(b, 28), 44100u * 2u * static_cast<unsigned>(clip.channels));
    EXPECT_EQ(U16(b, 32), 2 * clip.channels);
    EXPECT_EQ(U16(b, 34), 16u);
    EXPECT_EQ(Tag(b, 36), "data");
    // Both sizes are asserted before the loop, so no sample is read past the end of the file.
    ASSERT_EQ(U32(b, 40), clip.samples.size() * 2);
    ASSERT_EQ(b.size(), 44 + clip.samples.size() * 2);
    // The clip's own 16-bit samples, unchanged.
    for (size_t i = 0; i < clip.samples.size(); ++i)
        ASSERT_EQ(static_cast<std::int16_t>(U16(b, 44 + 2 * i)), clip.samples[i]) << "sample " << i;
}

}  // namespace

TEST_F(WorldTest, ExportSoundsWritesEveryClipAsAWavFileInANewFolder) {
    const std::filesystem::path dir = world.dataDir() / "export" / "sounds";
    ASSERT_TRUE(content::ExportSounds(dir));
    content::SoundLibrary& library = content::SoundLibrary::Get();
    library.WaitForAll();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files += entry.path().extension() == ".wav";
    // Two clips sharing a name would write to one file, and the count would then fall short.
    EXPECT_EQ(files, static_cast<int>(library.effects().size() + library.music().size()));
    for (const auto* list : {&library.effects(), &library.music()})
        for (const platform::AudioClip& clip : *list) ExpectWavOf(dir / (clip.name + ".wav"), clip);
}

TEST_F(WorldTest, ExportSoundsReportsAFolderItCannotCreate) {
    const std::filesystem::path blocker = world.dataDir() / "not-a-folder";
    // The temporary stream closes at the end of this statement, leaving a plain file where the
    // export needs a folder.
    std::ofstream(blocker) << "in the way";
    EXPECT_FALSE(content::ExportSounds(blocker / "sounds"));
    EXPECT_TRUE(world.log().Contains("ExportSounds: cannot create folder"));
    EXPECT_TRUE(world.log().Contains((blocker / "sounds").string()));
}

TEST_F(WorldTest, WriteWavReportsAFileItCannotWrite) {
    platform::AudioClip clip;
    clip.samples = {0, 16384, -16384};
    std::string error;
    // The folder "missing" is not created, so the file cannot be opened.
    EXPECT_FALSE(content::WriteWav(world.dataDir() / "missing" / "a.wav", clip, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(WorldTest, WavSamplesAreClampedToTheSixteenBitRange) {
    platform::AudioClip clip;
    clip.channels = 2;
    clip.SetSamples({1.5f, -1.5f, 0.25f, 0.0f});
    const std::vector<std::uint8_t> b = content::EncodeWav(clip);
    // Four samples of two bytes each follow the header.
    ASSERT_EQ(b.size(), 44u + 8u);
    EXPECT_EQ(U16(b, 22), 2u);
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 44)), 32767);
    // The range is symmetric: -1.5 is held at -1 and scaled by 32767, so -32768 does not appear.
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 46)), -32767);
    // 0.25 * 32767 is 8191.75, which rounds up; cutting off the fraction would give 8191.
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 48)), 8192);
}
