// FrameLoop: runs the engine in fixed 1/60 s steps as real time accrues (at most a few steps
// per displayed frame, so a stall does not snowball) and draws once per displayed frame.
// Headless runs are deterministic: exactly one step and one drawing per frame. An automation
// script, when given, feeds each step's input and ends a headless run when it is done; a
// scripted headless run draws only the frames it takes pictures of, and the last one.
#pragma once

namespace platform {
class Engine;
class Renderer;
class GlRenderBackend;
class ScriptRunner;
}  // namespace platform
class SdlWindow;
class DebugOverlay;

class FrameLoop {
public:
    static constexpr float kStep = 1.0f / 60.0f;  // seconds of game time per engine frame
    static constexpr int kMaxStepsPerFrame = 4;
    // A headless script run stops here even if the script never ends (10 minutes of game time).
    static constexpr int kMaxScriptFrames = 36000;

    FrameLoop(platform::Engine& engine, platform::Renderer& renderer, platform::ScriptRunner* script = nullptr);

    // The number of steps due after `elapsed` seconds of real time; the rest carries over.
    int Accrue(double elapsedSeconds);

    // `frames` < 0 runs until the window closes.
    void RunWindow(SdlWindow& window, platform::GlRenderBackend& backend, int frames);
    // `frames` < 0 runs until the script ends (one frame without a script).
    void RunHeadless(int frames);

    // The panel F12 shows and hides in the window.
    DebugOverlay* debugOverlay = nullptr;

private:
    void SetScreenSize(int width, int height);
    void Step();

    platform::Engine& engine;
    platform::Renderer& renderer;
    platform::ScriptRunner* script;
    double carried = kStep;  // the first displayed frame always simulates once
};
