/*
 * Checks how a settings store keeps integers and strings in a JSON file: what survives reopening,
 * what a simulated crash leaves behind, and how damaged, special, oversized or unwritable files
 * are met. The tests share one path in the test world's data folder, and a second store on that
 * path followed by Load() plays the next start of the program. Setters reach the disk by
 * themselves, so a test can read values back without calling Save(). Results are judged by the
 * values read, the files left beside the store and the captured log.
 */
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PrefsStore.h"
#include "support/TestWorld.h"

using platform::PrefsStore;

namespace {

class PrefsTest : public testing_support::WorldTest {
protected:
    std::filesystem::path file() const { return world.dataDir() / "store.json"; }
    // The stream closes when the function returns, so the bytes are on disk before a test calls
    // Load(). Binary mode and the string's own length let zero bytes through.
    void WriteRaw(const std::string& bytes) const {
        std::ofstream out(file(), std::ios::binary);
        out << bytes;
    }
    // Appends to the file name itself, giving store.json.tmp for ".tmp"; operator/ would name an
    // entry inside store.json instead.
    std::filesystem::path sibling(const std::string& suffix) const {
        auto p = file();
        p += suffix;
        return p;
    }
    // A file that cannot be opened reads as empty text, so a missing copy fails a comparison with
    // its expected contents.
    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Counts lines of exactly Warning level since the last ClearLog(); errors are not included.
    int Warnings() const {
        int n = 0;
        for (const auto& line : world.log().lines) n += line.level == platform::LogLevel::Warning;
        return n;
    }
};

TEST_F(PrefsTest, ValuesSurviveReopening) {
    PrefsStore store(file());
    store.SetInt("play_num", 3);
    store.SetString("LanguagePreference", "Spanish");
    store.SetInt("rate", -1);
    store.DeleteKey("rate");

    // The first store is still alive here, so the values, and the deletion of "rate", must have
    // been written by the calls themselves and not by a destructor.
    PrefsStore reopened(file());
    reopened.Load();
    EXPECT_EQ(reopened.GetInt("play_num"), 3);
    EXPECT_EQ(reopened.GetString("LanguagePreference"), "Spanish");
    EXPECT_FALSE(reopened.HasKey("rate"));
    EXPECT_EQ(reopened.GetInt("rate", 7), 7);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(PrefsTest, AKeyReadAsTheOtherKindGivesTheDefault) {
    PrefsStore store(file());
    store.SetString("name", "Sunny");
    store.SetInt("count", 4);
    EXPECT_EQ(store.GetInt("name", -2), -2);
    EXPECT_EQ(store.GetString("count", "none"), "none");
}

TEST_F(PrefsTest, ACrashBeforeTheRenameLeavesTheOldFileInPlace) {
    PrefsStore store(file());
    store.SetInt("select_age", 2019);
    // Set only after 2019 has been saved, so the save inside the next SetInt is the one cut short.
    store.SimulateCrashAt(PrefsStore::CrashPoint::AfterWritingTemporary);
    store.SetInt("select_age", 2021);
    EXPECT_FALSE(store.Save());

    PrefsStore afterRestart(file());
    afterRestart.Load();
    EXPECT_EQ(afterRestart.GetInt("select_age"), 2019);
    // A leftover temporary file is not treated as damage, so the restart logs no warning.
    EXPECT_EQ(Warnings(), 0);

    // The next good save replaces both the old file and the stale temporary one.
    afterRestart.SetInt("select_age", 2022);
    PrefsStore again(file());
    again.Load();
    EXPECT_EQ(again.GetInt("select_age"), 2022);
}

TEST_F(PrefsTest, ACrashAfterTheRenameKeepsTheNewValue) {
    PrefsStore store(file());
    store.SetInt("rate", 1);
    store.SimulateCrashAt(PrefsStore::CrashPoint::AfterRename);
    store.SetInt("rate", 2);
    // Only the file is judged here, not what Save() returns: once the rename is done, the new
    // value counts.
    store.Save();
    PrefsStore afterRestart(file());
    afterRestart.Load();
    EXPECT_EQ(afterRestart.GetInt("rate"), 2);
}

TEST_F(PrefsTest, CorruptFilesGiveDefaultsOneWarningAndAreKeptAside) {
    // The binary case needs its explicit length, because a plain C string would end at the leading
    // zero byte. The last two cases are valid JSON whose top level is not an object.
    const std::string cases[] = {
        "",
        std::string("\x00\xff\xfe garbage \x01", 14),
        R"({"ints": {"play_num": 3)",
        "[1, 2, 3]",
        "\"just a string\"",
    };
    for (const auto& bytes : cases) {
        world.ClearLog();
        WriteRaw(bytes);
        PrefsStore store(file());
        store.Load();
        // The default 5 differs from the 3 in the cut-off case, so a value salvaged from half a
        // file would show.
        EXPECT_EQ(store.GetInt("play_num", 5), 5);
        EXPECT_EQ(Warnings(), 1) << "contents: " << bytes;
        EXPECT_TRUE(world.log().Contains("unreadable"));
        auto kept = file();
        kept += ".corrupt";
        EXPECT_TRUE(std::filesystem::exists(kept));
        // Frees the name for the next case; a copy left here would satisfy the exists check by
        // itself.
        std::filesystem::remove(kept);
    }
}

TEST_F(PrefsTest, EveryCorruptFileIsKeptUnderItsOwnNumber) {
    const std::string versions[] = {"first {", "second [", "third ]"};
    for (const auto& bytes : versions) {
        WriteRaw(bytes);
        // Load() moves the bad file away, so each round writes a fresh store.json and the next
        // copy takes the next free suffix.
        PrefsStore(file()).Load();
    }
    EXPECT_EQ(ReadAll(sibling(".corrupt")), "first {");
    EXPECT_EQ(ReadAll(sibling(".corrupt.1")), "second [");
    EXPECT_EQ(ReadAll(sibling(".corrupt.2")), "third ]");
    EXPECT_TRUE(world.log().Contains("kept as " + sibling(".corrupt.2").string()));
}

TEST_F(PrefsTest, WhenNoCopyCanBeKeptTheWarningSaysSo) {
    for (int copy = 0; copy < PrefsStore::kMaxCorruptCopies; ++copy) {
        WriteRaw("broken " + std::to_string(copy));
        PrefsStore(file()).Load();
    }
    // The loads above each logged their own "kept as" line, which would break the check for its
    // absence below.
    world.ClearLog();
    WriteRaw("one too many");
    PrefsStore store(file());
    store.Load();
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(world.log().Contains("could not be kept")) << world.log().lines.back().message;
    EXPECT_FALSE(world.log().Contains("kept as"));
    EXPECT_EQ(ReadAll(sibling(".corrupt")), "broken 0");  // the earliest copy is untouched
}

// Each of these would hang start-up, eat memory or take seconds if it were read like a file.
TEST_F(PrefsTest, SpecialOrHugeSettingsFilesGiveDefaultsWithOneWarning) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this pointer type. A failed ASSERT inside one leaves
        // only that lambda, not the test.
        void (*make)(const std::filesystem::path&);
        const char* reason;
    };
    const Case cases[] = {
        {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "pipe"},
        {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "device"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "folder"},
        {"an oversized file",
         [](const std::filesystem::path& p) {
             // The temporary stream closes at the end of this statement, before the resize. The
             // file is then stretched to one byte past the limit, the smallest size that must be
             // refused.
             std::ofstream(p) << R"({"ints": {"play_num": 3}})";
             std::filesystem::resize_file(p, PrefsStore::kMaxFileBytes + 1);
         },
         "larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.ClearLog();
        c.make(file());
        PrefsStore store(file());
        store.Load();
        EXPECT_FALSE(store.HasKey("play_num"));
        EXPECT_EQ(Warnings(), 1);
        EXPECT_TRUE(world.log().Contains(c.reason)) << world.log().lines.back().message;
        // Set aside, so the next save neither fails on it nor destroys it.
        store.SetInt("play_num", 1);
        PrefsStore reread(file());
        reread.Load();
        EXPECT_EQ(reread.GetInt("play_num"), 1);
        // remove_all also copes with the folder case, and removes a link without touching its
        // target. Both names must be free before the next case is made.
        std::filesystem::remove_all(sibling(".corrupt"));
        std::filesystem::remove(file());
    }
}

TEST_F(PrefsTest, ALinkPlantedAsTheTemporaryFileIsNeverWrittenThrough) {
    const auto victim = world.dataDir() / "victim.txt";
    std::ofstream(victim) << "precious";
    std::filesystem::create_symlink(victim, sibling(".tmp"));
    PrefsStore store(file());
    store.SetInt("play_num", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadAll(victim), "precious");
    // The refused save leaves the link alone, so saves go on failing until it is removed, unlike a
    // stale regular temporary file, which is simply replaced.
    EXPECT_TRUE(std::filesystem::is_symlink(sibling(".tmp")));
    EXPECT_TRUE(world.log().Contains("is in the way"));

    // A dangling link is refused too: it must not be created through.
    std::filesystem::remove(sibling(".tmp"));
    std::filesystem::create_symlink(world.dataDir() / "made-through-a-link", sibling(".tmp"));
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(world.dataDir() / "made-through-a-link"));
}

