// Sunny Rooms: entry point. Reads the command line, opens the window (or an offscreen GL
// context with --headless), builds the scene and runs the frame loop.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "platform/automation/DebugOverlay.h"
#include "FrameLoop.h"
#include "SdlWindow.h"
#include "content/PlayScene.h"
#include "content/characters/CharacterSheet.h"
#include "content/sound/ExportSounds.h"
#include "content/sound/SoundLibrary.h"
#include "content/house/RoomBounds.h"
#include "core/GameManager.h"
#include "core/HouseInvariants.h"
#include "core/HouseMonkeyTargets.h"
#include "core/InstallGameModules.h"
#include "platform/audio/AudioSystem.h"
#include "platform/automation/MonkeyRunner.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/camera/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/core/Log.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/Renderer.h"
#include "support/AllocCounter.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UiModule.h"

namespace {

constexpr int kSamples = 4;  // multisampling for smooth edges

std::filesystem::path DataFolder(const CommandLine& cl) {
    if (!cl.dataDir.empty()) return cl.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "sunnyrooms";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/sunnyrooms";
    return std::filesystem::current_path() / "sunnyrooms-data";
}

// Puts the GL back end in the renderer, or leaves the null one with a single log line.
platform::GlRenderBackend* UseGl(platform::Renderer& renderer, const std::string& failure) {
    if (failure.empty()) {
        if (auto gl = platform::GlRenderBackend::Create(kSamples)) {
            platform::GlRenderBackend* raw = gl.get();
            renderer.SetBackend(std::move(gl));
            return raw;
        }
    }
    platform::Log::Warning("No OpenGL (" + (failure.empty() ? std::string("the renderer could not start") : failure) +
                           "): running with the null renderer, nothing is drawn");
    return nullptr;
}

// Loads the play scene; once it is in, the title shows (the loading screen's job, once the
// game has one).
void StartGame(platform::Engine& engine) {
    content::RegisterPlayScene(engine);
    platform::AsyncOperation* load = engine.scenes().LoadSceneAsync(content::kPlaySceneName);
    if (!load) {
        platform::Log::Error("The play scene could not be loaded");
        return;
    }
    load->completed.Add(platform::Delegate<platform::AsyncOperation&>::Function(+[](platform::AsyncOperation&) {
        if (GameManager* manager = GameManager::instance()) manager->SetGameState(GameState::GameTitle);
    }));
}

// Plays the seeded monkey without a window, drawing nothing, until its events are spent or an
// invariant breaks; prints what it found and how fast it went.
int RunMonkey(platform::Engine& engine, const CommandLine& cl) {
    platform::UiModule::Of(engine).screen = platform::UiScreen{static_cast<float>(cl.width), static_cast<float>(cl.height)};
    HouseMonkeyTargets targets;
    HouseInvariants invariants(content::RoomBounds());
    const platform::MonkeyRunSettings settings{.events = cl.monkeyEvents,
                                               .seed = cl.seed,
                                               .allocationCount = &testing_support::AllocationCount,
                                               .allocatingWorkCount = &HouseInvariants::AllocatingWork,
                                               .dumpFolder = DataFolder(cl) / "monkey"};
    const platform::MonkeyReport report = platform::MonkeyRunner::Run(engine, targets, invariants, settings);
    std::cout << report.Describe(cl.seed) << "\n"
              << "FIGURE monkey_events_per_s " << static_cast<long long>(report.eventsPerSecond()) << " events/s" << std::endl;
    return report.passed ? 0 : 1;
}

// Draws the family's contact sheet offscreen, without the game, and writes it.
int RunCharacterSheet(platform::Engine& engine, const CommandLine& cl) {
    std::string whyNot;
    auto offscreen = platform::HeadlessGlContext::Create(&whyNot);
    platform::Renderer& renderer = platform::Renderer::Of(engine);
    if (!UseGl(renderer, offscreen ? std::string() : whyNot)) return 1;
    const bool written = content::WriteCharacterSheet(engine, cl.characterSheet);
    renderer.SetBackend(nullptr);  // the GL back end goes before its context
    return written ? 0 : 1;
}

int Run(const CommandLine& cl) {
    if (!cl.exportSounds.empty()) return content::ExportSounds(cl.exportSounds) ? 0 : 1;
    const auto started = std::chrono::steady_clock::now();
    // The sounds are made (or read from their cache) on worker threads while the rest starts.
    content::SoundLibrary::Start({.cacheFolder = DataFolder(cl)});
    platform::Engine engine;
    InstallGameModules(engine);
    engine.random.InitState(cl.seed);
    platform::Random::Shared().InitState(cl.seed);
    platform::PlayerPrefs::Open(DataFolder(cl));
    platform::Screen::SetResolution(cl.width, cl.height);
    platform::Renderer& renderer = platform::Renderer::Of(engine);
    renderer.AddOverlay(&platform::UiModule::Of(engine).drawList());
    platform::EventSystem::Of(engine);
    platform::AudioSystem& audio = platform::AudioSystem::Of(engine);
    if (cl.headless)
        audio.UseNullBackend();
    else
        audio.UseDeviceBackend();

    std::unique_ptr<platform::ScriptRunner> script;
    if (!cl.script.empty()) {
        script = std::make_unique<platform::ScriptRunner>();
        script->screenshot = [&renderer](const std::filesystem::path& file) {
            renderer.Draw();
            return renderer.SaveScreenshot(file.string());
        };
        if (!script->LoadFile(cl.script)) return 1;
    }
    if (!cl.characterSheet.empty()) {
        const int status = RunCharacterSheet(engine, cl);
        renderer.RemoveOverlay(&platform::UiModule::Of(engine).drawList());
        platform::PlayerPrefs::Close();
        return status;
    }
    StartGame(engine);
    if (cl.monkeyEvents > 0) {
        renderer.drawInEngineFrame = false;
        const int status = RunMonkey(engine, cl);
        renderer.RemoveOverlay(&platform::UiModule::Of(engine).drawList());
        platform::PlayerPrefs::Close();
        return status;
    }
    FrameLoop loop(engine, renderer, script.get());

    std::string whyNot;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<platform::HeadlessGlContext> offscreen;
    if (!cl.headless) {
        window = SdlWindow::Open("Sunny Rooms", cl.width, cl.height, &whyNot);
        if (!window) platform::Log::Warning("No window (" + whyNot + "): running headless");
    }
    if (window) {
        loop.debugOverlay = DebugOverlay::Create(engine);
        if (platform::GlRenderBackend* gl = UseGl(renderer, {})) {
            gl->SetReleaseUploadedData(true);
            loop.RunWindow(*window, *gl, cl.frames);
        } else {
            loop.RunHeadless(cl.frames);
        }
    } else {
        whyNot.clear();
        offscreen = platform::HeadlessGlContext::Create(&whyNot);
        platform::GlRenderBackend* gl = UseGl(renderer, offscreen ? std::string() : whyNot);
        if (gl) gl->SetReleaseUploadedData(true);
        // A size the GPU cannot draw at ends the run: blank frames would pass for success.
        if (gl && !gl->PrepareTargets(cl.width, cl.height)) {
            platform::Log::Error("Cannot draw at " + std::to_string(cl.width) + "x" + std::to_string(cl.height) +
                                 ": the GPU cannot make a render target that large");
            renderer.RemoveOverlay(&platform::UiModule::Of(engine).drawList());
            renderer.SetBackend(nullptr);
            platform::PlayerPrefs::Close();
            return 1;
        }
        loop.RunHeadless(cl.frames);
    }
    if (cl.frames > 0) {
        // With --frames 2 the last frame is the first with the title up: a start-up figure.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        platform::Log::Info("Start-up: " + std::to_string(cl.frames) + " frames drawn " + std::to_string(ms.count()) + " ms after start");
    }
    int status = 0;
    if (!cl.screenshot.empty() && !renderer.SaveScreenshot(cl.screenshot)) status = 1;
    if (script && !script->succeeded()) {
        platform::Log::Error(script->finished() ? "The script failed" : "The script did not finish");
        status = 1;
    }
    renderer.RemoveOverlay(&platform::UiModule::Of(engine).drawList());
    // The GL back end goes before its context.
    renderer.SetBackend(nullptr);
    platform::PlayerPrefs::Close();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (!cl.error.empty()) {
        std::cerr << cl.error << "\n" << CommandLine::Usage();
        return 2;
    }
    return Run(cl);
}
