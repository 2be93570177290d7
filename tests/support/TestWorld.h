// TestWorld: a headless engine for tests: fixed 1/60 s frames, seeded random, a temporary data
// folder, and the log captured instead of printed.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Engine.h"

namespace testing_support {

class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestWorld();
    ~TestWorld();

    platform::Engine& engine() { return *world; }
    platform::Scene& scene() { return *mainScene; }
    const platform::CaptureSink& log() const { return captured; }
    void ClearLog() { captured.lines.clear(); }
    const std::filesystem::path& dataDir() const { return dataFolder; }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of game time have passed.
    void StepSeconds(float seconds);

    platform::GameObject* Create(const std::string& name, platform::Transform* parent = nullptr);

    // A finger on the screen (pixels, origin bottom-left); delivered at the next Step.
    void Press(platform::Vector2 screen, int finger = 1);
    void Move(platform::Vector2 screen, int finger = 1);
    void Release(int finger = 1);
    // Where a world point shows on screen through the main camera.
    platform::Vector2 ScreenPointOf(const platform::Vector3& world) const;
    // Presses at `from`, moves in `moves` even steps (a frame each) to `to` and releases.
    void DragFinger(platform::Vector2 from, platform::Vector2 to, int moves, int finger = 1);

private:
    platform::CaptureSink captured;
    std::filesystem::path dataFolder;
    std::unique_ptr<platform::Engine> world;
    platform::Scene* mainScene = nullptr;
    platform::Vector2 lastPosition[32]{};
};

// A gtest fixture holding a TestWorld.
class WorldTest : public ::testing::Test {
protected:
    TestWorld world;
};

}  // namespace testing_support
