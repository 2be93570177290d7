// RenderFixture: a TestWorld whose renderer draws with OpenGL into an offscreen framebuffer
// (EGL surfaceless, one context for the whole test program), a camera at z = -5 looking
// along +Z, and helpers to place shapes and read pixels back.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/SharedGlContext.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiDrawList.h"
#include "support/TestWorld.h"

namespace render_testing {

using namespace platform;


inline const Color kBackground{0.0f, 0.0f, 1.0f, 1.0f};

class RenderFixture : public testing_support::WorldTest {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override {
        std::string whyNot;
        if (!testing_support::SharedGlContext(whyNot)) GTEST_SKIP() << "no offscreen OpenGL: " << whyNot;
        Screen::SetResolution(kWidth, kHeight);
        renderer = &Renderer::Of(world.engine());
        auto gl = GlRenderBackend::Create();
        ASSERT_NE(gl, nullptr);
        renderer->SetBackend(std::move(gl));
        GameObject* eye = world.Create("Camera");
        eye->transform()->SetPosition(Vector3(0, 0, -5));
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = kBackground;
        renderer->settings.ambientLight = Color(1.0f);
    }

    // A box with a plain unlit colour, so pixels show the material colour exactly.
    MeshRenderer* AddBox(const std::string& name, const Vector3& position, const Vector3& size, const Color& color, int layer = 0) {
        GameObject* go = world.Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = ProceduralMesh::Box(size);
        r->material().color = color;
        r->material().unlit = true;
        return r;
    }

    // Runs one frame (which renders last) and reads the image back.
    const PixelBuffer& Render() {
        world.Step();
        EXPECT_TRUE(renderer->ReadPixels(pixels));
        return pixels;
    }

    Color Centre() const { return pixels.At(kWidth / 2, kHeight / 2); }

    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    PixelBuffer pixels;
};

// Colours match when every channel is within `tolerance` (8-bit rounding and blending).
inline ::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 0.02f) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected (" << expected.r
                                                 << ", " << expected.g << ", " << expected.b << ")";
    return ::testing::AssertionSuccess();
}

inline const Color kRed{1, 0, 0, 1};
inline const Color kWhite{1, 1, 1, 1};

// A red square turned 30 degrees (slanted edges on the background, for the samples to average)
// and a white UI square over pixels 2..12 from the bottom-left corner, drawn through a
// multisampling back end.
class TiltedSquareFixture : public RenderFixture {
protected:
    static constexpr int kSamples = 4;

    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        UseSamples(kSamples);
        AddBox("Tilted", Vector3(0), Vector3(2.5f), kRed)->transform()->SetEulerAngles(Vector3(0, 0, 30));
        UiQuad q;
        q.corners[0] = {2, 2};
        q.corners[1] = {12, 2};
        q.corners[2] = {12, 12};
        q.corners[3] = {2, 12};
        q.color = kWhite;
        ui.quads.push_back(q);
        renderer->AddOverlay(&ui);
    }

    void TearDown() override {
        if (renderer) renderer->RemoveOverlay(&ui);
    }

    void UseSamples(int samples) {
        auto backend = GlRenderBackend::Create(samples);
        ASSERT_NE(backend, nullptr);
        renderer->SetBackend(std::move(backend));
    }

    GlRenderBackend& gl() { return static_cast<GlRenderBackend&>(renderer->backend()); }

    UiDrawList ui;
};

}  // namespace render_testing
