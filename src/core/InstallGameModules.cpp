/*
 * Installs the engine's modules, then starts a service run on that engine.
 */
#include "core/InstallGameModules.h"

#include "core/ServiceSingleton.h"
#include "platform/scene/InstallEngineModules.h"

void InstallGameModules(platform::Engine& engine) {
    platform::InstallEngineModules(engine);
    KivvoKit::StartServiceRun(engine);
}
