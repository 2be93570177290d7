// Screenshots offscreen: the file written as the frame is read back, band by band, decodes to
// exactly the pixels of the whole frame read back at once, blurred or not, in bands or whole; a
// blurred frame drawn in bands makes its full-size images only while it is read back; and a
// screenshot that cannot be read or written fails with its log line and leaves no file.

#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image.h>

#include "platform/render/CameraBlur.h"
#include "platform/ui/UiDrawList.h"
#include "RenderFixture.h"
#include "support/HeapBytes.h"

using namespace platform;
using namespace render_testing;

namespace {

class ScreenshotTest : public TiltedSquareFixture {
protected:
    void SetUp() override {
        TiltedSquareFixture::SetUp();
        if (IsSkipped()) return;
        blur = camera->gameObject()->AddComponent<CameraBlur>();
        blur->blurSize = 60.0f;
        blur->SetEnabled(false);
    }

    // The decoded file turned back to screen rows (bottom up), as a PixelBuffer.
    static PixelBuffer Decode(const std::filesystem::path& file) {
        PixelBuffer p;
        int w = 0, h = 0, n = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
        if (!data) return p;
        p.Resize(w, h);
        const std::size_t stride = static_cast<std::size_t>(w) * 4;
        for (int y = 0; y < h; ++y)
            std::copy_n(data + static_cast<std::size_t>(h - 1 - y) * stride, stride, p.rgba.data() + static_cast<std::size_t>(y) * stride);
        stbi_image_free(data);
        return p;
    }

    // Pixels that are neither the square's red, the background nor the UI's white (each channel
    // within 5 of 255): edges only. Byte by byte, as 1080p has two million pixels.
    static int BlendedPixels(const PixelBuffer& p) {
        const auto near = [](const std::uint8_t* px, int r, int g, int b) {
            return std::abs(px[0] - r) <= 5 && std::abs(px[1] - g) <= 5 && std::abs(px[2] - b) <= 5;
        };
        int count = 0;
        for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
            const std::uint8_t* px = &p.rgba[i];
            if (!near(px, 255, 0, 0) && !near(px, 0, 0, 255) && !near(px, 255, 255, 255)) ++count;
        }
        return count;
    }

    CameraBlur* blur = nullptr;
};

using testing_support::HeapBytes;

// Records how many rows it was given; raises a GL error at its first row.
struct FaultingSink final : PixelRowSink {
    bool Begin(int, int h) override {
        height = h;
        return true;
    }
    bool Row(const std::uint8_t*) override {
        if (rows++ == 0) glEnable(0);  // not a capability: GL_INVALID_ENUM
        return true;
    }
    int height = 0;
    int rows = 0;
};

}  // namespace

TEST_F(ScreenshotTest, AScreenshotDecodesToThePixelsOfTheWholeFrameReadBack) {
    struct Case {
        const char* name;
        int samples;
        int bandRows;  // 0: one band
        bool blurred;
    };
    for (const Case& c : {Case{"in bands", 4, 10, false}, Case{"in bands, blurred", 4, 7, true}, Case{"whole", 4, 0, false},
                          Case{"whole, blurred", 4, 0, true}, Case{"without samples, blurred", 0, 0, true}}) {
        SCOPED_TRACE(c.name);
        UseSamples(c.samples);
        if (c.bandRows > 0) gl().SetSampledPixelBudget(kWidth * c.bandRows);
        blur->SetEnabled(c.blurred);
        world.Step();
        const auto shot = world.dataDir() / "shot.png";
        ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));
        PixelBuffer whole;
        ASSERT_TRUE(renderer->ReadPixels(whole));
        const PixelBuffer decoded = Decode(shot);
        EXPECT_EQ(decoded.width, kWidth);
        EXPECT_EQ(decoded.height, kHeight);
        EXPECT_TRUE(decoded.rgba == whole.rgba) << "the pixels of the whole frame read back";
        EXPECT_TRUE(Near(decoded.At(7, 7), kWhite)) << "the UI is on top";
    }
}

