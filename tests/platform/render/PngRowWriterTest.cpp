// Writing a PNG a row at a time: the file decodes to exactly the pixels the whole-image writer's
// file decodes to, whatever filters the rows pick and however many data chunks it takes, and a
// write that fails part-way leaves no file under the final name (nor a temporary one).
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/render/PngRowWriter.h"
#include "TestPicture.h"

using platform::PixelBuffer;
using platform::PngRowWriter;

namespace {

using render_testing::Picture;

// The decoded file, rows top first; empty when it does not decode.
std::vector<unsigned char> Decode(const std::filesystem::path& file, int& w, int& h) {
    // The last argument asks for four channels whatever the file stores, so the result is w * h *
    // 4 bytes; n only receives the file's own channel count and is not used.
    int n = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!data) return {};
    std::vector<unsigned char> pixels(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return pixels;
}

// Lists every entry directly inside the folder, temporary files included, so a test can spot
// leftovers by counting. The order is unspecified.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    return names;
}

// Gives each test its own folder, named from the process id and the test name, so test processes
// running side by side do not see each other's files. The folder is removed even when an assertion
// ends the test early.
class PngRowWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pngrows-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

}  // namespace

TEST_F(PngRowWriterTest, RowsWrittenOneByOneDecodeToThePicturesPixels) {
    struct Case {
        int w, h;
        bool allNoise;
    };
    // Every case writes to the same rows.png, so from the second case on Finish has to replace an
    // existing file, and the folder still holds just one.
    for (const Case& c : {Case{1, 1, false}, Case{5, 1, false}, Case{1, 6, false}, Case{37, 23, false}, Case{400, 300, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const PixelBuffer picture = Picture(c.w, c.h, c.allNoise);
        PngRowWriter png((dir / "rows.png").string());
        ASSERT_TRUE(picture.SendRows(png));
        ASSERT_TRUE(png.Finish());

        int w = 0, h = 0;
        const std::vector<unsigned char> rows = Decode(dir / "rows.png", w, h);
        ASSERT_FALSE(rows.empty()) << stbi_failure_reason();
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_TRUE(rows == render_testing::TopRowFirst(picture)) << "the picture's own pixels";
        // The picture is 400 * 300 * 4 = 480,000 bytes and its noise hardly compresses, so the
        // file must pass 131,072 bytes.
        if (c.allNoise) {
            EXPECT_GT(std::filesystem::file_size(dir / "rows.png"), 2u * 64u * 1024u) << "several data chunks";
        }
        EXPECT_EQ(FilesIn(dir).size(), 1u) << "no temporary file is left";
    }
}

TEST_F(PngRowWriterTest, AWriteThatFailsPartWayLeavesNoFileUnderTheFinalName) {
    const PixelBuffer picture = Picture(400, 300, true);  // 480 KB, half of it noise
    const auto file = dir / "shot.png";
    {
        SCOPED_TRACE("a folder that does not exist");
        PngRowWriter png((dir / "missing" / "shot.png").string());
        EXPECT_FALSE(picture.SendRows(png));
        EXPECT_TRUE(png.writeFailed());
    }
    {
        SCOPED_TRACE("a device that takes nothing");
        PngRowWriter png("/dev/full");
        // The failure may surface while rows are sent or only at the end; if SendRows already
        // fails, Finish is not called.
        EXPECT_FALSE(picture.SendRows(png) && png.Finish());
        EXPECT_TRUE(png.writeFailed());
    }
    {
        SCOPED_TRACE("the disk fills up part-way");
        // The file size limit stands in for a full disk: writes past it fail with EFBIG.
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // The default action of SIGXFSZ ends the process; with it ignored, the write returns an
        // error instead.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit drops, to 102,400 bytes; the hard limit stays, so the old value can
        // be put back without privileges.
        small.rlim_cur = 100 * 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        PngRowWriter png(file.string());
        // The limit covers the whole process, so the result is kept and checked only after the
        // limit and signal handler are restored.
        const bool sent = picture.SendRows(png);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        EXPECT_FALSE(sent) << "a row's write fails, long before the last";
        EXPECT_TRUE(png.writeFailed());
        EXPECT_FALSE(png.Finish());
    }
    {
        SCOPED_TRACE("the rows stop coming");
        PngRowWriter png(file.string());
        ASSERT_TRUE(png.Begin(picture.width, picture.height));
        // Sends 100 of the 300 rows, 1,600 bytes each, then drops the writer without Finish.
        // Stopping early does not count as a failed write.
        for (int y = 0; y < 100; ++y) ASSERT_TRUE(png.Row(picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4));
        EXPECT_FALSE(png.writeFailed());
    }
    // Each writer above has been destroyed by the end of its block, so its cleanup is over before
    // the folder is listed.
    EXPECT_TRUE(FilesIn(dir).empty()) << "neither the file nor a temporary one";

    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // writer starts.
    std::ofstream(file) << "an older screenshot";
    {
        PngRowWriter png(file.string());
        ASSERT_TRUE(png.Begin(2, 2));
        EXPECT_FALSE(png.Finish()) << "two rows are missing";
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "an older screenshot")
        << "a failed write leaves the file before it as it was";
    EXPECT_EQ(FilesIn(dir).size(), 1u);
}
