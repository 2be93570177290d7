// Renders every room of the built house offscreen and writes /tmp/house_room<N>.png (and a
// tablet view of the living room) for looking at by eye. Runs only when SUNNY_HOUSE_SHOTS is
// set, since it asserts nothing about the picture beyond having drawn it.
#include <cstdlib>
#include <memory>
#include <string>

#include "HouseFixture.h"
#include "platform/camera/Screen.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/Renderer.h"

namespace {

using namespace house_testing;

platform::HeadlessGlContext* Context(std::string& whyNot) {
    static std::string reason;
    static std::unique_ptr<platform::HeadlessGlContext> context = platform::HeadlessGlContext::Create(&reason);
    whyNot = reason;
    if (context) context->MakeCurrent();
    return context.get();
}

class HouseShots : public HouseFixture {
protected:
    void SetUp() override {
        if (!std::getenv("SUNNY_HOUSE_SHOTS")) GTEST_SKIP() << "set SUNNY_HOUSE_SHOTS to write the room pictures";
        std::string whyNot;
        if (!Context(whyNot)) GTEST_SKIP() << "no offscreen OpenGL: " << whyNot;
    }

    void Shoot(int width, int height, const std::string& prefix) {
        platform::Screen::SetResolution(width, height);
        platform::Renderer& renderer = platform::Renderer::Of(world.engine());
        renderer.SetBackend(platform::GlRenderBackend::Create());
        BuildAndLoad();
        const char* only = std::getenv("SUNNY_HOUSE_ROOM");
        for (int n = 0; n < 7; ++n) {
            if (only && std::atoi(only) != n) continue;
            ShowRoom(n);
            world.Step();
            const std::string path = "/tmp/" + prefix + std::to_string(n) + ".png";
            EXPECT_TRUE(renderer.SaveScreenshot(path)) << path;
        }
    }
};

TEST_F(HouseShots, EveryRoomOnAPhone) { Shoot(1280, 720, "house_room"); }

TEST_F(HouseShots, EveryRoomOnATablet) { Shoot(1024, 768, "house_tablet_room"); }

}  // namespace
