// Writing read-back images as PNG: the file decodes to the buffer's pixels, top row first, the
// buffer keeps its pixels, and a write that cannot be made fails and leaves no file.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "platform/render/PixelBuffer.h"
#include "TestPicture.h"

using platform::PixelBuffer;
using render_testing::Picture;
using render_testing::TopRowFirst;

TEST(PixelBufferTest, APngDecodesToTheBuffersPixelsTopRowFirst) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("pixelbuffer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "picture.png").string();
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{5, 1}, std::pair{1, 6}, std::pair{37, 23}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const PixelBuffer picture = Picture(w, h);
        ASSERT_TRUE(picture.WritePng(file));
        EXPECT_EQ(picture.rgba.size(), static_cast<std::size_t>(w * h * 4)) << "the buffer keeps its pixels";
        int dw = 0, dh = 0, n = 0;
        unsigned char* decoded = stbi_load(file.c_str(), &dw, &dh, &n, 4);
        ASSERT_NE(decoded, nullptr);
        ASSERT_EQ(dw, w);
        ASSERT_EQ(dh, h);
        EXPECT_TRUE(std::vector<unsigned char>(decoded, decoded + static_cast<std::size_t>(w * h * 4)) == TopRowFirst(picture));
        stbi_image_free(decoded);
    }
    const std::string refused = (dir / "refused.png").string();
    EXPECT_FALSE(PixelBuffer{}.WritePng(refused)) << "an empty image";
    EXPECT_FALSE(std::filesystem::exists(refused));
    EXPECT_FALSE(Picture(4, 4).WritePng("/dev/full"));
    std::filesystem::remove_all(dir);
}
