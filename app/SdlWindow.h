// SdlWindow: the game's window with an OpenGL 3.3 core context (vsync, resizable, F11 toggles
// full screen). It turns SDL's mouse, touch and keys into the engine's input queue: the mouse
// is finger 0, touch fingers are 1..n, Escape is the back key; positions become screen pixels
// with the origin at the bottom left.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <SDL.h>

namespace platform {
class Engine;
}

class SdlWindow {
public:
    // Opens the window; null (with the reason in `whyNot`) without a display or GL 3.3.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string* whyNot);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles pending events; false once the window was asked to close.
    bool PumpEvents(platform::Engine& engine);
    void Swap();
    // Size of the drawing surface in pixels (larger than the window on high-density screens).
    int drawableWidth() const { return pixelWidth; }
    int drawableHeight() const { return pixelHeight; }
    // Whether F12 (the debug overlay key) was pressed since the last call.
    bool TakeDebugKey() { return std::exchange(debugKeyPressed, false); }

private:
    SdlWindow() = default;
    void RefreshSize();
    void ToggleFullScreen();
    int FingerSlot(SDL_FingerID id, bool allocate);
    void PushMouse(platform::Engine& engine, int phase, int x, int y);

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool mouseDown = false;
    bool debugKeyPressed = false;
    // SDL finger ids of touch fingers 1..n (0 = free slot; slot 0 is the mouse).
    std::array<SDL_FingerID, 11> fingers{};
    std::array<bool, 11> fingerUsed{};
};
