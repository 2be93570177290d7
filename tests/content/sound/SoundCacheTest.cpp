// The sound cache in the data folder: a second start reads the clips instead of making them; a
// missing, damaged, foreign or hostile file is reported once, ignored (the clips are made as
// usual) and written again; the file is only ever replaced whole.
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "content/sound/SoundCache.h"
#include "content/sound/SoundLibrary.h"
#include "support/TestWorld.h"
#include "TinySounds.h"

using content::SoundCache;
using content::SoundLibrary;
using platform::AudioClip;
using namespace sound_test;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// TinyCatalogue() builds its static on the first call, so this initialiser doesn't depend on the
// order in which globals are set up.
const SoundCache::Key kTinyKey{TinyCatalogue().generatorVersion, content::kSampleRate};

// A file that can't be opened reads as no bytes instead of failing, so CacheIsValid treats a
// missing cache as empty input.
Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const Bytes& bytes) {
    // Truncating drops the old contents, so no tail of a longer file survives. An empty vector
    // still leaves an empty file behind. The folder must already exist.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Effects first, then music: the same order in which ValidCache encodes the clips, and Decode
// checks names by position. The views stay valid because the catalogue is static.
std::vector<std::string_view> TinyNames() {
    std::vector<std::string_view> names;
    for (const auto* list : {&TinyCatalogue().effects, &TinyCatalogue().music})
        for (const content::EffectRecipe& r : *list) names.push_back(r.name);
    return names;
}

// A valid cache of the tiny catalogue, as a first run writes it.
Bytes ValidCache(const SoundCache::Key& key = kTinyKey) {
    std::vector<AudioClip> clips;
    for (const auto* list : {&TinyCatalogue().effects, &TinyCatalogue().music}) {
        for (const content::EffectRecipe& r : *list) {
            AudioClip& clip = clips.emplace_back();
            clip.name = std::string(r.name);
            clip.sampleRate = content::kSampleRate;
            clip.samples = SerialPcm(r);
        }
    }
    // Pointers are taken only once every clip is in place; emplace_back may move the vector's
    // storage, which would leave earlier pointers dangling.
    std::vector<const AudioClip*> pointers;
    for (const AudioClip& c : clips) pointers.push_back(&c);
    return SoundCache::Encode(key, pointers);
}

// Copies byte by byte because the offset need not be aligned for T. The type of the value decides
// how many bytes are overwritten, so callers spell it out, and the field must lie wholly inside
// the buffer.
template <class T>
void Patch(Bytes& bytes, std::size_t at, T value) { std::memcpy(bytes.data() + at, &value, sizeof value); }

// Makes the body checksum right again after a patch, as a careful forger would.
void Reseal(Bytes& bytes) {
    // The checksum sits at byte 32 of the header and covers only what follows the header, so
    // storing it doesn't change the sum itself.
    Patch(bytes, 32, SoundCache::Checksum(bytes.data() + SoundCache::kHeaderBytes, bytes.size() - SoundCache::kHeaderBytes));
}

class SoundCacheTest : public testing_support::WorldTest {
protected:
    fs::path folder() const { return world.dataDir() / "data"; }
    fs::path file() const { return folder() / SoundLibrary::kCacheFileName; }

    // Starts a library on the folder and lets it finish, cache write included.
    std::unique_ptr<SoundLibrary> Run() {
        auto library = std::make_unique<SoundLibrary>(SoundLibrary::Options{.cacheFolder = folder(), .threads = 2, .catalogue = &TinyCatalogue()});
        // Without this wait the tests would look at the log and the file while the workers are
        // still busy.
        library->WaitForAll();
        return library;
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The samples are
    // compared exactly with a fresh serial synthesis, so the check is the same for clips that were
    // made and clips that were read.
    static void ExpectTheTinyClips(const SoundLibrary& library) {
        for (const auto* list : {&TinyCatalogue().effects, &TinyCatalogue().music}) {
            for (const content::EffectRecipe& r : *list) {
                const AudioClip* clip = library.Find(r.name);
                ASSERT_NE(clip, nullptr) << r.name;
                EXPECT_TRUE(library.IsReady(*clip)) << r.name;
                EXPECT_EQ(clip->samples, SerialPcm(r)) << r.name;
                EXPECT_EQ(clip->sampleRate, content::kSampleRate);
            }
        }
    }

    // Only a full hit counts: the key, the clip names and their order must all match. The decoded
    // clips and the reason are thrown away.
    static bool CacheIsValid(const fs::path& cache) {
        std::vector<AudioClip> clips;
        std::string reason;
        return SoundCache::Decode(ReadBytes(cache), kTinyKey, TinyNames(), clips, reason) == SoundCache::Result::Hit;
    }
};

struct BadCache {
    const char* what;
    std::function<void(const fs::path& file)> plant;
    const char* logged;  // the reason in the one warning
};

}  // namespace

TEST_F(SoundCacheTest, AFirstStartMakesTheClipsAndWritesTheCacheThatTheNextStartReads) {
    {
        // The block destroys the first library before the second starts, so the second can get its
        // clips only from the file.
        auto first = Run();
        ExpectTheTinyClips(*first);
        // Three effects and three music tracks.
        EXPECT_EQ(first->synthesisedCount(), 6);
        EXPECT_EQ(world.log().Count("Sound cache: none at " + file().string() + " yet"), 1);
        EXPECT_EQ(world.log().Count("Sound cache: wrote 6 clips to " + file().string()), 1);
    }
    EXPECT_TRUE(CacheIsValid(file()));
    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));
    auto second = Run();
    ExpectTheTinyClips(*second);
    EXPECT_EQ(second->synthesisedCount(), 0);
    EXPECT_EQ(world.log().Count("Sound cache: read 6 clips from " + file().string()), 1);
    // The log isn't cleared between the two runs, so the single match is the first run's write.
    EXPECT_EQ(world.log().Count("Sound cache: wrote"), 1) << "a cache that was read is not written again";
}

