// TestWorld: a headless engine for tests: fixed 1/60 s frames, seeded random, a temporary data
// folder, and the log captured instead of printed.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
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

private:
    platform::CaptureSink captured;
    std::filesystem::path dataFolder;
    std::unique_ptr<platform::Engine> world;
    platform::Scene* mainScene = nullptr;
};

// A gtest fixture holding a TestWorld.
class WorldTest : public ::testing::Test {
protected:
    TestWorld world;
};

}  // namespace testing_support
