// Renderer benchmark: CPU cost of gathering and submitting one frame of 2,000 meshes and 200 UI
// quads, and heap allocations per frame once warm. With an offscreen GL context the OpenGL back
// end is measured (the GPU wait is outside the timed part; Mesa's llvmpipe shades vertices on
// the submitting thread, so there it includes that work); without one, the null back end. The
// same frame drawn one item per draw call (batching off) is the reference for the batched
// back end (llvmpipe runs its whole vertex pipeline once per instance, so there the two stay
// close; fewer draws pay off on a GPU); the engine's own share (gathering and sorting) is
// printed too.
//
// The second part is the real house in room 1: the gather of its 1,400-odd objects for the null
// back end, and whole 1280x720 frames with 4x multisampling as a window draws them, GPU wait
// included (the software rasteriser's pixel work is what these measure); medians of the frames.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/PlayScene.h"
#include "core/GameManager.h"
#include "core/SceneController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputQueue.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiModule.h"
#include "support/AllocCounter.h"

using namespace platform;

namespace {

constexpr int kMeshes = 2000;
constexpr int kUiQuads = 200;
constexpr int kHouseWidth = 1280;
constexpr int kHouseHeight = 720;
constexpr int kHouseSamples = 4;  // as the game draws
constexpr float kFrame = 1.0f / 60.0f;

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


// The middle value: on a shared machine a few slow frames say more about it than about us.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Triangles the last frame drew (world and layer 31).
std::size_t TrianglesOf(const FrameData& frame) {
    std::size_t total = 0;
    for (const auto* list : {&frame.opaque, &frame.transparent, &frame.onTopOpaque, &frame.onTopTransparent})
        for (const DrawItem& item : *list) total += item.mesh->triangleCount();
    return total;
}

// The play scene with Play tapped and the camera settled in room 1; false if it did not load.
bool EnterRoomOne(Engine& engine) {
    Screen::SetResolution(kHouseWidth, kHouseHeight);
    UiModule::Of(engine).screen = UiScreen{static_cast<float>(kHouseWidth), static_cast<float>(kHouseHeight)};
    EventSystem::Of(engine);
    AudioSystem::Of(engine).UseNullBackend();
    content::RegisterPlayScene(engine);
    AsyncOperation* load = engine.scenes().LoadSceneAsync(content::kPlaySceneName);
    for (int i = 0; i < 30 && load && !load->isDone(); ++i) engine.Frame(kFrame);
    GameManager* manager = GameManager::instance();
    if (!load || !load->isDone() || !manager) return false;
    manager->SetGameState(GameState::GameTitle);
    for (int i = 0; i < 90; ++i) engine.Frame(kFrame);
    GameObject* play = engine.FindGameObject("PlayButton");
    const RectTransform* rect = play ? play->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    const UiRect r = rect->screenRect();
    const Vector2 finger(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    InputQueue::Of(engine).Push({1, PointerPhase::Down, finger});
    engine.Frame(kFrame);
    InputQueue::Of(engine).Push({1, PointerPhase::Up, finger});
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
    return manager->gameState() == GameState::Playing && SceneController::instance()->actualRoom == 1;
}

// Room 1 of the real house: the gather alone, then whole GL frames at 720p.
void BenchHouse(HeadlessGlContext* context, int timed) {
    const auto data = std::filesystem::temp_directory_path() / ("sunnyrooms-render-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    PlayerPrefs::Open(data);
    {
        Engine engine;
        engine.random.InitState(12345);
        Renderer& renderer = Renderer::Of(engine);
        renderer.AddOverlay(&UiModule::Of(engine).drawList());
        if (!EnterRoomOne(engine)) {
            std::printf("the house did not reach room 1\n");
        } else {
            renderer.drawInEngineFrame = false;
            std::vector<double> gatherUs;
            for (int i = 0; i < timed; ++i) {
                const auto start = std::chrono::steady_clock::now();
                renderer.Draw();
                gatherUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            }
            std::printf("house, room 1: %zu objects, %zu meshes, %zu triangles in view\n", engine.objectCount(),
                        renderer.lastFrame().opaque.size() + renderer.lastFrame().transparent.size(), TrianglesOf(renderer.lastFrame()));
            std::printf("FIGURE render_house_gather_us %.1f us\n", Median(gatherUs));
            if (context) {
                auto backend = GlRenderBackend::Create(kHouseSamples);
                GlRenderBackend* gl = backend.get();
                // Frames as a window draws them: offscreen a 720p image would be drawn in bands.
                gl->SetSampledPixelBudget(GlRenderBackend::kWindowSampledPixelBudget);
                renderer.SetBackend(std::move(backend));
                const int frames = std::max(5, timed / 10);
                for (int i = 0; i < 3; ++i) {
                    renderer.Draw();
                    gl->Finish();
                }
                std::vector<double> frameMs;
                for (int i = 0; i < frames; ++i) {
                    const auto start = std::chrono::steady_clock::now();
                    renderer.Draw();
                    gl->Finish();
                    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                }
                const double ms = Median(frameMs);
                std::printf("house, room 1 at %dx%d, %dx multisampled: %d mesh draws\n", kHouseWidth, kHouseHeight, kHouseSamples,
                            gl->meshDrawCalls());
                std::printf("FIGURE render_house_720p_frame_ms %.2f ms\n", ms);
            }
        }
        renderer.RemoveOverlay(&UiModule::Of(engine).drawList());
    }
    PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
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
    BenchHouse(context.get(), timed);
    return 0;
}
