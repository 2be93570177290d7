// The play scene "House": the game manager and its kits, the scene's sounds, the game flow, the
// rooms with their controller, the interface. Registered with the scene manager so it is built
// (every field filled) before it activates.
#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace content {

inline constexpr const char* kPlaySceneName = "House";

void RegisterPlayScene(platform::Engine& engine);
void BuildPlayScene(platform::Scene& scene);

}  // namespace content
