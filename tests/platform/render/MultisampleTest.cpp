// The multisampled path of the OpenGL back end: the image read back is the resolved one (the
// same as without multisampling inside shapes, smoother along a slanted edge), the UI lands on
// top whether or not the frame is blurred, switching the blur off and on again keeps working
// after its second image has been let go, an image bigger than the multisampled target is drawn
// band by band and looks the same (and offscreen keeps no full-size image for it), and steady
// frames allocate nothing.

#include <string>
#include <utility>

#include "platform/fx/ParticleSystem.h"
#include "platform/render/CameraBlur.h"
#include "platform/ui/UiDrawList.h"
#include "RenderFixture.h"
#include "support/AllocCounter.h"
#include "support/HeapBytes.h"

using namespace platform;
using namespace render_testing;

namespace {

// The tilted square's edges are where multisampling shows.
class MultisampleTest : public TiltedSquareFixture {
protected:
    // Pixels that are neither the square's red nor the background: only edges can make them.
    int BlendedPixels() const {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!Near(pixels.At(x, y), kRed) && !Near(pixels.At(x, y), kBackground) && !Near(pixels.At(x, y), kWhite)) ++count;
        return count;
    }
};

}  // namespace

TEST_F(MultisampleTest, TheResolvedImageMatchesThePlainOneInsideShapesAndSmoothsTheEdges) {
    Render();
    const PixelBuffer smooth = pixels;
    const int smoothEdge = BlendedPixels();
    UseSamples(0);
    Render();
    EXPECT_EQ(BlendedPixels(), 0) << "without samples every pixel is one colour or the other";
    EXPECT_GT(smoothEdge, 20) << "the slanted edges are averaged";
    for (const auto& [x, y] : {std::pair{kWidth / 2, kHeight / 2}, std::pair{kWidth - 2, kHeight - 2}, std::pair{7, 7}})
        EXPECT_TRUE(Near(smooth.At(x, y), pixels.At(x, y))) << x << ", " << y;
    EXPECT_TRUE(Near(smooth.At(7, 7), kWhite)) << "the UI is on top";
}

TEST_F(MultisampleTest, TheSameFrameReadsBackTheSameTwice) {
    Render();
    PixelBuffer again;
    ASSERT_TRUE(renderer->ReadPixels(again));
    EXPECT_EQ(again.rgba, pixels.rgba);
}

TEST_F(MultisampleTest, BlurCanBeSwitchedOffAndOnAgainWithTheUiSharpOnTop) {
    Render();
    const PixelBuffer sharp = pixels;
    const int sharpEdge = BlendedPixels();
    auto* blur = camera->gameObject()->AddComponent<CameraBlur>();
    blur->blurSize = 60.0f;  // 4 pixels at this 48-pixel height
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first blur" : "blur again after its image was let go");
        blur->SetEnabled(true);
        Render();
        EXPECT_GT(BlendedPixels(), 2 * sharpEdge) << "the square's edges are spread";
        EXPECT_TRUE(Near(pixels.At(7, 7), kWhite)) << "the UI is not blurred";
        EXPECT_TRUE(Near(pixels.At(15, 7), kBackground, 0.05f)) << "nor does it bleed";
        blur->SetEnabled(false);
        Render();
        EXPECT_EQ(pixels.rgba, sharp.rgba) << "switched off, the picture is as before";
    }
}

TEST_F(MultisampleTest, AnImageBiggerThanTheSampleBudgetIsDrawnInBandsAndLooksTheSame) {
    Render();
    const PixelBuffer whole = pixels;
    const int draws = gl().meshDrawCalls();
    gl().SetSampledPixelBudget(kWidth * 10);  // bands of 10 rows: 10, 10, 10, 10 and 8
    Render();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differing += Near(pixels.At(x, y), whole.At(x, y), 0.04f) ? 0 : 1;
    EXPECT_LE(differing, kWidth * kHeight / 200) << "at most an edge pixel here and there";
    EXPECT_GT(BlendedPixels(), 20) << "the edges are still averaged";
    EXPECT_TRUE(Near(pixels.At(7, 7), kWhite)) << "the UI is on top";
    EXPECT_EQ(gl().meshDrawCalls(), draws) << "draws are counted once a frame";
}

// The software driver keeps render targets in the process heap, so the heap shows what a
// target size costs. Offscreen a 1080p frame is drawn in bands and read back band by band: its
// targets are the multisampled band and a band-sized image, never the whole 8 MB image nor
// 1080p's 66 MB of samples.
TEST_F(MultisampleTest, AnOffscreen1080pFrameKeepsOnlyBandSizedTargets) {
    const auto heapBytes = testing_support::HeapBytes;
    const std::size_t before = heapBytes();
    ASSERT_TRUE(gl().PrepareTargets(1920, 1080));
    const std::size_t grown = heapBytes() - std::min(before, heapBytes());
    const std::size_t bandSamples = static_cast<std::size_t>(GlRenderBackend::kSampledPixelBudget) * kSamples * 8;
    EXPECT_LT(grown, bandSamples + 1920u * 1080u * 4u / 2u) << "grew by " << grown << " bytes";

    renderer->SetTargetSize(1920, 1080);
    Render();
    const Color middle = pixels.At(960, 540);
    EXPECT_TRUE(Near(middle, kRed)) << "the whole frame is read back, band by band";
    EXPECT_TRUE(Near(pixels.At(7, 7), kWhite)) << "with the UI on its band";
    EXPECT_TRUE(Near(pixels.At(1919, 1079), kBackground));
}

TEST_F(MultisampleTest, SteadyFramesAllocateNothingBlurredOrNot) {
    auto* fx = world.Create("Sparkles")->AddComponent<ParticleSystem>();
    fx->emissionRate = 60.0f;
    auto* blur = camera->gameObject()->AddComponent<CameraBlur>();
    for (const auto& [blurred, banded] : {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}, std::pair{true, true}}) {
        SCOPED_TRACE(std::string(blurred ? "blurred" : "sharp") + (banded ? ", in bands" : ""));
        blur->SetEnabled(blurred);
        gl().SetSampledPixelBudget(banded ? kWidth * 10 : GlRenderBackend::kSampledPixelBudget);
        world.Step(120);  // particles reach their steady count
        const auto drawAndRead = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                renderer->OnRender();
                ASSERT_TRUE(renderer->ReadPixels(pixels));
            }
        };
        drawAndRead(10);  // the first frames of a kind may build the driver's shaders for it
        testing_support::AllocationScope scope;
        drawAndRead(100);
        EXPECT_EQ(scope.Count(), 0u);
    }
}
