// A process killed (SIGKILL) at a random moment while it saves must leave the settings file
// either as it was or as the save meant it to be, never torn, and the next start must read a
// valid store. Each round forks a child that saves new versions in a loop and kills it after a
// seeded number of saves plus a seeded number of microseconds.
#include <atomic>
#include <chrono>
#include <random>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/storage/PrefsStore.h"
#include "support/TestWorld.h"

using platform::PrefsStore;

namespace {

constexpr int kRounds = 120;

// Big enough to need more than one page on disk, so half a file would show.
std::string Payload(int version) {
    return std::to_string(version) + ":" + std::string(6000, static_cast<char>('a' + version % 26));
}

// The version held by `text`, or -1 when it is not a whole payload.
int VersionOf(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return -1;
    const int version = std::stoi(text.substr(0, colon));
    return Payload(version) == text ? version : -1;
}

// Waits without sleeping: the kill moment is measured, not left to the scheduler.
void Spin(std::chrono::microseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
    }
}

class PrefsKillTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        savedByChild = new (shared) std::atomic<int>(0);
    }
    void TearDown() override { ::munmap(savedByChild, sizeof(std::atomic<int>)); }

    // Saves versions from `first` on, forever; publishes each one once its Save has returned.
    [[noreturn]] void SaveForever(int first) {
        PrefsStore store(file);
        for (int version = first;; ++version) {
            store.SetString("version", Payload(version));
            savedByChild->store(version);
        }
    }

    std::filesystem::path file = world.dataDir() / "prefs.json";
    std::atomic<int>* savedByChild = nullptr;
};

TEST_F(PrefsKillTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> savesFirst(0, 2);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    PrefsStore(file).SetString("version", Payload(0));
    int onDisk = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        savedByChild->store(onDisk);
        const int waitFor = onDisk + savesFirst(random);
        const auto extra = std::chrono::microseconds(microseconds(random));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(onDisk + 1);

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (savedByChild->load() < waitFor && std::chrono::steady_clock::now() < deadline) {
        }
        Spin(extra);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child died on its own";

        const int done = savedByChild->load();
        PrefsStore loaded(file);
        loaded.Load();
        const int version = VersionOf(loaded.GetString("version"));
        ASSERT_TRUE(version == done || version == done + 1)
            << "on disk: " << version << ", last save finished: " << done;
        onDisk = version;
    }
    for (const auto& line : world.log().lines) EXPECT_LT(line.level, platform::LogLevel::Warning) << line.message;
    auto corrupt = file;
    corrupt += ".corrupt";
    EXPECT_FALSE(std::filesystem::exists(corrupt));

    // Whatever a kill left behind (a stale temporary file), the next save goes through.
    PrefsStore afterwards(file);
    afterwards.Load();
    afterwards.SetString("version", Payload(onDisk + 1));
    EXPECT_TRUE(afterwards.Save());
    PrefsStore reread(file);
    reread.Load();
    EXPECT_EQ(VersionOf(reread.GetString("version")), onDisk + 1);
}

}  // namespace