TEST_F(ScreenshotTest, ABlurredFrameDrawnInBandsLooksLikeTheOneDrawnWhole) {
    blur->SetEnabled(true);
    const PixelBuffer whole = Render();
    gl().SetSampledPixelBudget(kWidth * 10);  // bands of 10 rows
    Render();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differing += Near(pixels.At(x, y), whole.At(x, y), 0.04f) ? 0 : 1;
    EXPECT_LE(differing, kWidth * kHeight / 200) << "blurred across the bands' edges alike";
    EXPECT_GT(BlendedPixels(pixels), 200) << "blurred at all";
    EXPECT_TRUE(Near(pixels.At(7, 7), kWhite)) << "the UI is sharp on top";
}

// The software driver keeps render targets in the process heap. Offscreen a blurred 1080p frame
// is drawn only when it is read back: its full-size image and the blur's (8 MB each) exist
// while it is, and are let go again afterwards.
TEST_F(ScreenshotTest, AnOffscreenBlurredFrameMakesItsFullSizeImagesOnlyWhileReadBack) {
    renderer->SetTargetSize(1920, 1080);
    const auto shot = world.dataDir() / "shot.png";
    world.Step();
    ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));  // the first frame may build the driver's shaders
    const int sharpEdges = BlendedPixels(Decode(shot));
    blur->blurSize = 4.0f;  // 6 pixels at 1080p
    blur->SetEnabled(true);
    const std::size_t before = HeapBytes();
    const auto grownBy = [&] { return HeapBytes() - std::min(before, HeapBytes()); };
    constexpr std::size_t kHalfImage = 1920u * 1080u * 4u / 2u;
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame == 0 ? "the first blurred frame" : "the next one");
        world.Step();
        EXPECT_LT(grownBy(), kHalfImage) << "drawn, before the read-back";
        ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));
        EXPECT_LT(grownBy(), kHalfImage) << "after the read-back";
    }
    const PixelBuffer blurred = Decode(shot);
    EXPECT_GT(BlendedPixels(blurred), 2 * sharpEdges) << "the square's edges are spread";
    EXPECT_TRUE(Near(blurred.At(960, 540), kRed));
    EXPECT_TRUE(Near(blurred.At(7, 7), kWhite)) << "the UI is sharp on top";
}

TEST_F(ScreenshotTest, AScreenshotThatCannotBeReadOrWrittenFailsAndLeavesNoFile) {
    const auto shot = world.dataDir() / "shot.png";
    const auto noFileLeft = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(world.dataDir()))
            if (entry.path().filename().string().starts_with("shot.png")) return false;
        return true;
    };
    EXPECT_FALSE(renderer->SaveScreenshot(shot.string()));
    EXPECT_TRUE(world.log().Contains("Screenshot: nothing has been rendered yet"));
    EXPECT_TRUE(noFileLeft());

    gl().SetSampledPixelBudget(kWidth * 10);
    world.Step();
    const auto missingFolder = world.dataDir() / "missing" / "shot.png";
    EXPECT_FALSE(renderer->SaveScreenshot(missingFolder.string()));
    EXPECT_TRUE(world.log().Contains("Screenshot: could not write " + missingFolder.string()));

    // A GL error while the bands are read: the read stops after the part it was raised in.
    FaultingSink sink;
    EXPECT_FALSE(gl().ReadRows(sink));
    EXPECT_EQ(sink.rows, 8) << "the top band's rows (bands of 10 from the bottom), of " << sink.height;

    const int errorsBefore = world.log().Count("Screenshot: nothing has been rendered yet");
    glEnable(0);  // an error pending when the screenshot starts reading
    EXPECT_FALSE(renderer->SaveScreenshot(shot.string()));
    EXPECT_EQ(world.log().Count("Screenshot: nothing has been rendered yet"), errorsBefore + 1);
    EXPECT_TRUE(noFileLeft());

    EXPECT_TRUE(renderer->SaveScreenshot(shot.string())) << "the next screenshot works";
    EXPECT_EQ(Decode(shot).width, kWidth);
}
