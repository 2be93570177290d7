/*
 * Checks that image output and render targets report failure instead of passing it over. One test
 * writes a small picture to a full device and to a real file; the other asks the renderer for a
 * target larger than the driver allows, then returns to a working size.
 */
#include <epoxy/gl.h>

#include <gtest/gtest.h>

#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/PixelBuffer.h"
#include "support/TestWorld.h"

namespace {

class OutputFilesTest : public testing_support::WorldTest {};

TEST_F(OutputFilesTest, AScreenshotOntoAFullDiskIsAFailure) {
    platform::PixelBuffer pixels;
    pixels.Resize(8, 4);
    pixels.Fill(platform::Color(1.0f, 0.5f, 0.0f, 1.0f));
    // On Linux /dev/full opens normally and fails on writing, so WritePng must notice write errors
    // too.
    EXPECT_FALSE(pixels.WritePng("/dev/full"));
    EXPECT_TRUE(pixels.WritePng((world.dataDir() / "shot.png").string()));
    // The PNG signature alone takes 8 bytes.
    EXPECT_GT(std::filesystem::file_size(world.dataDir() / "shot.png"), 8u);
}

TEST_F(OutputFilesTest, ARenderTargetBeyondTheGpuIsReportedAndNothingIsReadBack) {
    std::string whyNot;
    auto context = platform::HeadlessGlContext::Create(&whyNot);
    if (!context) GTEST_SKIP() << "no offscreen OpenGL: " << whyNot;
    auto gl = platform::GlRenderBackend::Create(4);
    ASSERT_NE(gl, nullptr);
    EXPECT_TRUE(gl->PrepareTargets(64, 32));
    platform::FrameData frame;
    frame.width = 64;
    frame.height = 32;
    gl->Render(frame);
    platform::PixelBuffer pixels;
    EXPECT_TRUE(gl->ReadPixels(pixels));

    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    EXPECT_FALSE(gl->PrepareTargets(largest + 1, 16));
    EXPECT_TRUE(world.log().Contains("framebuffer incomplete"));
    EXPECT_FALSE(gl->ReadPixels(pixels));  // the old frame is gone with its targets

    gl->Render(frame);  // a size that fits works again
    EXPECT_TRUE(gl->ReadPixels(pixels));
    // Releases the backend while its context is still alive.
    gl.reset();
}

}  // namespace
