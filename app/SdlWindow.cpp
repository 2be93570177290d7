/*
 * Owns an SDL window with its GL context and translates SDL events into pointer samples and back
 * key presses. PumpEvents drains the event queue and sends mouse events through PushMouse and
 * touches through FingerSlot. Both paths scale by the stored pixel size, so RefreshSize has to run
 * whenever the drawable changes. F12 is only remembered here, until TakeDebugKey collects it.
 */
#include "SdlWindow.h"

#include <epoxy/gl.h>

#include "platform/input/InputQueue.h"
#include "platform/scene/Engine.h"

using platform::PointerPhase;
using platform::PointerSample;
using platform::Vector2;

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string* whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (whyNot) *whyNot = SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own framebuffer; the window's needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // From here on the destructor undoes the work, on the failure return below as well, which is
    // why it checks both handles for null.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window) w->context = SDL_GL_CreateContext(w->window);
    if (!w->window || !w->context) {
        if (whyNot) *whyNot = SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window, w->context);
    // Swap then waits for the display's refresh where the driver allows it; the window loop has no
    // delay of its own.
    SDL_GL_SetSwapInterval(1);
    w->RefreshSize();
    return w;
}

SdlWindow::~SdlWindow() {
    // The context goes first, while its window still exists; the subsystem goes last and balances
    // the init in Open.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::RefreshSize() { SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight); }

void SdlWindow::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Refreshed at once so that later events in the same pump are scaled by the new size.
    RefreshSize();
}

// Finds the slot that holds this finger, or claims the lowest free one if allowed. A slot stays
// with its finger until release: if fingers 1 and 2 are down and 1 lifts, the next touch gets slot
// 1 while 2 keeps its own. fingerUsed decides what is free, not the stored id.
int SdlWindow::FingerSlot(SDL_FingerID id, bool allocate) {
    for (std::size_t i = 1; i < fingers.size(); ++i)
        if (fingerUsed[i] && fingers[i] == id) return static_cast<int>(i);
    if (!allocate) return -1;
    for (std::size_t i = 1; i < fingers.size(); ++i)
        if (!fingerUsed[i]) {
            fingerUsed[i] = true;
            fingers[i] = id;
            return static_cast<int>(i);
        }
    return -1;  // more fingers than we track: ignored
}

// Window coordinates (top-left origin, in points) to screen pixels (bottom-left origin).
void SdlWindow::PushMouse(platform::Engine& engine, int phase, int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const float sx = static_cast<float>(pixelWidth) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(pixelHeight) / static_cast<float>(std::max(1, wh));
    // In a 1280x720 window with a 2560x1440 surface, a click at (100, 50) becomes (200, 1340).
    const Vector2 p(static_cast<float>(x) * sx, static_cast<float>(pixelHeight) - static_cast<float>(y) * sy);
    platform::InputQueue::Of(engine).Push(PointerSample{0, static_cast<PointerPhase>(phase), p});
}

bool SdlWindow::PumpEvents(platform::Engine& engine) {
    bool open = true;
    SDL_Event e;
    auto& input = platform::InputQueue::Of(engine);
    auto touchPoint = [&](float nx, float ny) {
        // SDL gives touches as fractions of the window from the top left, so y = 0.25 on a 720
        // pixel surface becomes 540.
        return Vector2(nx * static_cast<float>(pixelWidth), (1.0f - ny) * static_cast<float>(pixelHeight));
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop still empties the queue after a quit request, so later events are handled
            // too.
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
                break;
            case SDL_KEYDOWN:
                // Without this, holding F11 would keep flipping full screen.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE) input.PushBackKey();
                if (e.key.keysym.sym == SDLK_F11) ToggleFullScreen();
                if (e.key.keysym.sym == SDLK_F12) debugKeyPressed = true;
                break;
            // Touch screens also send synthetic mouse events; the finger events are used instead.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown = true;
                PushMouse(engine, static_cast<int>(PointerPhase::Down), e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
                PushMouse(engine, static_cast<int>(PointerPhase::Move), e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                // An Up is passed on only after an accepted Down, so the queue gets no stray mouse
                // release.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
                mouseDown = false;
                PushMouse(engine, static_cast<int>(PointerPhase::Up), e.button.x, e.button.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only a touch going down may claim a slot. A finger that found none stays ignored
                // until it is lifted, even if a slot frees up meanwhile.
                const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (slot < 0) break;
                const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
                input.Push(PointerSample{slot, phase, touchPoint(e.tfinger.x, e.tfinger.y)});
                if (phase == PointerPhase::Up) fingerUsed[static_cast<std::size_t>(slot)] = false;
                break;
            }
            default: break;
        }
    }
    return open;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window); }