TEST_F(PrefsTest, AStoreReadFromTextComesBackFromItsOwnText) {
    PrefsStore store;
    ASSERT_TRUE(store.ReadText(R"({"ints": {"rate": -3}, "strings": {"AdBundleLoaderPath": "a\u00e9b"}})"));
    PrefsStore copy;
    ASSERT_TRUE(copy.ReadText(store.Text()));
    EXPECT_EQ(copy.GetInt("rate"), -3);
    EXPECT_EQ(copy.GetString("AdBundleLoaderPath"), "a\xc3\xa9" "b");
    std::string reason;
    EXPECT_FALSE(copy.ReadText("[]", &reason));
    // A failed ReadText also drops what the store held before: the -3 checked above is gone.
    EXPECT_FALSE(copy.HasKey("rate"));
    EXPECT_FALSE(reason.empty());
}

TEST_F(PrefsTest, ValuesOfTheWrongTypeAreSkippedAndTheRestKept) {
    // "huge" exceeds the 32-bit maximum 2147483647, and "wraps" is 2^64 - 1, which would turn into
    // -1 if narrowed before its range was checked.
    WriteRaw(R"({"ints": {"play_num": 4, "rate": "high", "huge": 99999999999,
                          "wraps": 18446744073709551615},
                 "strings": {"LanguagePreference": "Portuguese", "bad": 3}})");
    PrefsStore store(file());
    store.Load();
    EXPECT_EQ(store.GetInt("play_num"), 4);
    EXPECT_EQ(store.GetString("LanguagePreference"), "Portuguese");
    EXPECT_FALSE(store.HasKey("rate"));
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_FALSE(store.HasKey("wraps"));
    EXPECT_FALSE(store.HasKey("bad"));
    // Four bad entries share one warning.
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(PrefsTest, AnUnwritableFolderIsReportedNotThrown) {
    PrefsStore store("/proc/sunnyrooms-no-such-place/prefs.json");
    store.SetInt("play_num", 1);  // in memory still
    EXPECT_EQ(store.GetInt("play_num"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(world.log().Contains("could not save"));
}

TEST_F(PrefsTest, PlayerPrefsWritesIntoTheDataFolder) {
    platform::PlayerPrefs::Open(world.dataDir() / "sub");
    platform::PlayerPrefs::SetInt("ApplicationSessions", 9);
    platform::PlayerPrefs::Close();
    // Close() forgets the values in memory, so the 9 read after the second Open() must come from
    // disk.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("ApplicationSessions"));
    platform::PlayerPrefs::Open(world.dataDir() / "sub");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ApplicationSessions"), 9);
    platform::PlayerPrefs::Close();
}

}  // namespace
