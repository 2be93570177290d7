/*
 * Keeps the screen size and safe area in a module of the current engine, which StateOf finds or
 * adds on first use. The getters and setters go through State, which falls back to a shared
 * default object when no engine is running. Prepare adds the module ahead of time.
 */
#include "platform/camera/Screen.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

// Screen state lives in the engine so that each test world starts from the default screen.
struct ScreenState final : EngineModule {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect customSafeArea;
    bool hasCustomSafeArea = false;
};

ScreenState& StateOf(Engine& engine) {
    if (auto* s = engine.Module<ScreenState>()) return *s;
    return *engine.AddModule<ScreenState>();
}

ScreenState& State() {
    static ScreenState noEngine;  // read-only defaults when no engine runs
    return Engine::HasCurrent() ? StateOf(Engine::Current()) : noEngine;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

Rect Screen::safeArea() {
    const ScreenState& s = State();
    if (s.hasCustomSafeArea) return s.customSafeArea;
    // Built from the current size on each call, so it follows SetResolution.
    return Rect{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetResolution(int newWidth, int newHeight) {
    ScreenState& s = State();
    // SetResolution(0, 0) stores 1x1, so Camera::aspect never divides by zero.
    s.width = std::max(newWidth, 1);
    s.height = std::max(newHeight, 1);
}

void Screen::SetSafeArea(const Rect& area) {
    ScreenState& s = State();
    s.customSafeArea = area;
    s.hasCustomSafeArea = true;
}

void Screen::ResetSafeArea() { State().hasCustomSafeArea = false; }

void Screen::Prepare(Engine& engine) { StateOf(engine); }

}  // namespace platform
