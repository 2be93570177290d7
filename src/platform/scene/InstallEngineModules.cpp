/*
 * Sets up the subsystems on one engine; AddModule appends to the list each phase walks, so the
 * order of these calls decides which module runs first, and swapping two lines changes frame
 * behaviour.
 */
#include "platform/scene/InstallEngineModules.h"

#include "platform/audio/AudioSystem.h"
#include "platform/camera/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputQueue.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiModule.h"

namespace platform {

void InstallEngineModules(Engine& engine) {
    Screen::Prepare(engine);
    InputQueue::Of(engine);
    PhysicsWorld::Of(engine);
    EventSystem::Of(engine);
    TweenRunner::Of(engine);
    UiModule::Of(engine);
    AudioSystem::Of(engine);
    Renderer::Of(engine);
}

}  // namespace platform
