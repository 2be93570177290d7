// Writing read-back images as PNG: the in-place encoder must give the very file stb's own
// writer gives (screenshots compared across versions stay byte for byte the same), rows top
// first, and leave nothing behind.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/render/PixelBuffer.h"
#include "TestPicture.h"

using platform::PixelBuffer;

namespace {

using render_testing::Picture;

std::string Reference(const PixelBuffer& p) {
    const int stride = p.width * 4;
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &bytes, p.width, p.height, 4,
                           p.rgba.data() + static_cast<std::size_t>(p.height - 1) * static_cast<std::size_t>(stride), -stride);
    return bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PixelBufferTest, PngsAreStbsOwnFilesTopRowFirst) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("pixelbuffer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{5, 1}, std::pair{1, 6}, std::pair{37, 23}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const PixelBuffer picture = Picture(w, h);
        const std::string expected = Reference(picture);

        ASSERT_TRUE(picture.WritePng((dir / "copy.png").string()));
        EXPECT_EQ(ReadFile(dir / "copy.png"), expected);
        EXPECT_EQ(picture.rgba.size(), static_cast<std::size_t>(w * h * 4)) << "the const writer keeps the pixels";

        PixelBuffer consumed = picture;
        ASSERT_TRUE(consumed.WritePngInPlace((dir / "inplace.png").string()));
        EXPECT_EQ(ReadFile(dir / "inplace.png"), expected);
        EXPECT_TRUE(consumed.rgba.empty());
        EXPECT_EQ(consumed.width, 0);

        // Decoded, the file's first row is the buffer's last (screen rows run bottom up).
        int dw = 0, dh = 0, n = 0;
        unsigned char* decoded = stbi_load((dir / "inplace.png").string().c_str(), &dw, &dh, &n, 4);
        ASSERT_NE(decoded, nullptr);
        ASSERT_EQ(dw, w);
        ASSERT_EQ(dh, h);
        const std::size_t stride = static_cast<std::size_t>(w) * 4;
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(0, std::memcmp(decoded + static_cast<std::size_t>(y) * stride,
                                     picture.rgba.data() + static_cast<std::size_t>(h - 1 - y) * stride, stride)) << "row " << y;
        stbi_image_free(decoded);
    }
    PixelBuffer empty;
    EXPECT_FALSE(empty.WritePngInPlace((dir / "empty.png").string()));
    PixelBuffer unwritable = Picture(4, 4);
    EXPECT_FALSE(unwritable.WritePngInPlace("/dev/full"));
    std::filesystem::remove_all(dir);
}
