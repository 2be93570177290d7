/*
 * Converts elapsed real time into whole engine steps and draws the outcome. RunWindow reads the
 * clock and lets Accrue decide how many steps a displayed frame gets, while RunHeadless counts
 * frames without any clock. Both advance the game through Step, where script input goes in ahead
 * of the engine.
 */
#include "FrameLoop.h"

#include <algorithm>

#include <SDL.h>

#include "platform/automation/DebugOverlay.h"
#include "SdlWindow.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/device/Device.h"
#include "platform/camera/Screen.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiModule.h"

FrameLoop::FrameLoop(platform::Engine& e, platform::Renderer& r, platform::ScriptRunner* s)
    : engine(e), renderer(r), script(s) {
    // This loop decides when to draw: zero or several engine frames may fall in one display frame.
    renderer.drawInEngineFrame = false;
}

// With nothing carried, 0.04 s gives 2 steps and keeps about 0.0067 s; 0.1 s would give 6, so it
// is cut to 4 and nothing is kept. Negative time counts as zero.
int FrameLoop::Accrue(double elapsedSeconds) {
    carried += std::max(0.0, elapsedSeconds);
    int steps = static_cast<int>(carried / kStep);
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        carried = 0.0;  // drop the backlog rather than fast-forward the game
    } else {
        carried -= steps * static_cast<double>(kStep);
    }
    return steps;
}

void FrameLoop::SetScreenSize(int width, int height) {
    platform::Screen::SetResolution(width, height);
    platform::UiModule::Of(engine).screen = platform::UiScreen{static_cast<float>(width), static_cast<float>(height)};
}

void FrameLoop::RunWindow(SdlWindow& window, platform::GlRenderBackend& backend, int frames) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        if (!window.PumpEvents(engine) || platform::Device::quitRequested()) break;
        // The key is taken first, so a press is cleared even when there is no overlay.
        if (window.TakeDebugKey() && debugOverlay) debugOverlay->Toggle();
        SetScreenSize(window.drawableWidth(), window.drawableHeight());
        const Uint64 now = SDL_GetPerformanceCounter();
        const int steps = Accrue(static_cast<double>(now - last) / ticksPerSecond);
        // Time spent stepping, drawing and swapping counts towards the next frame.
        last = now;
        for (int i = 0; i < steps; ++i) Step();
        renderer.Draw();
        backend.PresentToWindow(window.drawableWidth(), window.drawableHeight());
        window.Swap();
    }
}

void FrameLoop::Step() {
    if (script && !script->finished()) script->BeforeFrame(engine, kStep);
    engine.Frame(kStep);
}

void FrameLoop::RunHeadless(int frames) {
    // Hands Screen its own size back so that the UI gets the same one.
    SetScreenSize(platform::Screen::width(), platform::Screen::height());
    // An explicit frame count wins over the script: the loop then neither stops when the script
    // finishes nor applies kMaxScriptFrames.
    const int limit = frames >= 0 ? frames : (script ? kMaxScriptFrames : 1);
    for (int frame = 0; frame < limit; ++frame) {
        if (frames < 0 && script && script->finished()) break;
        if (platform::Device::quitRequested()) break;
        Step();
        // A scripted run draws only what it photographs (its screenshots draw first).
        if (!script) renderer.Draw();
    }
    if (script) renderer.Draw();  // the last frame, for --screenshot
}
