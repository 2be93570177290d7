/*
 * Runs a whole engine inside the test process and advances it in fixed frames. The constructor
 * prepares the process-wide log, random and preferences before it makes the engine, and the
 * destructor takes the engine down before closing them. Pointer calls queue an event and note the
 * finger's position; a later Step runs the frame that delivers it.
 */
#include "support/TestWorld.h"

#include <atomic>
#include <cmath>

#include <unistd.h>

#include "core/InstallGameModules.h"
#include "platform/camera/Camera.h"
#include "platform/core/Random.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PlayerPrefs.h"

namespace testing_support {

namespace {
std::filesystem::path MakeTempFolder() {
    // Process id plus counter keeps worlds apart, within one process and between parallel ones;
    // remove_all clears what an earlier process with the same id left behind.
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("sunnyrooms-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}
}  // namespace

TestWorld::TestWorld() : dataFolder(MakeTempFolder()) {
    ::setenv("SUNNY_TEST", "1", 0);  // null audio and render back ends, even when run outside CTest
    platform::Log::SetConsoleEnabled(false);
    platform::Log::AddSink(&captured);
    platform::Random::Shared().InitState(12345);
    platform::PlayerPrefs::Open(dataFolder);
    world = std::make_unique<platform::Engine>();
    world->random.InitState(12345);
    InstallGameModules(*world);  // the same modules, in the same order, as the game
    mainScene = world->scenes().CreateScene("Test");
}

TestWorld::~TestWorld() {
    // The engine goes first, while preferences and the log sink are still there for its teardown.
    world.reset();
    platform::PlayerPrefs::Close();
    platform::Log::RemoveSink(&captured);
    // With an error code a failed removal does not throw, which would end the process from a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Frame(kFrame);
}

void TestWorld::StepSeconds(float seconds) {
    // The small slack absorbs float rounding: a quotient of 30.00001 gives 30 frames, not 31.
    const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4f));
    Step(frames);
}

platform::GameObject* TestWorld::Create(const std::string& name, platform::Transform* parent) {
    if (parent) return platform::GameObject::Create(name, parent);
    return platform::GameObject::Create(name, *mainScene);
}

void TestWorld::Press(platform::Vector2 screen, int finger) {
    platform::InputQueue::Of(*world).Push({finger, platform::PointerPhase::Down, screen});
    lastPosition[finger & 31] = screen;
}

void TestWorld::Move(platform::Vector2 screen, int finger) {
    platform::InputQueue::Of(*world).Push({finger, platform::PointerPhase::Move, screen});
    lastPosition[finger & 31] = screen;
}

void TestWorld::Release(int finger) {
    // An Up event needs a position too, so it repeats the finger's last one.
    platform::InputQueue::Of(*world).Push({finger, platform::PointerPhase::Up, lastPosition[finger & 31]});
}

platform::Vector2 TestWorld::ScreenPointOf(const platform::Vector3& worldPoint) const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return platform::Vector2(0.0f);
    const platform::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

void TestWorld::DragFinger(platform::Vector2 from, platform::Vector2 to, int moves, int finger) {
    Press(from, finger);
    Step();
    // Starts at 1 because Press already covered `from`. Four moves land at 0.25, 0.5, 0.75 and 1,
    // so the last is at `to`; the whole drag takes moves + 2 frames.
    for (int i = 1; i <= moves; ++i) {
        Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)), finger);
        Step();
    }
    Release(finger);
    Step();
}

}  // namespace testing_support
