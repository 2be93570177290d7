// InstallGameModules: everything a new engine needs before the game's scenes load: the
// engine's modules in their fixed order, then the game's own (the services' run marker). The
// game's main() and the test world both call it, so both run the same modules in the same order.
#pragma once

namespace platform {
class Engine;
}

void InstallGameModules(platform::Engine& engine);