TEST_F(SoundCacheTest, ADamagedForeignOrHostileCacheIsReportedOnceIgnoredAndWrittenAgain) {
    // The flipped bit keeps its stale checksum, as the checksum is what must catch it. Damage
    // meant for a later check in the body is resealed. The clip count at byte 20 lies in the
    // header, outside the checksum, and needs no resealing.
    const std::vector<BadCache> cases{
        {"a flipped bit in a sample", [](const fs::path& f) { Bytes b = ValidCache(); b[b.size() - 3] ^= 0x10; WriteBytes(f, b); },
         "has a bad checksum"},
        {"a file cut short", [](const fs::path& f) { Bytes b = ValidCache(); b.resize(b.size() - 100); WriteBytes(f, b); },
         "is truncated"},
        {"a file shorter than its header", [](const fs::path& f) { WriteBytes(f, Bytes(12, 0)); }, "is truncated"},
        {"an empty file", [](const fs::path& f) { WriteBytes(f, {}); }, "is truncated"},
        {"another generator version", [](const fs::path& f) { WriteBytes(f, ValidCache({kTinyKey.generatorVersion + 1, kTinyKey.sampleRate})); },
         "is from another sound generator"},
        {"another sample rate", [](const fs::path& f) { WriteBytes(f, ValidCache({kTinyKey.generatorVersion, 48000})); },
         "has the wrong sample rate"},
        {"something else entirely", [](const fs::path& f) { WriteBytes(f, Bytes(4096, 0x5A)); }, "is not a sound cache"},
        {"a sealed clip claiming four billion frames",
         [](const fs::path& f) {
             Bytes b = ValidCache();
             // Beep is the first clip: its name starts 2 bytes into the body and takes 4, and 2
             // more bytes precede the count. The value is so near the 32-bit limit that adding 16
             // in 32 bits would wrap to 0.
             Patch(b, SoundCache::kHeaderBytes + 2 + 4 + 2, std::uint32_t{0xFFFFFFF0u});  // Beep's frame count
             Reseal(b);
             WriteBytes(f, b);
         },
         "claims more samples for Beep than it holds"},
        {"a header claiming four billion clips",
         [](const fs::path& f) { Bytes b = ValidCache(); Patch(b, 20, std::uint32_t{0xFFFFFFFFu}); WriteBytes(f, b); },
         "holds 4294967295 clips, expected 6"},
        {"a sealed body with the clips in another order",
         [](const fs::path& f) {
             Bytes b = ValidCache();
             // Both names have four letters, so nothing after the name shifts and only the name
             // check can object.
             std::memcpy(b.data() + SoundCache::kHeaderBytes + 2, "Hiss", 4);  // Beep renamed in place
             Reseal(b);
             WriteBytes(f, b);
         },
         "holds clip 'Hiss' where 'Beep' belongs"},
        {"a FIFO in its place", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "is not a regular file"},
    };
    for (const BadCache& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the previous case left, the rewritten cache included, so each case meets
        // only its own file.
        fs::remove_all(folder());
        fs::create_directories(folder());
        c.plant(file());
        // The counts below are per case, so lines from earlier runs must go first.
        world.ClearLog();
        auto library = Run();
        ExpectTheTinyClips(*library);
        EXPECT_EQ(library->synthesisedCount(), 6);
        EXPECT_EQ(world.log().Count("Sound cache: "), 2) << "one warning, one line for the new file";
        EXPECT_EQ(world.log().Count(c.logged), 1);
        // The warning has the path right after the prefix; the line about the new file has "wrote"
        // there, so it doesn't match.
        EXPECT_EQ(world.log().Count("Sound cache: " + file().string() + " "), 1);
        EXPECT_EQ(world.log().Count("; ignoring it, synthesising the sounds and writing it again"), 1);
        // In the FIFO case this also shows that a regular file took its place: opening a FIFO for
        // reading would block until a writer came.
        EXPECT_TRUE(CacheIsValid(file()));
    }
}

// A writer that is killed leaves at most its temporary file, which nobody reads; a fresh one
// means another instance is writing just now, so this one leaves it alone.
TEST_F(SoundCacheTest, TheCacheIsReplacedOnlyWholeAndAnotherWritersTemporaryIsLeftAlone) {
    fs::create_directories(folder());
    const fs::path temporary = file().string() + ".tmp";
    const Bytes whole = ValidCache();
    // A plain prefix of a valid cache, as an interrupted write would leave it. ValidCache must
    // yield at least 200 bytes for this range.
    const Bytes half(whole.begin(), whole.begin() + 200);
    WriteBytes(temporary, half);
    {
        auto library = Run();
        ExpectTheTinyClips(*library);
        EXPECT_EQ(world.log().Count("none at"), 1) << "the half file is not read";
        EXPECT_EQ(world.log().Count("another instance is writing it"), 1);
    }
    // The clips were made and usable, yet nothing was stored, since the fresh temporary file
    // blocked the write.
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(ReadBytes(temporary), half);

    // An hour later that writer is plainly dead: its leftover is replaced.
    fs::last_write_time(temporary, fs::file_time_type::clock::now() - std::chrono::hours(1));
    world.ClearLog();
    // The returned library is dropped at once; Run has already waited for the cache write.
    Run();
    EXPECT_EQ(world.log().Count("Sound cache: wrote 6 clips"), 1);
    EXPECT_TRUE(CacheIsValid(file()));
    EXPECT_FALSE(fs::exists(temporary));
}
