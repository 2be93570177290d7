// InstallEngineModules: adds the engine's subsystems to a new engine in one fixed order, so the
// game and the tests run the same modules in the same order within each frame phase (and tear
// them down in the reverse order). The modules' own Of(engine) calls stay as look-ups; they
// add a module only when an engine was built without this call.
//
// Order, following the frame: screen state, input queue, physics, event system, tweens, UI,
// audio, renderer.
#pragma once

namespace platform {

class Engine;

// Call once, right after the engine is built and before any scene is loaded.
void InstallEngineModules(Engine& engine);

}  // namespace platform
