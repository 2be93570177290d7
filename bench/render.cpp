// Renderer benchmark: CPU cost of gathering and submitting one frame of 2,000 meshes and 200 UI
// quads, and heap allocations per frame once warm. With an offscreen GL context the OpenGL back
// end is measured (the GPU wait is outside the timed part; Mesa's llvmpipe shades vertices on
// the submitting thread, so there it includes that work); without one, the null back end. The
// same frame drawn one item per draw call (batching off) is the reference for the batched
// back end (llvmpipe runs its whole vertex pipeline once per instance, so there the two stay
// close; fewer draws pay off on a GPU); the engine's own share (gathering and sorting) is
// printed too.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiDrawList.h"
#include "support/AllocCounter.h"

using namespace platform;

namespace {

constexpr int kMeshes = 2000;
constexpr int kUiQuads = 200;

void BuildScene(std::vector<MaterialPtr>& materials) {
    const MeshPtr shapes[] = {ProceduralMesh::RoundedBox(Vector3(0.4f), 0.08f), ProceduralMesh::Sphere(0.2f),
                              ProceduralMesh::Cylinder(0.15f, 0.4f), ProceduralMesh::Capsule(0.1f, 0.4f),
                              ProceduralMesh::Cone(0.2f, 0.4f), ProceduralMesh::Torus(0.2f, 0.05f)};
    const TexturePtr stripes = ProceduralTexture::Stripes(Color(1), Color(0.8f, 0.9f, 1, 1));
    for (int i = 0; i < 24; ++i) {
        auto m = std::make_shared<Material>(Color(0.3f + 0.03f * static_cast<float>(i), 0.6f, 0.8f, i % 8 == 0 ? 0.6f : 1.0f));
        if (i % 3 == 0) m->mainTexture = stripes;
        materials.push_back(m);
    }
    for (int i = 0; i < kMeshes; ++i) {
        GameObject* go = GameObject::Create("Thing" + std::to_string(i));
        go->transform()->SetPosition(Vector3(static_cast<float>(i % 50) * 0.5f - 12.5f, static_cast<float>((i / 50) % 8) * 0.5f,
                                             static_cast<float>(i / 400) * 1.5f));
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = shapes[static_cast<std::size_t>(i) % std::size(shapes)];
        r->sharedMaterial = materials[static_cast<std::size_t>(i) % materials.size()];
    }
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition(Vector3(0, 2, -14));
    eye->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(Vector3(50, 30, 0));
    sun->AddComponent<Light>();
}

void BuildUi(UiDrawList& ui, UiImageData& image) {
    image.width = image.height = 16;
    image.rgba.assign(16 * 16 * 4, 220);
    image.version = 1;
    for (int i = 0; i < kUiQuads; ++i) {
        UiQuad q;
        const float x = static_cast<float>(i % 20) * 15.0f, y = static_cast<float>(i / 20) * 15.0f;
        q.corners[0] = {x, y};
        q.corners[1] = {x + 14, y};
        q.corners[2] = {x + 14, y + 14};
        q.corners[3] = {x, y + 14};
        q.uvs[0] = {0, 0};
        q.uvs[1] = {1, 0};
        q.uvs[2] = {1, 1};
        q.uvs[3] = {0, 1};
        q.color = Color(1, 1, 1, 0.8f);
        q.image = i % 4 == 0 ? nullptr : &image;  // mostly one atlas, like text and sprites
        ui.quads.push_back(q);
    }
}

struct Timing {
    double microseconds = 0.0;  // per frame
    double allocations = 0.0;   // per frame
};

// Renderer::Draw timed over `frames` frames after `warmup` ones; the GPU wait is left out.
Timing TimeFrames(Renderer& renderer, GlRenderBackend* gl, int warmup, int frames) {
    for (int i = 0; i < warmup; ++i) {
        renderer.Draw();
        if (gl) gl->Finish();
    }
    double totalUs = 0.0;
    std::uint64_t allocations = 0;
    for (int i = 0; i < frames; ++i) {
        testing_support::AllocationScope scope;
        const auto start = std::chrono::steady_clock::now();
        renderer.Draw();
        const auto end = std::chrono::steady_clock::now();
        allocations += scope.Count();
        totalUs += std::chrono::duration<double, std::micro>(end - start).count();
        if (gl) gl->Finish();
    }
    return Timing{totalUs / frames, static_cast<double>(allocations) / frames};
}

}  // namespace

int main(int argc, char** argv) {
    bool shortRun = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--short") == 0) shortRun = true;
    Log::SetConsoleEnabled(false);
    const int warmup = shortRun ? 5 : 20, timed = shortRun ? 20 : 200;

    std::string whyNot;
    auto context = HeadlessGlContext::Create(&whyNot);
    {
        Engine engine;
        engine.scenes().CreateScene("Bench");
        Screen::SetResolution(320, 180);  // small target: the CPU side is what is measured
        Renderer& renderer = Renderer::Of(engine);
        GlRenderBackend* gl = nullptr;
        if (context) {
            auto backend = GlRenderBackend::Create();
            gl = backend.get();
            renderer.SetBackend(std::move(backend));
        }
        std::vector<MaterialPtr> materials;
        BuildScene(materials);
        UiDrawList ui;
        UiImageData image;
        BuildUi(ui, image);
        renderer.AddOverlay(&ui);
        renderer.drawInEngineFrame = false;
        engine.Frame(1.0f / 60.0f);
        const Timing batched = TimeFrames(renderer, gl, warmup, timed);
        std::printf("back end: %s%s, %zu meshes drawn, %d UI quads\n", renderer.backend().name(),
                    context ? (" on " + context->rendererName()).c_str() : (" (" + whyNot + ")").c_str(),
                    renderer.lastFrame().opaque.size() + renderer.lastFrame().transparent.size(), kUiQuads);
        Timing oneByOne;
        if (gl) {
            const int batchedDraws = gl->meshDrawCalls();
            gl->SetBatching(false);
            oneByOne = TimeFrames(renderer, gl, warmup, timed);
            std::printf("mesh draw calls: %d batched, %d one by one\n", batchedDraws, gl->meshDrawCalls());
        }
        // The engine's own share: the same frame gathered and sorted for the null back end.
        renderer.SetBackend(nullptr);
        double gatherUs = 0.0;
        for (int i = 0; i < timed; ++i) {
            const auto start = std::chrono::steady_clock::now();
            renderer.Draw();
            gatherUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        }
        std::printf("FIGURE render_submit_2000_us %.1f us\n", batched.microseconds);
        if (gl) std::printf("FIGURE render_submit_unbatched_2000_us %.1f us\n", oneByOne.microseconds);
        std::printf("FIGURE render_gather_2000_us %.1f us\n", gatherUs / timed);
        std::printf("FIGURE render_steady_allocs_per_frame %.2f count\n", batched.allocations);
        renderer.RemoveOverlay(&ui);
    }
    return 0;
}
