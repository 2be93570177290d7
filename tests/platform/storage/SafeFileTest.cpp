/*
 * Checks that reading accepts only regular files, directly or through a link, up to a byte limit,
 * and that reads and writes report failure by status or result with a reason in words.
 */
#include <fstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/storage/SafeFile.h"
#include "support/TestWorld.h"

using platform::SafeFile;
using Status = platform::SafeFile::ReadStatus;

namespace {

class SafeFileTest : public testing_support::WorldTest {};

TEST_F(SafeFileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    const auto dir = world.dataDir();
    std::ofstream(dir / "small.txt") << "hello";
    std::ofstream(dir / "big.txt") << "0123456789";
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "small.txt", dir / "link-to-small");
    struct Case {
        std::filesystem::path file;
        Status status;
        const char* why;
    };
    const Case cases[] = {
        {dir / "small.txt", Status::Ok, ""},
        {dir / "link-to-small", Status::Ok, ""},
        {dir / "big.txt", Status::TooLarge, "larger than 8 bytes"},
        {dir / "pipe", Status::NotRegular, "pipe"},
        {dir / "folder", Status::NotRegular, "folder"},
        {"/dev/zero", Status::NotRegular, "device"},
        {dir / "missing", Status::Missing, "does not exist"},
    };
    for (const auto& c : cases) {
        // With a limit of 8, the 5 bytes of "hello" fit and the 10 digits do not.
        const auto read = SafeFile::ReadRegular(c.file, 8);
        EXPECT_EQ(read.status, c.status) << c.file;
        EXPECT_NE(read.why.find(c.why), std::string::npos) << c.file << ": " << read.why;
        // A refused file gives no text at all, not its first 8 bytes.
        EXPECT_EQ(read.text, c.status == Status::Ok ? "hello" : "") << c.file;
    }
}

TEST_F(SafeFileTest, AFileAtExactlyTheLimitIsRead) {
    std::ofstream(world.dataDir() / "eight") << "12345678";
    const auto read = SafeFile::ReadRegular(world.dataDir() / "eight", 8);
    EXPECT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.text, "12345678");
}

TEST_F(SafeFileTest, AWriteToAFullDiskIsAFailure) {
    std::string why;
    // /dev/full opens normally and fails each write with "No space left on device", so the error
    // must be caught while writing or flushing, not at opening.
    EXPECT_FALSE(SafeFile::Write("/dev/full", "some bytes", &why));
    EXPECT_NE(why.find("No space"), std::string::npos) << why;
    EXPECT_FALSE(SafeFile::Write(world.dataDir() / "no-such-folder" / "x", "bytes", &why));

    ASSERT_TRUE(SafeFile::Write(world.dataDir() / "ok.txt", "written"));
    EXPECT_EQ(SafeFile::ReadRegular(world.dataDir() / "ok.txt", 100).text, "written");
}

}  // namespace
