#include "support/TestWorld.h"

#include <atomic>
#include <cmath>

#include <unistd.h>

#include "platform/core/Random.h"
#include "platform/storage/PlayerPrefs.h"

namespace testing_support {

namespace {
std::filesystem::path MakeTempFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("sunnyrooms-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}
}  // namespace

TestWorld::TestWorld() : dataFolder(MakeTempFolder()) {
    platform::Log::SetConsoleEnabled(false);
    platform::Log::AddSink(&captured);
    platform::Random::Shared().InitState(12345);
    platform::PlayerPrefs::Open(dataFolder);
    world = std::make_unique<platform::Engine>();
    world->random.InitState(12345);
    mainScene = world->scenes().CreateScene("Test");
}

TestWorld::~TestWorld() {
    world.reset();
    platform::PlayerPrefs::Close();
    platform::Log::RemoveSink(&captured);
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Frame(kFrame);
}

void TestWorld::StepSeconds(float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4f));
    Step(frames);
}

platform::GameObject* TestWorld::Create(const std::string& name, platform::Transform* parent) {
    if (parent) return platform::GameObject::Create(name, parent);
    return platform::GameObject::Create(name, *mainScene);
}

}  // namespace testing_support
