// Module installation: the game and the test world put the same modules in the same order,
// which follows the frame, and the modules' own look-ups add nothing once installed.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/InstallGameModules.h"
#include "core/ServiceSingleton.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputQueue.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiModule.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Places of the modules that run in the frame's phases, in frame order.
std::vector<int> FrameOrder(const Engine& engine) {
    return {engine.ModuleIndex<PhysicsWorld>(), engine.ModuleIndex<EventSystem>(), engine.ModuleIndex<TweenRunner>(),
            engine.ModuleIndex<UiModule>(),     engine.ModuleIndex<AudioSystem>(), engine.ModuleIndex<Renderer>()};
}

}  // namespace

TEST(InstallGameModules, TheGameAndTheTestWorldRunTheSameModulesInFrameOrder) {
    testing_support::TestWorld world;
    std::vector<int> game;
    std::size_t installed = 0;
    {
        Engine engine;  // as main() builds it
        InstallGameModules(engine);
        game = FrameOrder(engine);
        installed = engine.moduleCount();
        // Look-ups and a second installation find what is there.
        Screen::Prepare(engine);
        InputQueue::Of(engine);
        PhysicsWorld::Of(engine);
        EventSystem::Of(engine);
        TweenRunner::Of(engine);
        UiModule::Of(engine);
        AudioSystem::Of(engine);
        Renderer::Of(engine);
        KivvoKit::CurrentServiceRun();
        InstallGameModules(engine);
        EXPECT_EQ(engine.moduleCount(), installed);
        EXPECT_EQ(FrameOrder(engine), game);
    }
    EXPECT_EQ(std::count(game.begin(), game.end(), -1), 0);
    EXPECT_TRUE(std::is_sorted(game.begin(), game.end()));
    EXPECT_EQ(FrameOrder(world.engine()), game);
    EXPECT_EQ(world.engine().moduleCount(), installed);
}
