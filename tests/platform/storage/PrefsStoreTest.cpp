#include <fstream>

#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PrefsStore.h"
#include "support/TestWorld.h"

using platform::PrefsStore;

namespace {

class PrefsTest : public testing_support::WorldTest {
protected:
    std::filesystem::path file() const { return world.dataDir() / "store.json"; }
    void WriteRaw(const std::string& bytes) const {
        std::ofstream out(file(), std::ios::binary);
        out << bytes;
    }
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
    store.SimulateCrashAt(PrefsStore::CrashPoint::AfterWritingTemporary);
    store.SetInt("select_age", 2021);
    EXPECT_FALSE(store.Save());

    PrefsStore afterRestart(file());
    afterRestart.Load();
    EXPECT_EQ(afterRestart.GetInt("select_age"), 2019);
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
    store.Save();
    PrefsStore afterRestart(file());
    afterRestart.Load();
    EXPECT_EQ(afterRestart.GetInt("rate"), 2);
}

TEST_F(PrefsTest, CorruptFilesGiveDefaultsOneWarningAndAreKeptAside) {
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
        EXPECT_EQ(store.GetInt("play_num", 5), 5);
        EXPECT_EQ(Warnings(), 1) << "contents: " << bytes;
        EXPECT_TRUE(world.log().Contains("unreadable"));
        auto kept = file();
        kept += ".corrupt";
        EXPECT_TRUE(std::filesystem::exists(kept));
        std::filesystem::remove(kept);
    }
}

TEST_F(PrefsTest, ValuesOfTheWrongTypeAreSkippedAndTheRestKept) {
    WriteRaw(R"({"ints": {"play_num": 4, "rate": "high", "huge": 99999999999},
                 "strings": {"LanguagePreference": "Portuguese", "bad": 3}})");
    PrefsStore store(file());
    store.Load();
    EXPECT_EQ(store.GetInt("play_num"), 4);
    EXPECT_EQ(store.GetString("LanguagePreference"), "Portuguese");
    EXPECT_FALSE(store.HasKey("rate"));
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_FALSE(store.HasKey("bad"));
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
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("ApplicationSessions"));
    platform::PlayerPrefs::Open(world.dataDir() / "sub");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ApplicationSessions"), 9);
    platform::PlayerPrefs::Close();
}

}  // namespace
